#include "Style.h"

#include <QFontDatabase>

namespace orvandel::style {

void installFontSubstitution() {
    if (!QFontDatabase::families().contains(kFontFamily))
        QFont::insertSubstitution(kFontFamily, QStringLiteral("Comic Neue"));
}

} // namespace orvandel::style
