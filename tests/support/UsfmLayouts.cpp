#include "support/UsfmLayouts.h"

#include "scripture/parser/sfm/SfmLines.h"
#include "support/TextLines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace vellumry::test {

namespace {

// The marker a line starts with, without backslash; "" for text.
std::string_view markerOf(std::string_view line) {
    if (!line.starts_with('\\')) {
        return {};
    }
    const std::size_t end = line.find(' ');
    return line.substr(1, (end == std::string_view::npos ? line.size() : end) - 1);
}

bool isBareParagraphMarker(std::string_view line) {
    const std::string_view marker = markerOf(line);
    const bool paragraph = marker == "p" || marker == "m" || marker == "pi" || marker == "mi" || marker == "nb" ||
                           marker.starts_with('q') || marker.starts_with("li");
    return paragraph && line.size() <= marker.size() + 2;
}

// Paragraph-level lines: paragraphs, poetry, lists, headings, chapters and
// the book's own lines; not verses, and not lines that start with a
// character style or a note, which continue the line before.
bool startsParagraph(std::string_view line) {
    static constexpr std::string_view kParagraphLevel[] = {
        "p",    "m",    "pi",   "pi1",  "pi2",  "mi",   "nb",   "pc",   "pmo",  "pm",   "pmc",  "pmr",  "pr",
        "cls",  "q",    "q1",   "q2",   "q3",   "q4",   "qc",   "qr",   "qa",   "qm",   "qm1",  "qm2",  "qd",
        "li",   "li1",  "li2",  "li3",  "li4",  "lh",   "lf",   "s",    "s1",   "s2",   "s3",   "s4",   "sr",
        "ms",   "ms1",  "ms2",  "mr",   "r",    "d",    "sp",   "b",    "c",    "cl",   "cp",   "id",   "ide",
        "h",    "toc1", "toc2", "toc3", "ztoc4", "mt",  "mt1",  "mt2",  "mt3",  "mt4",  "mte",  "mte1", "mte2",
        "ip",   "ipi",  "im",   "imi",  "ipq",  "imq",  "ipr",  "iot",  "io",   "io1",  "io2",  "io3",  "iex",
        "imt",  "imt1", "imt2", "is",   "is1",  "is2",  "ili",  "ili1", "ili2", "iq",   "iq1",  "iq2",  "ib",
        "rem",  "tr",
    };
    const std::string_view marker = markerOf(line);
    return std::find(std::begin(kParagraphLevel), std::end(kParagraphLevel), marker) != std::end(kParagraphLevel);
}

Lines oneParagraphPerLine(const Lines& lines, bool onlyAfterBareMarker) {
    Lines result;
    for (const std::string& line : lines) {
        const bool verse = markerOf(line) == "v";
        const bool join = !result.empty() && (onlyAfterBareMarker ? verse && isBareParagraphMarker(result.back())
                                                                  : !startsParagraph(line) && !line.empty());
        if (join) {
            std::string& previous = result.back();
            if (!previous.empty() && previous.back() != ' ') {
                previous += ' ';
            }
            previous += line;
        } else {
            result.push_back(line);
        }
    }
    return result;
}

// The verse line's parts: "\v 12 " and the text after it.
bool splitVerse(const std::string& line, std::string& head, std::string& text) {
    if (markerOf(line) != "v") {
        return false;
    }
    std::size_t numberEnd = line.find(' ', 3);
    if (numberEnd == std::string::npos) {
        return false;
    }
    while (numberEnd < line.size() && line[numberEnd] == ' ') {
        ++numberEnd;
    }
    head = line.substr(0, numberEnd);
    text = line.substr(numberEnd);
    return !text.empty() && text.front() != '\\';
}

// The first plain word of the verse text and what follows it; false when
// the text does not start with one.
bool splitFirstWord(const std::string& text, std::string& word, std::string& rest) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\\' && text[end] != '|') {
        ++end;
    }
    if (end == 0) {
        return false;
    }
    word = text.substr(0, end);
    rest = text.substr(end);
    return true;
}

std::string rewriteVerse(const std::string& line, UsfmLayout layout) {
    std::string head;
    std::string text;
    std::string word;
    std::string rest;
    if (!splitVerse(line, head, text) || !splitFirstWord(text, word, rest)) {
        return line;
    }
    switch (layout) {
    case UsfmLayout::Milestones:
        return head + R"(\qt-s |who="Speaker"\*\zaln-s |x-strong="H0001" x-occurrence="1" x-occurrences="1"\*)" +
               word + R"(\zaln-e\*)" + rest + R"(\qt-e\*)";
    case UsfmLayout::Attributes:
        return head + "\\w " + word + R"(|lemma="lemma" strong="G5485" x-morph="Gr,N"\w*)" + rest;
    case UsfmLayout::NestedAndRuby: {
        std::string second;
        std::string after;
        if (rest.starts_with(' ') && splitFirstWord(rest.substr(1), second, after)) {
            rest = " \\rb " + second + R"(|gloss="a:b"\rb*)" + after;
        }
        return head + "\\bd \\+it " + word + "\\+it*\\bd*" + rest;
    }
    default:
        return line;
    }
}

Lines withSidebars(const Lines& lines) {
    Lines result;
    bool inSidebar = false;
    bool chapterHasSidebar = true;
    for (const std::string& line : lines) {
        const std::string_view marker = markerOf(line);
        const bool paragraphStart = startsParagraph(line) && marker != "c";
        if (inSidebar && (paragraphStart || marker == "c")) {
            result.emplace_back("\\esbe");
            inSidebar = false;
        }
        if (marker == "c") {
            chapterHasSidebar = false;
        } else if (!chapterHasSidebar && isBareParagraphMarker(line)) {
            result.emplace_back("\\esb \\cat People\\cat*");
            inSidebar = true;
            chapterHasSidebar = true;
        }
        result.push_back(line);
    }
    if (inSidebar) {
        result.emplace_back("\\esbe");
    }
    return result;
}

Lines withSectionMilestones(const Lines& lines) {
    Lines result;
    bool chapterStarted = false;
    for (const std::string& line : lines) {
        result.push_back(line);
        if (markerOf(line) == "c") {
            chapterStarted = true;
        } else if (chapterStarted && markerOf(line) == "v") {
            result.emplace_back("\\ts\\*");
            chapterStarted = false;
        }
    }
    return result;
}

} // namespace

const std::vector<NamedUsfmLayout>& allUsfmLayouts() {
    static const std::vector<NamedUsfmLayout> layouts = {
        {UsfmLayout::OneParagraphPerLine, "one paragraph per line"},
        {UsfmLayout::VerseAfterPoetryMarker, "verse after poetry marker"},
        {UsfmLayout::Milestones, "milestones"},
        {UsfmLayout::Attributes, "attributes"},
        {UsfmLayout::NestedAndRuby, "nested and ruby"},
        {UsfmLayout::Sidebars, "sidebars"},
    };
    return layouts;
}

std::string rewriteUsfm(std::string_view usfm, UsfmLayout layout) {
    Lines lines = splitSfmLines(usfm);
    switch (layout) {
    case UsfmLayout::OneParagraphPerLine:
        return joinLines(oneParagraphPerLine(lines, false));
    case UsfmLayout::VerseAfterPoetryMarker:
        return joinLines(oneParagraphPerLine(lines, true));
    case UsfmLayout::Sidebars:
        return joinLines(withSidebars(lines));
    case UsfmLayout::Milestones:
        lines = withSectionMilestones(lines);
        break;
    case UsfmLayout::Attributes:
    case UsfmLayout::NestedAndRuby:
        break;
    }
    for (std::string& line : lines) {
        line = rewriteVerse(line, layout);
    }
    return joinLines(lines);
}

std::string visibleText(std::string_view html) {
    std::string text;
    bool inTag = false;
    bool blank = false;
    const auto add = [&](std::string_view piece) {
        if (blank && !text.empty()) {
            text += ' ';
        }
        blank = false;
        text += piece;
    };
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        if (c == '<' && html.substr(i).starts_with("<script")) {
            // A page's scripts are not shown.
            const std::size_t end = html.find("</script>", i);
            i = end == std::string_view::npos ? html.size() : end + std::string_view("</script>").size() - 1;
            continue;
        }
        if (c == '<') {
            inTag = true;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            blank = true;
            continue;
        }
        if (c == '&') {
            static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
                {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}};
            bool entity = false;
            for (const auto& [name, value] : kEntities) {
                if (html.substr(i).starts_with(name)) {
                    if (value == " ") {
                        blank = true;
                    } else {
                        add(value);
                    }
                    i += name.size() - 1;
                    entity = true;
                    break;
                }
            }
            if (entity) {
                continue;
            }
        }
        add(std::string_view(&html[i], 1));
    }
    return text;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            words.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

} // namespace vellumry::test
