// Text the program's question shows: every character that would draw
// nothing, draw elsewhere or reorder its neighbours shows by its name, and
// nothing else changes, so the text can be read back exactly.
#include "app/services/VisibleText.h"

#include <QList>

#include <gtest/gtest.h>

#include <unicode/uchar.h>

namespace vellumry::services {
namespace {

// The text a shown text stands for, read back by its own rule: every "⟨"
// opens a name.
QString readBack(const QString& shown) {
    QString text;
    const QString opens = QString(QChar(0x27E8)) + QStringLiteral("U+");
    qsizetype at = 0;
    while (at < shown.size()) {
        if (shown.mid(at).startsWith(opens)) {
            const qsizetype closes = shown.indexOf(QChar(0x27E9), at);
            const char32_t c = shown.mid(at + opens.size(), closes - at - opens.size()).toUInt(nullptr, 16);
            text += QChar::fromUcs4(c);
            at = closes + 1;
        } else {
            text += shown[at++];
        }
    }
    return text;
}

TEST(VisibleText, whatDrawsNothingShowsByNameAndTheRestAsItIs) {
    struct Case {
        const char16_t* text;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"Hello there", u"Hello there"},
        {u"In the beginning\nGod\tcreated", u"In the beginning\nGod\tcreated"},
        {u"\u1F08\u03BD \u05E9\u05DC\u05D5\u05DD", u"\u1F08\u03BD \u05E9\u05DC\u05D5\u05DD"},
        {u"Hello\u2028To: spy@x.org", u"Hello\u27E8U+2028\u27E9To: spy@x.org"},
        {u"a\u2029b", u"a\u27E8U+2029\u27E9b"},
        {u"Hi\u200Bthere", u"Hi\u27E8U+200B\u27E9there"},
        {u"abc\u200F txt.exe", u"abc\u27E8U+200F\u27E9 txt.exe"},
        {u"\u202Eexe.txt", u"\u27E8U+202E\u27E9exe.txt"},
        {u"\u2066x\u2069", u"\u27E8U+2066\u27E9x\u27E8U+2069\u27E9"},
        {u"a\rb\u0007", u"a\u27E8U+000D\u27E9b\u27E8U+0007\u27E9"},
        {u"z\uFEFFa\u00ADb\u2060c", u"z\u27E8U+FEFF\u27E9a\u27E8U+00AD\u27E9b\u27E8U+2060\u27E9c"},
        {u"\uE000", u"\u27E8U+E000\u27E9"},
        // A name written as text cannot pass for one.
        {u"\u27E8U+200B\u27E9", u"\u27E8U+27E8\u27E9U+200B\u27E9"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const QString shown = visibleText(text);
        EXPECT_EQ(shown, QString::fromUtf16(c.shown));
        EXPECT_EQ(readBack(shown), text);
    }
}

TEST(VisibleText, noShownCharacterDrawsNothingOrReorders) {
    // Every character of the first planes, judged by ICU's own properties.
    QString all;
    for (char32_t c = 1; c < 0x20000; ++c) {
        if (c < 0xD800 || c > 0xDFFF) {
            all += QChar::fromUcs4(c);
        }
    }
    const QString shown = visibleText(all);
    for (const char32_t c : shown.toUcs4()) {
        const auto code = static_cast<UChar32>(c);
        const int8_t type = u_charType(code);
        const bool hides = (type == U_CONTROL_CHAR && c != '\n' && c != '\t') || type == U_FORMAT_CHAR ||
                           type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR ||
                           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                           u_hasBinaryProperty(code, UCHAR_BIDI_CONTROL);
        ASSERT_FALSE(hides) << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(readBack(shown), all);
}

} // namespace
} // namespace vellumry::services
