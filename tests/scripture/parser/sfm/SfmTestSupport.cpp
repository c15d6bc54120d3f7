#include "SfmTestSupport.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/TestData.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

namespace vellumry::test {

namespace {

using Type = ALSSfmMarkerType;

// Lines that go on with the verse before them. Only what the World English
// Bible uses and a few near relatives: the count must not lean on the
// reader's table.
const std::set<std::string, std::less<>> kParagraphMarkers = {
    "p", "m", "pi", "pi1", "pi2", "mi", "nb", "pc", "q", "q1", "q2", "q3", "q4", "li", "li1", "li2", "b",
};

// Notes and character styles: at the start of a line they go on with the
// line before.
const std::set<std::string, std::less<>> kInlineMarkers = {
    "f", "fe", "fr", "fk", "fq", "fqa", "fl", "fp", "fv", "ft", "fdc", "fm", "x", "xo", "xk", "xq", "xt", "xta",
    "xot", "xnt", "xdc", "add", "bk", "dc", "k", "nd", "ord", "pn", "qt", "sig", "sls", "tl", "wj", "vp", "em",
    "bd", "it", "bdit", "no", "sc", "ul", "qs", "qac", "va", "rq", "w", "fig", "iqt",
};

// Words of a text with every marker ("\v", "\f*", "\+wj") taken out.
void addWords(std::string_view text, std::vector<std::string>& words) {
    std::string word;
    const auto finishWord = [&] {
        if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            finishWord();
        } else if (c == '\\') {
            std::size_t end = i + 1;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '+')) {
                ++end;
            }
            if (end < text.size() && text[end] == '*') {
                ++end;
            }
            i = end - 1;
        } else {
            word.push_back(c);
        }
    }
    finishWord();
}

int notesIn(std::string_view text) {
    int notes = 0;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        if (rest.starts_with("f ") || rest.starts_with("x ")) {
            ++notes;
        }
    }
    return notes;
}

// The first word of a text after its marker, and the rest.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return {};
    }
    text = text.substr(start);
    const std::size_t end = text.find(' ');
    return end == std::string_view::npos ? std::pair{text, std::string_view{}}
                                         : std::pair{text.substr(0, end), text.substr(end)};
}

int32_t chapterNumberOf(std::string_view text) {
    return ALCStringUtils::getIntFromString(text);
}

std::string elementLine(const ALSElement& element) {
    return "\\" + element.getMarker() + "|" + element.getIndex() + "|" + element.getContent();
}

} // namespace

const ALSMarkers& usfmMarkers() {
    static const ALSMarkers markers = [] {
        ALSMarkers table;
        table.addDefaultUsfmMarkers();
        return table;
    }();
    return markers;
}

std::vector<std::string> usfmFileLines(const std::string& name) {
    return splitSfmLines(readFile(dataPath("usfm/" + name)));
}

std::vector<std::string> dumpBook(ALSBook& book) {
    std::vector<std::string> lines;
    if (!book.getBookId().empty()) {
        lines.push_back("id " + book.getBookId());
    }
    for (const ALSElement& element : book.getHeaders()) {
        lines.push_back("header " + elementLine(element));
    }
    for (const ALSElement& element : book.getTitles()) {
        lines.push_back("title " + elementLine(element));
    }
    if (book.hasIntroduction()) {
        for (const ALSElement& element : book.getIntroduction().getElements()) {
            lines.push_back("intro " + elementLine(element));
        }
    }
    if (book.hasChapter()) {
        for (const ALSChapter& chapter : book.getChapters()) {
            std::string line = "chapter " + chapter.getChapterNumberAsString();
            if (!chapter.getPublishedChapterCharacter().empty()) {
                line += " cp=" + chapter.getPublishedChapterCharacter();
            }
            if (!chapter.getImageFilename().empty()) {
                line += " img=" + chapter.getImageFilename();
            }
            lines.push_back(line);
            for (const ALSElement& element : chapter.getElements()) {
                lines.push_back(elementLine(element));
            }
        }
    }
    return lines;
}

void expectConsistentBook(ALSBook& book, const ALSMarkers& markers) {
    const auto expectRole = [&markers](const ALSElements& elements, std::initializer_list<Type::Value> roles) {
        for (const ALSElement& element : elements) {
            const auto types = markers.getMarkerTypes(element.getMarker());
            EXPECT_TRUE(std::any_of(roles.begin(), roles.end(), [&](Type::Value role) { return types.contains(role); }))
                << element.getMarker();
        }
    };
    expectRole(book.getHeaders(), {Type::BOOK_HEADER});
    expectRole(book.getTitles(), {Type::MAJOR_TITLE});
    if (book.hasIntroduction()) {
        expectRole(book.getIntroduction().getElements(), {Type::INTRODUCTION, Type::MAJOR_TITLE});
    }
    if (!book.hasChapter()) {
        return;
    }
    int32_t previous = 0;
    for (ALSChapter& chapter : book.getChapters()) {
        const int32_t number = chapter.getChapterNumber();
        EXPECT_GT(number, previous) << "chapters out of order or repeated";
        EXPECT_LE(number, 99999);
        EXPECT_EQ(book.getChapter(number), &chapter);
        previous = number;
        for (const ALSElement& element : chapter.getElements()) {
            const std::string& marker = element.getMarker();
            EXPECT_FALSE(marker.empty());
            EXPECT_EQ(marker.find(' '), std::string::npos) << marker;
            if (!element.getIndex().empty()) {
                EXPECT_TRUE(ALSMarkers::markerTakesIndex(marker)) << marker;
            }
        }
    }
}

BookCount countFileLines(const std::vector<std::string>& lines) {
    BookCount count;
    int32_t chapter = 0;
    std::optional<std::string> verse;
    // Whether the text of the current line (and of the lines that continue
    // it) is verse text.
    bool verseText = false;
    const auto addText = [&](std::string_view text) {
        if (verseText && verse) {
            VerseCount& counted = count.verses[{chapter, *verse}];
            addWords(text, counted.words);
            counted.notes += notesIn(text);
        }
    };
    for (const std::string& line : lines) {
        std::string_view text = line;
        if (text.starts_with(ALCStringUtils::UTF8_BOM)) {
            text.remove_prefix(ALCStringUtils::UTF8_BOM.size());
        }
        if (!text.starts_with('\\')) {
            addText(text);
            continue;
        }
        const std::size_t blank = text.find(' ');
        const std::string_view tag = text.substr(1, blank == std::string_view::npos ? text.npos : blank - 1);
        const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : text.substr(blank);
        if (tag == "c") {
            chapter = chapterNumberOf(firstWord(rest).first);
            if (std::find(count.chapters.begin(), count.chapters.end(), chapter) == count.chapters.end()) {
                count.chapters.push_back(chapter);
            }
            verse.reset();
            verseText = false;
        } else if (tag == "v") {
            const auto [number, verseContent] = firstWord(rest);
            verse = std::string(number);
            count.verseNumbers[chapter].push_back(*verse);
            verseText = true;
            addText(verseContent);
        } else if (kParagraphMarkers.contains(tag)) {
            verseText = true;
            addText(rest);
        } else if (tag.empty() || tag.find('*') != std::string_view::npos || kInlineMarkers.contains(tag)) {
            addText(text);
        } else {
            verseText = false;
        }
    }
    return count;
}

BookCount countModel(ALSBook& book) {
    BookCount count;
    if (!book.hasChapter()) {
        return count;
    }
    for (const ALSChapter& chapter : book.getChapters()) {
        const int32_t number = chapter.getChapterNumber();
        count.chapters.push_back(number);
        std::optional<std::string> verse;
        for (const ALSElement& element : chapter.getElements()) {
            const std::string& marker = element.getMarker();
            if (marker == "c") {
                verse.reset();
                continue;
            }
            if (marker == "v") {
                verse = element.getIndex();
                count.verseNumbers[number].push_back(*verse);
            } else if (!kParagraphMarkers.contains(marker)) {
                continue;
            }
            if (verse) {
                VerseCount& counted = count.verses[{number, *verse}];
                addWords(element.getContent(), counted.words);
                counted.notes += notesIn(element.getContent());
            }
        }
    }
    return count;
}

void expectSameCount(const BookCount& file, const BookCount& model) {
    EXPECT_EQ(model.chapters, file.chapters);
    EXPECT_EQ(model.verseNumbers, file.verseNumbers);
    EXPECT_EQ(model.verses.size(), file.verses.size());
    for (const auto& [key, counted] : file.verses) {
        const auto found = model.verses.find(key);
        if (found == model.verses.end()) {
            ADD_FAILURE() << "verse " << key.first << ":" << key.second << " missing";
            return;
        }
        if (!(found->second == counted)) {
            ADD_FAILURE() << "verse " << key.first << ":" << key.second << " differs: " << found->second.words.size()
                          << " words and " << found->second.notes << " notes in the model, "
                          << counted.words.size() << " and " << counted.notes << " in the file";
            return;
        }
    }
}

std::vector<std::string> unknownMarkers(ALSBook& book, const ALSMarkers& markers) {
    std::set<std::string> unknown;
    const auto collect = [&](const ALSElements& elements) {
        for (const ALSElement& element : elements) {
            if (!markers.hasMarker(element.getMarker())) {
                unknown.insert(element.getMarker());
            }
        }
    };
    collect(book.getHeaders());
    collect(book.getTitles());
    if (book.hasIntroduction()) {
        collect(book.getIntroduction().getElements());
    }
    if (book.hasChapter()) {
        for (const ALSChapter& chapter : book.getChapters()) {
            collect(chapter.getElements());
        }
    }
    return {unknown.begin(), unknown.end()};
}

} // namespace vellumry::test
