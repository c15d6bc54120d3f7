// Random hostile texts, from the grammar of the markup sanitizer's random
// test, in every field of an edition that the page writers and the e-book
// writer take: the app's and the collection's names, the footer and the
// metadata, the book's name, title, introduction, chapter label and
// published character, headings, verse numbers and published labels, verse
// text, notes, cross-references, glossary words, table cells, figures and
// the names of picture files, links, the about text, the contents menu's
// titles, subtitles, picture names and ids, style names, fonts, and style
// declarations that lay their element over the page or load from elsewhere.
//
// Each round writes such an edition into a folder, opens it as the
// application does, writes the pages the application shows of it (the
// chapters and the introduction, their note, cross-reference, picture and
// verse popups, the about page, the contents screen, the book selector, the
// search results and the history)
// and its EPUB, and reads each page as a browser would: no script element
// but those the page's own policy names, no event attribute, no script or
// data address, no element the writers never write, no CSS that names an
// address from elsewhere. The e-book holds no script at all, and every file
// of it is well-formed XML. (Whether the styles lay a link over the page,
// the real engine judges: EditionLinkStylesInWebViewTest.)
//
// Each round has its own seed; a failure names the round, its seed, the
// page and what is wrong in it.
#include "ExternalTools.h"
#include "builder/epub/EditionEpub.h"
#include "builder/epub/XhtmlCheck.h"
#include "builder/zip/ZipReader.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/ALCBaseWriter.h"
#include "common/writer/ALCXmlWriter.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlTags.h"
#include "platform/scripture/Edition.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsDisplayWriter.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/history/ALSHistoryDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"
#include "scripture/search/ALSSearchDisplayWriter.h"
#include "scripture/search/ALSSearchResult.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "scripture/writer/ALSSelectorDisplayWriter.h"
#include "support/FuzzInput.h"
#include "support/HostileMarkup.h"
#include "support/HtmlStructure.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumry {
namespace {

using test::FuzzInput;
using test::randomHostileMarkup;

constexpr std::uint32_t kFirstSeed = 75000;
constexpr int kRounds = 40;

// --- The edition ---------------------------------------------------------------

std::string xmlText(std::string_view text) {
    return ALCXmlWriter::encodeForXml(text);
}

std::string xmlAttribute(std::string_view text) {
    return ALCXmlWriter::encodeAttributeForXml(text);
}

// A picture file's stem from hostile text: what a file name may hold, and
// what keeps a figure of the text one figure ("|", "\").
std::string fileStem(std::string_view text) {
    std::string stem;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '/' && c != '|' && c != '\\') {
            stem += c;
        }
    }
    stem = stem.substr(0, 80);
    return stem.empty() || stem.front() == '.' ? "p" + stem : stem;
}

// Every field of the edition that a page shows, each a hostile text.
struct Fields {
    explicit Fields(FuzzInput& random) {
        for (std::string* field : {&appName,
                                   &collectionName,
                                   &footer,
                                   &creator,
                                   &publisher,
                                   &rights,
                                   &bookName,
                                   &title,
                                   &introduction,
                                   &label,
                                   &heading,
                                   &glued,
                                   &published,
                                   &text,
                                   &footnote,
                                   &crossRef,
                                   &word,
                                   &cell,
                                   &caption,
                                   &linkText,
                                   &linkTarget,
                                   &chapterCharacter,
                                   &about,
                                   &styleName,
                                   &fontFamily,
                                   &fontFile,
                                   &contentsTitle,
                                   &contentsSubtitle,
                                   &contentsPicture,
                                   &contentsId}) {
            *field = randomHostileMarkup(random);
        }
        picture = fileStem(randomHostileMarkup(random)) + ".png";
        for (std::size_t i = 0; i < declarations.size(); ++i) {
            declarations[i] = test::randomHostileDeclaration(random);
        }
    }

    std::string appName, collectionName, footer, creator, publisher, rights, bookName, title, introduction, label,
        heading, glued, published, text, footnote, crossRef, word, cell, caption, linkText, linkTarget,
        chapterCharacter, about, styleName, fontFamily, fontFile, contentsTitle, contentsSubtitle, contentsPicture,
        contentsId, picture;
    std::array<std::pair<std::string, std::string>, 8> declarations;
};

// The code of each round's book, when an edition gathers rounds: the
// first is the book of an edition of one round.
constexpr std::array<std::string_view, kRounds> kBookCodes = {
    "JHN", "GEN", "EXO", "LEV", "NUM", "DEU", "JOS", "JDG", "RUT", "1SA", "2SA", "1KI", "2KI", "1CH",
    "2CH", "EZR", "NEH", "EST", "JOB", "PSA", "PRO", "ECC", "SNG", "ISA", "JER", "LAM", "EZK", "DAN",
    "HOS", "JOL", "AMO", "OBA", "JON", "MIC", "NAM", "HAB", "ZEP", "HAG", "ZEC", "MAL"};

std::string declarationOf(const std::pair<std::string, std::string>& d) {
    return "<style-decl property=\"" + xmlAttribute(d.first) + "\" value=\"" + xmlAttribute(d.second) + "\"/>";
}

// The round's font, and the styles the pages' links, verse numbers and tiles
// take and one of a hostile name, each with hostile declarations.
std::string fontAndStylesOf(const Fields& f, std::string& styles) {
    const std::array<std::string, 4> names = {"a.web-link", "span.v, a.verse-link", "div.contents-image-block",
                                              f.styleName};
    for (std::size_t i = 0; i < names.size(); ++i) {
        styles += "<style name=\"" + xmlAttribute(names[i]) + "\" category=\"custom\">" +
                  declarationOf(f.declarations[2 * i]) + declarationOf(f.declarations[2 * i + 1]) + "</style>\n";
    }
    return "<font family=\"" + xmlAttribute(f.fontFamily) + "\"><filename format=\"truetype\">" + xmlText(f.fontFile) +
           "</filename>" + declarationOf(f.declarations[0]) + "</font>\n";
}

// The app definition of an edition of the rounds: the first round's names,
// features and metadata, and every round's font, styles and book.
std::string configOf(std::span<const Fields> rounds) {
    const Fields& f = rounds.front();
    std::string fonts;
    std::string styles;
    std::string books;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        fonts += fontAndStylesOf(rounds[i], styles);
        const std::string code(kBookCodes[i]);
        books += "<book id=\"" + code + "\"><name>" + xmlText(rounds[i].bookName) + "</name><filename>" + code +
                 ".usfm</filename></book>\n";
    }
    return R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
<app-name>)" +
           xmlText(f.appName) +
           R"(</app-name>
<compression enabled="false"/>
<about enabled="true"><filename>about.txt</filename></about>
<contents-filename>contents.xml</contents-filename>
<features type="main">
<feature name="show-illustrations" value="true"/>
<feature name="footnote-caller-type" value="custom-symbol"/>
<feature name="footnote-caller-symbol" value=")" +
           xmlAttribute(f.word) + R"("/>
</features>
)" + fonts +
           "<styles>\n" + styles + R"(</styles>
<books id="C01">
<book-collection-name>)" +
           xmlText(f.collectionName) + R"(</book-collection-name>
<styles-info><language-code value="eng"/></styles-info>
<meta name="creator" content=")" +
           xmlAttribute(f.creator) + R"("/>
<meta name="publisher" content=")" +
           xmlAttribute(f.publisher) + R"("/>
<meta name="copyright-text" content=")" +
           xmlAttribute(f.rights) + R"("/>
<footer lang="en">)" +
           xmlText(f.footer) + "</footer>\n" + books + R"(</books>
</app-definition>
)";
}

std::string usfmOf(const Fields& f, std::string_view code) {
    return "\\id " + std::string(code) + "\n\\mt1 " + f.title + "\n\\ip " + f.introduction + "\n\\c 1\n\\cl " +
           f.label + "\n\\s1 " + f.heading + "\n\\p\n\\v 1 In the beginning " + f.text + " \\f + \\fr 1:1 \\ft " +
           f.footnote + "\\f* was \\x - \\xo 1:1 \\xt " + f.crossRef + "\\x* the Word.\n\\v 2" + f.glued +
           " The same " + f.text + "\n\\v 3 \\vp " + f.published + "\\vp* All things \\fig " + f.caption + "|" +
           f.picture + "|col|||" + f.caption + "|1:3\\fig* were made.\n\\q1 \\w " + f.word + "|" + f.word + "\\w* [" +
           f.linkText + "](" + f.linkTarget + ") \\nd " + f.text + "\\nd*\n\\tr \\tc1 " + f.cell + " \\tc2 " + f.cell +
           "\n\\c 2\n\\cp " + f.chapterCharacter + "\n\\p\n\\v 1 And the third day " + f.text + "\n";
}

std::string contentsOf(const Fields& f) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<contents>
<title lang="en">)" +
           xmlText(f.contentsTitle) + R"(</title>
<contents-items>
<contents-item id=")" +
           xmlAttribute(f.contentsId) + R"("><title lang="en">)" + xmlText(f.contentsTitle) +
           R"(</title><subtitle lang="en">)" + xmlText(f.contentsSubtitle) + R"(</subtitle><image-filename>)" +
           xmlText(f.contentsPicture) + R"(</image-filename><link type="reference" target="JHN.1.1"/></contents-item>
<contents-item id="2"><title lang="en">)" +
           xmlText(f.contentsSubtitle) + R"(</title><image-filename>)" + xmlText(f.picture) +
           R"(</image-filename><link type="screen" target="home"/></contents-item>
</contents-items>
<contents-screens>
<contents-screen id="home"><title lang="en">)" +
           xmlText(f.contentsTitle) + R"(</title><items><item id=")" + xmlAttribute(f.contentsId) +
           R"("/><item id="2"/></items></contents-screen>
</contents-screens>
</contents>
)";
}

// A text file holds no NUL byte (one that does is no text, and is refused).
std::string withoutNul(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    return text;
}

// An edition of the rounds (see configOf), with the first round's contents
// menu and about text.
void writeEdition(const test::TemporaryFolder& folder, std::span<const Fields> rounds) {
    folder.write("Config.xml", configOf(rounds));
    folder.write("contents.xml", contentsOf(rounds.front()));
    folder.write("about.txt", withoutNul(rounds.front().about));
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        folder.write(std::string(kBookCodes[i]) + ".usfm", withoutNul(usfmOf(rounds[i], kBookCodes[i])));
        // A real picture, so that the e-book holds one its readers show.
        folder.write("illustrations/" + rounds[i].picture,
                     test::readFile(test::dataPath("editions/varied/illustrations/vine.png")));
    }
}

// --- Reading the pages -----------------------------------------------------------

enum class Reader { Browser, EbookReader };

// Elements the writers write, and those the sanitizer keeps of the edition's.
constexpr std::array<std::string_view, 30> kWrittenElements = {
    "html", "head", "meta",  "title", "style", "link", "script", "body", "div", "span",
    "a",    "img",  "sup",   "sub",   "br",    "hr",   "table",  "tr",   "td",  "ol",
    "ul",   "li",   "aside", "b",     "i",     "em",   "strong", "u",    "nav", "audio"};

// Attributes that hold addresses a page loads or goes to.
bool isAddressAttribute(std::string_view name) {
    return name == "href" || name == "src" || name == "srcset" || name == "action" || name == "formaction" ||
           name == "data" || name == "poster" || name == "xlink:href" || name == "background";
}

// Addresses outside the edition that the hostile declarations and markup
// name, as they stand in CSS that would load them: an escape in a function's
// name hides no host.
constexpr std::array<std::string_view, 4> kOutsideAddresses = {"tracker.example", "javascript:", "data:",
                                                               "secret.png"};

// What is wrong in CSS text (a style element, a style attribute, a style
// sheet): it names an address outside the edition. Whether a declaration
// lays its element over the page is the real engine's to say (see
// EditionLinkStylesInWebViewTest), not the style rules' own.
std::optional<std::string> cssFault(std::string_view css) {
    const std::string lower = html::toLowerAscii(css);
    for (const std::string_view address : kOutsideAddresses) {
        if (lower.find(address) != std::string::npos) {
            return "CSS that names " + std::string(address);
        }
    }
    return std::nullopt;
}

// What is wrong in the page, read as the reader reads it; none when nothing.
std::optional<std::string> pageFault(std::string_view page, Reader reader) {
    const std::string policy = reader == Reader::Browser ? test::contentSecurityPolicyOf(page) : std::string();
    std::size_t at = 0;
    while ((at = page.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = page.substr(at);
        if (rest.starts_with("<!--")) {
            at = std::min(html::commentEnd(page, at + 4), page.size());
            continue;
        }
        if (rest.starts_with("<!") || rest.starts_with("<?") || rest.starts_with("</") || rest.size() < 2 ||
            !html::isAsciiAlpha(rest[1])) {
            ++at;
            continue;
        }
        const std::optional<html::StartTag> tag = html::readStartTag(page, at);
        if (!tag) {
            return "a tag cut off: " + std::string(rest.substr(0, 80));
        }
        const std::string where = "<" + tag->name + "> at " + std::to_string(at);
        if (std::find(kWrittenElements.begin(), kWrittenElements.end(), tag->name) == kWrittenElements.end()) {
            return "an element no writer writes: " + where;
        }
        for (const html::TagAttribute& attribute : tag->attributes) {
            const std::string_view written =
                page.substr(attribute.valueStart, attribute.valueEnd - attribute.valueStart);
            const std::string value(html::attributeValue(page, attribute).value_or(std::string(written)));
            if (attribute.name.starts_with("on")) {
                return "an event attribute " + attribute.name + " on " + where;
            }
            // The address as written: the check reads its references itself, once, as a browser does.
            if (isAddressAttribute(attribute.name) && test::isScriptOrDataAddress(written)) {
                return "a script or data address " + value + " on " + where;
            }
            const bool loads = attribute.name == "src" || (tag->name == "link" && attribute.name == "href");
            // An e-book's pages stand in a folder of the book, beside its pictures' folder.
            std::string_view file = value;
            if (reader == Reader::EbookReader && file.starts_with("../")) {
                file.remove_prefix(3);
            }
            if (loads && !html::isAssetAddress(file)) {
                return "a file from elsewhere " + value + " on " + where;
            }
            if (attribute.name == "style") {
                if (const std::optional<std::string> fault = cssFault(value)) {
                    return *fault + " on " + where;
                }
            }
        }
        at = tag->end;
        if (tag->name == "script" || tag->name == "style" || tag->name == "title") {
            std::size_t contentEnd = 0;
            at = html::endOfRawText(page, tag->end, "</" + tag->name, &contentEnd);
            const std::string_view content = page.substr(tag->end, contentEnd - tag->end);
            if (tag->name == "script" && (reader == Reader::EbookReader ||
                                          policy.find(ALCBaseWriter::scriptHash(content)) == std::string::npos)) {
                return "a script the page's policy does not name: " + std::string(content.substr(0, 80));
            }
            if (tag->name == "style") {
                if (const std::optional<std::string> fault = cssFault(content)) {
                    return *fault;
                }
            }
        }
    }
    return std::nullopt;
}

// --- The pages and the e-book ----------------------------------------------------

struct Page {
    std::string name;
    std::string text;
};

// The pages the application shows of the edition, written as it writes them.
std::vector<Page> applicationPages(Edition& edition, const Fields& f) {
    std::vector<Page> pages;
    ALSAppLibrary& library = edition.getLibrary();
    ALSBookCollection* collection = library.getFirstBookCollection();
    ALSBook* book = collection != nullptr ? collection->getBook("JHN") : nullptr;
    if (book == nullptr || !edition.loadBook(*book)) {
        ADD_FAILURE() << "the book did not load";
        return pages;
    }
    ALSDisplayWriter writer(library, ALCExportType::APP);
    writer.setIllustrationFilenames({f.picture});
    if (book->hasIntroduction()) {
        pages.push_back({"the introduction", writer.getHtmlForIntroduction(*book)});
    }
    for (ALSChapter& chapter : book->getChapters()) {
        if (chapter.getElements().size() == 0) {
            continue;
        }
        const std::string place = "chapter " + std::to_string(chapter.getChapterNumber());
        pages.push_back({place, writer.getHtmlForChapter(collection, book, &chapter)});
        ALSLinks& links = chapter.getLinks();
        for (const ALSFootnote& note : links.getFootnotes()) {
            ALSLinks popupLinks;
            pages.push_back({place + " footnote", writer.getHtmlForFootnote(collection, note, &popupLinks)});
        }
        for (const ALSCrossRef& crossRef : links.getCrossRefs()) {
            ALSLinks popupLinks;
            pages.push_back({place + " cross-reference", writer.getHtmlForCrossRef(collection, crossRef, &popupLinks)});
        }
        for (std::size_t i = 0; i < links.getImages().size(); ++i) {
            pages.push_back({place + " picture", writer.getHtmlForImage(static_cast<int32_t>(i), &links)});
        }
    }
    ALSLinks verseLinks;
    pages.push_back(
        {"the verses popup", writer.getHtmlForVerseRange(collection, ALSReference("JHN", 1, "1-3"), &verseLinks)});
    pages.push_back({"the about page", writer.getHtmlForAboutBox(library.getAboutText())});
    if (ALSContentsScreen* screen = library.getContents().getFirstScreen()) {
        ALSContentsDisplayWriter contents(library, ALCExportType::APP);
        contents.setIllustrationFilenames({f.picture});
        pages.push_back({"the contents screen", contents.getHtmlForContentsScreen(*screen)});
    } else {
        ADD_FAILURE() << "the contents menu did not load";
    }
    ALSSelectorDisplayWriter selector(library);
    pages.push_back({"the book selector", selector.getHtmlForBookSelector(*collection, 400)});
    library.addSearchResult(ALSSearchResult(ALSReference("JHN", 1, "1"), f.text));
    pages.push_back({"the search results", ALSSearchDisplayWriter(library).getHtmlForSearchResults(collection)});
    ALSHistory history;
    history.addItem(ALSReference(std::optional<std::string>("C01"), std::optional<std::string>("JHN"), 1));
    pages.push_back({"the history", ALSHistoryDisplayWriter(library).getHtmlForHistory(history)});
    return pages;
}

// What is wrong in the e-book's files; none when nothing.
std::optional<std::string> ebookFault(const std::filesystem::path& epub) {
    ZipReader reader;
    if (!reader.open(epub)) {
        return "the e-book cannot be opened: " + reader.getErrorMessage();
    }
    for (const std::string& name : reader.getEntryNames()) {
        const std::optional<std::string> content = reader.read(name);
        if (!content) {
            return name + " cannot be read";
        }
        const bool xml = name.ends_with(".xhtml") || name.ends_with(".opf") || name.ends_with(".ncx") ||
                         name.ends_with(".smil") || name.ends_with(".xml");
        if (xml) {
            if (const Result form = checkXhtmlPage(*content); !form) {
                return name + " is not well-formed: " + form.describe();
            }
        }
        if (name.ends_with(".xhtml")) {
            if (const std::optional<std::string> fault = pageFault(*content, Reader::EbookReader)) {
                return name + ": " + *fault;
            }
        }
        if (name.ends_with(".css")) {
            if (const std::optional<std::string> fault = cssFault(*content)) {
                return name + ": " + *fault;
            }
        }
    }
    return std::nullopt;
}

std::string describe(const Fields& f) {
    return "label " + test::cppLiteral(f.label) + "\nverse " + test::cppLiteral(f.glued) + "\npublished " +
           test::cppLiteral(f.published) + "\ntext " + test::cppLiteral(f.text) + "\ntitle " +
           test::cppLiteral(f.contentsTitle) + "\npicture " + test::cppLiteral(f.contentsPicture);
}

TEST(HostileEditionRandom, pagesAndEbookHoldNothingOfTheEditionsMarkupThatRunsOrLoadsFromElsewhere) {
    for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(round);
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        FuzzInput random(seed);
        const Fields fields(random);
        const test::TemporaryFolder folder;
        writeEdition(folder, std::span(&fields, 1));

        Expected<std::unique_ptr<Edition>> edition = Edition::open(folder.path());
        ASSERT_TRUE(edition) << edition.error().describe();
        for (const Page& page : applicationPages(**edition, fields)) {
            const std::optional<std::string> fault = pageFault(page.text, Reader::Browser);
            ASSERT_FALSE(fault) << page.name << ": " << *fault << "\n" << describe(fields);
        }

        Expected<std::unique_ptr<Edition>> again = Edition::open(folder.path());
        ASSERT_TRUE(again) << again.error().describe();
        const std::filesystem::path epub = folder.path() / "book.epub";
        const Result written = EditionEpub::write(**again, epub, {});
        ASSERT_TRUE(written.isOk()) << written.describe() << "\n" << describe(fields);
        const std::optional<std::string> fault = ebookFault(epub);
        ASSERT_FALSE(fault) << *fault << "\n" << describe(fields);
    }
}

// epubcheck's verdict on the book: no error, no warning.
void expectEpubcheckAccepts(const std::filesystem::path& epub) {
    const std::optional<std::vector<std::string>> epubcheck = test::epubcheckCommand();
    if (!epubcheck) {
        GTEST_SKIP() << "epubcheck (and Java) is not installed; the book is not checked";
    }
    const test::ToolRun run = test::runTool(*epubcheck, {epub.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No errors or warnings detected."), std::string::npos) << run.output;
}

// What a reading system takes for a valid book, epubcheck says, and it takes
// seconds to say it: every round's texts, styles and fonts gathered in one
// edition, each round a book of it, make one book that it accepts.
TEST(HostileEditionRandom, theRoundsGatheredInOneEditionMakeABookThatEpubcheckAccepts) {
    std::vector<Fields> rounds;
    for (int round = 0; round < kRounds; ++round) {
        FuzzInput random(kFirstSeed + static_cast<std::uint32_t>(round));
        rounds.emplace_back(random);
    }
    const test::TemporaryFolder folder;
    writeEdition(folder, rounds);
    Expected<std::unique_ptr<Edition>> edition = Edition::open(folder.path());
    ASSERT_TRUE(edition) << edition.error().describe();
    const std::filesystem::path epub = folder.path() / "book.epub";
    const Result written = EditionEpub::write(**edition, epub, {});
    ASSERT_TRUE(written.isOk()) << written.describe();
    const std::optional<std::string> fault = ebookFault(epub);
    ASSERT_FALSE(fault) << *fault;
    expectEpubcheckAccepts(epub);
}

// The hostile edition of the application's tests, whose chapter label holds
// a stray "<", a script and a link laid over the page, makes a book with
// nothing of that markup, its label shown as text, that epubcheck accepts.
TEST(HostileEditionRandom, hostileFixtureMakesABookWithNothingOfItsMarkup) {
    Expected<std::unique_ptr<Edition>> edition = Edition::open(test::dataPath("editions/hostile"));
    ASSERT_TRUE(edition) << edition.error().describe();
    const test::TemporaryFolder folder;
    const std::filesystem::path epub = folder.path() / "hostile.epub";
    const Result written = EditionEpub::write(**edition, epub, {});
    ASSERT_TRUE(written.isOk()) << written.describe();
    const std::optional<std::string> fault = ebookFault(epub);
    EXPECT_FALSE(fault) << *fault;
    ZipReader reader;
    ASSERT_TRUE(reader.open(epub));
    const std::string page = reader.read("OEBPS/01-JHN-001.xhtml").value_or("");
    EXPECT_NE(page.find("<div class=\"cl\">&lt;a href=\"https://example.org/label\""), std::string::npos) << page;
    EXPECT_NE(page.find("Chapter&lt;/a> 1 &lt; 2 &lt;script>"), std::string::npos) << page;
    expectEpubcheckAccepts(epub);
}

// The checks themselves see what they are there for.
TEST(HostileEditionRandom, theChecksSeeEachFault) {
    const std::string policy = R"(<meta http-equiv="Content-Security-Policy" content="script-src 'none'" />)";
    const char* faults[] = {
        "<body><script>alert(1)</script></body>",
        "<body><b onclick=\"x()\">t</b></body>",
        "<body><a href=\"jav&#x61;script:x\">t</a></body>",
        "<body><img src=\"https://x.example/t.png\"/></body>",
        "<body><iframe src=\"a.html\"></iframe></body>",
        "<body><span style=\"background: url(&quot;javascript:x()&quot;)\">t</span></body>",
        "<head><style>body { background: u\\72l(//tracker.example/b.png) }</style></head>",
    };
    for (const char* page : faults) {
        EXPECT_TRUE(pageFault(policy + page, Reader::Browser)) << page;
    }
    const std::string own = "<script>run()</script>";
    const std::string ownPolicy = R"(<meta http-equiv="Content-Security-Policy" content="script-src ')" +
                                  ALCBaseWriter::scriptHash("run()") + "'\" />";
    EXPECT_FALSE(pageFault(ownPolicy + own + "<style>div.caption { background: url(illustrations/vine.png) }</style>" +
                               "<div class=\"v\"><a href=\"V-1\">1</a> &lt;script&gt;</div>",
                           Reader::Browser));
    EXPECT_TRUE(pageFault(ownPolicy + own, Reader::EbookReader));
}

} // namespace
} // namespace vellumry
