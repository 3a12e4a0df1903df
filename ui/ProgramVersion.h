#pragma once

#include <QString>

namespace orvandel {

// The program's version, shown by the splash and About windows as "Version 2.0".
inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 0;

// "<major>.<minor>", plain decimal digits.
inline QString versionNumberText() {
    return QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor);
}

} // namespace orvandel
