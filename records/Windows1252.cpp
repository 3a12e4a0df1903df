#include "records/Windows1252.h"

#include <array>
#include <cstdint>

namespace orvandel {

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1. The five
// unassigned bytes map to the control characters of the same value.
constexpr std::array<char32_t, 32> kHighControlBlock{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kUnknown = '?';

char toWindows1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return kUnknown;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Length of the sequence and the range its second byte must lie in; the later bytes
        // are plain continuation bytes. The narrower second ranges exclude overlong forms,
        // surrogates and code points above U+10FFFF.
        int length = 0;
        std::uint8_t secondLow = 0x80, secondHigh = 0xBF;
        char32_t cp = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            if (lead == 0xE0)
                secondLow = 0xA0;
            else if (lead == 0xED)
                secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            if (lead == 0xF0)
                secondLow = 0x90;
            else if (lead == 0xF4)
                secondHigh = 0x8F;
        } else {
            out += kUnknown;
            ++i;
            continue;
        }
        int taken = 1;
        for (; taken < length && i + taken < utf8.size(); ++taken) {
            const auto b = static_cast<std::uint8_t>(utf8[i + taken]);
            const std::uint8_t low = taken == 1 ? secondLow : 0x80;
            const std::uint8_t high = taken == 1 ? secondHigh : 0xBF;
            if (b < low || b > high)
                break;
            cp = (cp << 6) | (b & 0x3F);
        }
        out += taken == length ? toWindows1252(cp) : kUnknown;
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b >= 0x80 && b <= 0x9F)
            appendUtf8(out, kHighControlBlock[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

} // namespace orvandel
