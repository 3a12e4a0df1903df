#pragma once

#include <cstdio>
#include <cstdlib>

namespace orvandel::fuzz {

// Stops the run on a broken promise of the code under test; libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

} // namespace orvandel::fuzz
