// The plain text of every verse, as it is copied and shared, as a bookmark,
// highlight or note keeps it and as docx-phrases cuts it into phrases, holds the words the verse's page shows
// and nothing else: over every book of the USFM test suite, each an edition
// of its own, and over the World English Bible and the Berean Standard Bible
// when the machine has them. The page's words are read from the page's HTML
// by a reader of this test's own, not by the code that makes plain text.
#include "common/utils/Utf8.h"
#include "platform/scripture/Edition.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "scripture/library/ALSVerseRange.h"
#include "scripture/phrases/ALSLabeledPhrases.h"
#include "scripture/phrases/ALSPhraseListWriter.h"
#include "scripture/phrases/ALSPhrasesInfo.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/CorpusConfig.h"
#include "support/CorpusEdition.h"
#include "support/EditionPages.h"
#include "support/TestData.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

// --- The page, read as a reader sees it ---------------------------------------------

// The character references and the few named ones a page holds, as characters.
std::string decodeHtml(std::string_view text) {
    static const std::map<std::string, std::string, std::less<>> kNamed = {
        {"nbsp", "\u00A0"}, {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}};
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos || end - i > 10) {
            decoded += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name.starts_with('#')) {
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            vellumry::utf8::append(decoded, static_cast<char32_t>(std::stoul(std::string(name.substr(hex ? 2 : 1)),
                                                                             nullptr, hex ? 16 : 10)));
        } else if (const auto found = kNamed.find(name); found != kNamed.end()) {
            decoded += found->second;
        } else {
            decoded += text[i];
            continue;
        }
        i = end;
    }
    return decoded;
}

// The value of an attribute of a start tag ("" when absent).
std::string attributeOf(std::string_view tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t start = at + key.size();
    return decodeHtml(tag.substr(start, tag.find('"', start) - start));
}

bool hasClass(std::string_view tag, std::string_view className) {
    const std::string classes = " " + attributeOf(tag, "class") + " ";
    return classes.find(" " + std::string(className) + " ") != std::string::npos;
}

// What a reader does not read as words of the verse: verse numbers, note
// callers, inline quotation references, annotation icons, pictures,
// chapter numbers and the text of headings (a div of an id and no class).
bool isLeftOut(std::string_view name, std::string_view tag) {
    if (name == "span") {
        for (const std::string_view className : {"v", "vsp", "va", "footnote", "rq", "note"}) {
            if (hasClass(tag, className)) {
                return true;
            }
        }
        return attributeOf(tag, "id").starts_with("bookmarks");
    }
    if (name == "div") {
        for (const std::string_view className : {"image-block", "c", "c-drop", "cl"}) {
            if (hasClass(tag, className)) {
                return true;
            }
        }
        return !attributeOf(tag, "id").empty() && tag.find(" class=\"") == std::string_view::npos;
    }
    return false;
}

bool isBlock(std::string_view name) {
    for (const std::string_view block : {"div", "p", "br", "table", "tr", "td", "th", "ol", "ul", "li"}) {
        if (name == block) {
            return true;
        }
    }
    return false;
}

bool isVoid(std::string_view name) {
    for (const std::string_view empty : {"br", "img", "hr", "meta", "link", "input"}) {
        if (name == empty) {
            return true;
        }
    }
    return false;
}

// The text each verse shows, by verse: its text sections, and the table
// rows after them.
std::map<std::string, std::string> verseTextsOfPage(std::string_view html) {
    std::map<std::string, std::string> verses;
    std::string* current = nullptr;
    std::vector<bool> leftOut; // for each open element
    std::size_t at = html.find("<body");
    while (at != std::string_view::npos && at < html.size()) {
        const std::size_t tagStart = html.find('<', at);
        const std::size_t textEnd = tagStart == std::string_view::npos ? html.size() : tagStart;
        const bool skipping = !leftOut.empty() && leftOut.back();
        if (current != nullptr && !skipping && textEnd > at) {
            *current += decodeHtml(html.substr(at, textEnd - at));
        }
        if (tagStart == std::string_view::npos) {
            break;
        }
        const std::size_t tagEnd = html.find('>', tagStart);
        const std::string_view tag = html.substr(tagStart, tagEnd + 1 - tagStart);
        at = tagEnd + 1;
        if (tag.starts_with("<script")) {
            at = html.find("</script>", at);
            continue;
        }
        const bool closing = tag.starts_with("</");
        const std::size_t nameStart = closing ? 2 : 1;
        std::size_t nameEnd = nameStart;
        while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd])) != 0) {
            ++nameEnd;
        }
        const std::string_view name = tag.substr(nameStart, nameEnd - nameStart);
        if (current != nullptr && isBlock(name)) {
            *current += ' ';
        }
        if (closing) {
            if (!leftOut.empty()) {
                leftOut.pop_back();
            }
            continue;
        }
        if (name == "div" && hasClass(tag, "txs")) {
            // A verse's text section ("12"), or a part of it after a
            // paragraph break ("12+1"); a table's cells go on the verse before.
            const std::string id = attributeOf(tag, "id");
            current = &verses[id.substr(0, id.find('+'))];
        }
        if (!isVoid(name) && !tag.ends_with("/>")) {
            leftOut.push_back(skipping || isLeftOut(name, tag));
        }
    }
    return verses;
}

// --- Comparing words ---------------------------------------------------------------

Words wordsOf(std::string_view text) {
    Words words;
    std::string word;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = vellumry::utf8::next(text, i);
        if (c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0') {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word.append(text.substr(start, i - start));
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string joined(const Words& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

std::string concatenated(const Words& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word;
    }
    return text;
}

// What no plain text may hold: a marker ("\w", "\+nd", "\f*", "\*") or an
// attribute (name="value").
std::string markupIn(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char next = text[i + 1];
        if (text[i] == '\\' && (std::isalpha(static_cast<unsigned char>(next)) != 0 || next == '+' || next == '*')) {
            return std::string(text.substr(i, 12));
        }
        if (text[i] == '=' && next == '"' && i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1])) != 0) {
            return std::string(text.substr(i > 10 ? i - 10 : 0, 20));
        }
    }
    return {};
}

// The verse a phrase's label names: "3" and "3a" of verse 3, "12a=b" of
// verse 12a; "" for text before the first verse and "." for untimed text.
std::string verseOfLabel(const std::string& label, const std::set<std::string>& verses) {
    if (verses.contains(label)) {
        return label;
    }
    if (const std::size_t equals = label.find('='); equals != std::string::npos) {
        return label.substr(0, equals);
    }
    std::size_t end = label.size();
    while (end > 0 && label[end - 1] >= 'a' && label[end - 1] <= 'z') {
        --end;
    }
    return label.substr(0, end);
}

// Every verse of every book of the edition: its copied text, its text kept
// with an annotation and its phrases against the words of its page. Stops naming differences after a few.
// Answers how many verses it compared.
int expectVersesAsTheirPagesShowThem(const std::filesystem::path& assets, const std::string& what) {
    SCOPED_TRACE(what);
    auto opened = vellumry::Edition::open(assets);
    if (!opened) {
        ADD_FAILURE() << opened.error().describe();
        return 0;
    }
    vellumry::Edition& edition = **opened;
    ALSAppLibrary& library = edition.getLibrary();
    const ALSMarkers& markers = library.getConfig().getMarkers();
    ALSDisplayWriter copier(library, ALCExportType::APP);
    ALSAnnotationsDisplayWriter annotations(library);
    ALSPhrasesInfo info;
    info.setPhraseEndingChars(".,;:!?");
    info.setIncludeAbcInPhraseMarkers(true);
    ALSPhraseListWriter phraseWriter(info, markers);

    int differences = 0;
    int verses = 0;
    // Phrases are cut where a phrase-end character stands, also inside a
    // word ("Mordecai,Bilshan"): their words are those of the page run
    // together.
    const auto expectSame = [&](const std::string& where, std::string_view output, const std::string& plain,
                                const Words& shown) {
        const std::string markup = markupIn(plain);
        const bool same =
            output == "phrases" ? concatenated(wordsOf(plain)) == concatenated(shown) : wordsOf(plain) == shown;
        if ((!same || !markup.empty()) && ++differences <= 10) {
            ADD_FAILURE() << where << " " << output << ":\n  plain: " << plain << "\n  page:  " << joined(shown)
                          << (markup.empty() ? "" : "\n  markup: " + markup);
        }
    };
    for (ALSBook& listed : library.getFirstBookCollection()->getBooks()) {
        const vellumry::test::WrittenBook written = vellumry::test::loadAndWriteBook(edition, listed.getBookId());
        if (written.book == nullptr) {
            ADD_FAILURE() << listed.getBookId() << " does not load";
            continue;
        }
        for (const auto& [number, page] : written.pages) {
            ALSChapter& chapter = *written.book->getChapter(number);
            const std::map<std::string, std::string> shown = verseTextsOfPage(page);
            std::set<std::string> ids;
            for (const ALSElement& element : chapter.getElements()) {
                if (element.getMarker() == "v" && !element.getIndex().empty()) {
                    ids.insert(element.getIndex());
                }
            }
            for (const auto& [id, text] : shown) {
                ids.insert(id);
            }
            std::map<std::string, std::string> phrased;
            for (const ALSLabeledPhrase& phrase : phraseWriter.getLabeledPhrasesForChapter(chapter)) {
                std::string& text = phrased[verseOfLabel(phrase.getLabel(), ids)];
                text += (text.empty() ? "" : " ") + phrase.getPhrase();
            }
            for (const std::string& id : ids) {
                const auto onPage = shown.find(id);
                const Words words = wordsOf(onPage == shown.end() ? "" : onPage->second);
                const std::string where = written.book->getBookId() + " " + std::to_string(number) + ":" + id;
                ALSSelectedTextItems items;
                items.add(id);
                expectSame(where, "copied", copier.getSelectedText(chapter, items), words);
                // An annotation keeps the text of a verse range: of a verse
                // alone where no other verse of the chapter lies in it.
                const ALSVerseRange range(id);
                const bool alone = !id.empty() && std::ranges::none_of(ids, [&](const std::string& other) {
                    return other != id && ALSVerseRange(other).isInsideOfRange(range);
                });
                if (alone) {
                    expectSame(where, "annotation", annotations.getTextFromChapter(chapter, range), words);
                }
                expectSame(where, "phrases", phrased[id], words);
                ++verses;
            }
        }
        written.book->clearForReload();
    }
    EXPECT_EQ(differences, 0) << "verses whose plain text is not what their page shows";
    return verses;
}

} // namespace

TEST(VersePlainText, everyBookOfTheUsfmTestSuite) {
    const std::vector<std::filesystem::path> files =
        vellumry::test::usfmFilesIn(vellumry::test::dataPath("usfm/suite"));
    ASSERT_FALSE(files.empty());
    int verses = 0;
    for (const std::filesystem::path& file : files) {
        vellumry::test::TemporaryFolder edition;
        const vellumry::test::CorpusConfig config = vellumry::test::corpusConfig({file}, "USFM test suite");
        ASSERT_EQ(config.listed.size(), 1U) << file;
        std::filesystem::copy_file(file, edition.path() / file.filename());
        edition.write("Config.xml", config.xml);
        verses += expectVersesAsTheirPagesShowThem(edition.path(), file.filename().string());
    }
    EXPECT_GT(verses, 200);
}

TEST(VersePlainText, worldEnglishBible) {
    const auto edition = vellumry::test::makeCorpusEdition(vellumry::test::corpusFolder(), "World English Bible");
    if (!edition) {
        GTEST_SKIP() << "no USFM files in " << vellumry::test::corpusFolder();
    }
    EXPECT_GT(expectVersesAsTheirPagesShowThem(edition->path(), "World English Bible"), 30000);
}

TEST(VersePlainText, bereanStandardBible) {
    const std::filesystem::path folder = vellumry::test::corpusFolder().parent_path() / "bsb-usfm";
    const auto edition = vellumry::test::makeCorpusEdition(folder, "Berean Standard Bible");
    if (!edition) {
        GTEST_SKIP() << "no USFM files in " << folder;
    }
    EXPECT_GT(expectVersesAsTheirPagesShowThem(edition->path(), "Berean Standard Bible"), 30000);
}
