#include "common/writer/ScriptLiteral.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::script::appendLiteral;
using vellumry::script::literal;
using vellumry::script::Quote;

TEST(ScriptLiteral, literal_escapesWhatCouldEndOrBreakIt) {
    struct Case {
        std::string text;
        const char* doubleQuoted;
        const char* singleQuoted;
    };
    const Case cases[] = {
        {"", R"("")", "''"},
        {"3", R"("3")", "'3'"},
        {"s12+1", R"("s12+1")", "'s12+1'"},
        {"#FFFF00", R"("#FFFF00")", "'#FFFF00'"},
        {"it's", R"("it\'s")", R"('it\'s')"},
        {R"(say "hi")", R"("say \"hi\"")", R"('say \"hi\"')"},
        {R"(a\b)", R"("a\\b")", R"('a\\b')"},
        {"\\u0041", R"("\\u0041")", R"('\\u0041')"},
        {"line\nbreak\r\ttab", R"("line\nbreak\r\ttab")", R"('line\nbreak\r\ttab')"},
        {std::string("nul\0end", 7), R"("nul\u0000end")", R"('nul\u0000end')"},
        {"\x01\x1F\x7F", R"("\u0001\u001F\u007F")", R"('\u0001\u001F\u007F')"},
        {"\xC2\x85", R"("\u0085")", R"('\u0085')"},
        {"</script><script>alert(1)</script>", R"("\u003C/script>\u003Cscript>alert(1)\u003C/script>")",
         R"('\u003C/script>\u003Cscript>alert(1)\u003C/script>')"},
        {"<!--", R"("\u003C!--")", R"('\u003C!--')"},
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         R"("a\u2028b\u2029c")", R"('a\u2028b\u2029c')"},
        {"\xC3\xA9\xE1\xBC\x80\xF0\x9F\x98\x80", "\"\xC3\xA9\xE1\xBC\x80\xF0\x9F\x98\x80\"",
         "'\xC3\xA9\xE1\xBC\x80\xF0\x9F\x98\x80'"},
        {"bad\xFF"
         "byte\xE2\x80",
         "\"bad\xEF\xBF\xBD"
         "byte\xEF\xBF\xBD\"",
         "'bad\xEF\xBF\xBD"
         "byte\xEF\xBF\xBD'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(literal(c.text), c.doubleQuoted);
        EXPECT_EQ(literal(c.text, Quote::Single), c.singleQuoted);
    }
}

TEST(ScriptLiteral, appendLiteral_keepsWhatIsAlreadyWritten) {
    std::string script = "f(";
    appendLiteral(script, "x'y", Quote::Single);
    script += ", ";
    appendLiteral(script, "z");
    script += ")";
    EXPECT_EQ(script, R"(f('x\'y', "z"))");
}
