/*
 * Rewrites a text so that characters a reader could not see appear as their code points;
 * visibleText walks the text and showsAsItsName decides for each character.
 */
#include "app/services/VisibleText.h"

#include <QList>

#include <unicode/uchar.h>

namespace vellumry::services {

namespace {

constexpr char32_t kNameOpens = 0x27E8;
constexpr char32_t kNameCloses = 0x27E9;

} // namespace

bool showsAsItsName(char32_t c) {
    // Both are control characters, so they must be let through before the category test.
    if (c == '\n' || c == '\t') {
        return false;
    }
    if (c == kNameOpens) {
        return true;
    }
    const auto code = static_cast<UChar32>(c);
    switch (u_charType(code)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
        return true;
    default:
        // Catches ignorable characters of other categories, such as the variation selector U+FE0F,
        // a nonspacing mark.
        return u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
    }
}

QString visibleText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    // Goes by code point, so a surrogate pair gets one name.
    for (const char32_t c : text.toUcs4()) {
        if (showsAsItsName(c)) {
            // Pads to at least four digits: 7 gives U+0007, while 0xE0001 keeps its five.
            shown += QChar(static_cast<char16_t>(kNameOpens)) + QStringLiteral("U+") +
                     QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                     QChar(static_cast<char16_t>(kNameCloses));
        } else {
            shown += QChar::fromUcs4(c);
        }
    }
    return shown;
}

} // namespace vellumry::services
