// Every marker of USFM 3, with words, a character style, a note and a
// figure on its line and on the line after it: each word reaches the
// application's page, the e-book and the plain text, or `check` names the
// line it stands on. One edition holds a book for each marker, its first
// row in chapter 1 (or in the introduction, for what goes before the
// chapters) and its second in chapter 2; one e-book of all of them is read
// back with expat and checked by epubcheck. Words that no reader is meant
// to see (a remark, the file's own data, a book's names, a category, an
// alternate chapter number) are listed with the marker.
#include "CommandRun.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "builder/ExternalTools.h"
#include "builder/zip/ZipReader.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSCrossRef.h"
#include "scripture/library/ALSFootnote.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/parser/sfm/SfmPlainText.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/TestData.h"
#include "support/XhtmlTexts.h"

using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;
using vellumry::test::editionCommand;
using vellumry::test::runInProcess;
using vellumry::test::holdsWord;

namespace {

// The markers of the USFM 3 reference, by the part of a book they belong to.
constexpr std::string_view kUsfm3Markers[] = {
    // Identification and headers.
    "id", "usfm", "ide", "sts", "rem", "h", "toc1", "toc2", "toc3", "toca1", "toca2", "toca3",
    // Introductions.
    "imt", "imt1", "imt2", "imt3", "imt4", "is", "is1", "is2", "is3", "ip", "ipi", "im", "imi", "ipq", "imq", "ipr",
    "iq", "iq1", "iq2", "iq3", "ib", "ili", "ili1", "ili2", "iot", "io", "io1", "io2", "io3", "io4", "ior", "iqt",
    "iex", "imte", "imte1", "imte2", "ie",
    // Titles, headings and labels.
    "mt", "mt1", "mt2", "mt3", "mt4", "mte", "mte1", "mte2", "ms", "ms1", "ms2", "ms3", "mr", "s", "s1", "s2", "s3",
    "s4", "sr", "r", "rq", "d", "sp", "sd", "sd1", "sd2", "sd3", "sd4",
    // Chapters and verses.
    "c", "ca", "cl", "cp", "cd", "v", "va", "vp",
    // Paragraphs.
    "p", "m", "po", "pr", "cls", "pmo", "pm", "pmc", "pmr", "pi", "pi1", "pi2", "pi3", "mi", "nb", "pc", "ph", "ph1",
    "ph2", "ph3", "b",
    // Poetry.
    "q", "q1", "q2", "q3", "q4", "qr", "qc", "qs", "qa", "qac", "qm", "qm1", "qm2", "qm3", "qd",
    // Lists.
    "lh", "li", "li1", "li2", "li3", "li4", "lf", "lim", "lim1", "lim2", "lim3", "lim4", "litl", "lik", "liv", "liv1",
    "liv2", "liv3",
    // Tables.
    "tr", "th1", "th2", "th3", "th4", "thr1", "thr2", "thr3", "thr4", "tc1", "tc2", "tc3", "tc4", "tcr1", "tcr2",
    "tcr3", "tcr4",
    // Footnotes and cross references.
    "f", "fe", "fr", "fq", "fqa", "fk", "fl", "fw", "fp", "fv", "ft", "fdc", "fm", "x", "xo", "xop", "xk", "xq", "xt",
    "xta", "xot", "xnt", "xdc",
    // Words and characters.
    "add", "bk", "dc", "k", "nd", "ord", "pn", "png", "addpn", "qt", "sig", "sls", "tl", "wj", "em", "bd", "it", "bdit",
    "no", "sc", "sup",
    // Breaks and special features.
    "pb", "fig", "ndx", "rb", "pro", "w", "wg", "wh", "wa", "jmp", "lit",
    // Study Bible content and peripherals.
    "ef", "ex", "efm", "esb", "esbe", "cat", "periph", "restore",
    // Milestones.
    "qt-s", "qt-e", "qt1-s", "qt1-e", "qt2-s", "qt2-e", "ts-s", "ts-e", "ts",
};

// How a marker is written.
enum class Form {
    Paragraph,     // "\m text", or "\m" and the text on the next line
    Indexed,       // "\v 3 text", "\c 2 text"
    Style,         // "\m text\m*" inside a verse
    Note,          // "\f + ... \f*"
    NotePart,      // "\f + \m text\f*"
    Milestone,     // "\m\*" and text after it
    TableCell,     // "\tr \m text"
    Figure,        // "\fig caption|src=...\fig*"
    Identification // the "\id" line itself
};

bool isOneOf(std::string_view marker, std::initializer_list<std::string_view> markers) {
    return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

Form formOf(std::string_view marker) {
    if (marker == "id") {
        return Form::Identification;
    }
    if (marker == "c" || marker == "v") {
        return Form::Indexed;
    }
    if (marker == "fig") {
        return Form::Figure;
    }
    if (marker.ends_with("-s") || marker.ends_with("-e") || marker == "ts") {
        return Form::Milestone;
    }
    if (isOneOf(marker, {"f", "fe", "x", "ef", "ex"})) {
        return Form::Note;
    }
    if (isOneOf(marker, {"fr", "fq", "fqa", "fk", "fl", "fw", "fp", "fv", "ft", "fdc", "fm", "xo", "xop", "xk", "xq",
                         "xta", "xot", "xnt", "xdc"})) {
        return Form::NotePart;
    }
    if (marker.starts_with("th") || marker.starts_with("tc")) {
        return Form::TableCell;
    }
    if (isOneOf(marker, {"ior", "iqt", "rq", "ca", "va", "vp", "qs", "qac", "litl", "lik", "liv", "liv1", "liv2",
                         "liv3", "add", "bk", "dc", "k", "nd", "ord", "pn", "png", "addpn", "qt", "sig", "sls", "tl",
                         "wj", "em", "bd", "it", "bdit", "no", "sc", "sup", "ndx", "rb", "pro", "w", "wg", "wh", "wa",
                         "jmp", "xt", "efm", "cat"})) {
        return Form::Style;
    }
    return Form::Paragraph;
}

// Markers that stand before the first chapter: the file's data, the book's
// names and titles, and the introduction.
bool goesBeforeChapters(std::string_view marker) {
    return isOneOf(marker, {"usfm", "ide", "sts", "h", "toc1", "toc2", "toc3", "toca1", "toca2", "toca3", "mt", "mt1",
                            "mt2", "mt3", "mt4", "periph"}) ||
           (marker.starts_with('i') && formOf(marker) != Form::Style);
}

// Words no reader is meant to see, with the marker that keeps them: on its
// own line, or on both lines (a remark's lines are its own).
struct Hidden {
    std::string_view marker;
    bool nextLineToo;
};
constexpr Hidden kHidden[] = {
    // The text after the book's code describes the file.
    {"id", false},
    // The file's own data.
    {"usfm", false}, {"ide", false}, {"sts", false}, {"periph", false},
    // Remarks.
    {"rem", true}, {"restore", true},
    // The book's names, shown in lists and menus, not as text.
    {"h", false}, {"toc1", false}, {"toc2", false}, {"toc3", false}, {"toca1", false}, {"toca2", false},
    {"toca3", false},
    // A sidebar's or note's category and a chapter's alternate number.
    {"cat", true}, {"ca", true},
};

bool isHidden(std::string_view marker, bool nextLine) {
    return std::any_of(std::begin(kHidden), std::end(kHidden), [&](const Hidden& hidden) {
        return hidden.marker == marker && (!nextLine || hidden.nextLineToo);
    });
}

// What a word is, which tells where it shows: the words of the text on the
// page, in the e-book and in the plain text; a note's in the page's note
// and the e-book's; a caption's on the page and in the e-book; a published
// or alternate number's ("\\cp", "\\vp", "\\va") or an inline quotation
// reference's on the page and in the e-book, which the plain text leaves
// out; a cross reference's in the page's note, and of e-books, which carry
// none, `epub` says how many it leaves out.
enum class Kind { Text, Note, Caption, Label, CrossReference };

struct Word {
    std::string word;
    Kind kind;
    // 1-based, in the book's file.
    std::size_t line;
};

struct Row {
    std::string marker;
    bool nextLine;
    std::vector<Word> words;
};

// One book: its code, its file's lines and its rows.
struct MarkerBook {
    std::string code;
    std::string marker;
    std::vector<std::string> lines;
    std::vector<Row> rows;
};

std::string bookCode(std::size_t index) {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return std::string("Q") + kDigits[index / kDigits.size()] + kDigits[index % kDigits.size()];
}

// The row's lines: words, a style, a note and a figure on the marker's line,
// or all of them on the line after it. Words are named after the book and
// the row so that none is part of another: "Q0AaW1".
std::vector<std::string> rowLines(const MarkerBook& book, bool nextLine, std::size_t firstLine, Row& row) {
    const std::string& m = book.marker;
    const std::string stem = book.code + (nextLine ? "b" : "a") + "W";
    const std::string w1 = stem + "1";
    const std::string w2 = stem + "2";
    const std::string w3 = stem + "3";
    const std::string w4 = stem + "4";
    const std::string style = " \\+bd " + w2 + "\\+bd*";
    const std::string note = " \\f + \\ft " + w3 + "\\f*";
    const std::string figure = " \\fig " + w4 + "|src=\"pic.png\"\\fig*";
    std::vector<std::string> lines;
    std::size_t textLine = firstLine + (nextLine ? 1 : 0);
    bool withNote = true;
    switch (formOf(m)) {
    case Form::Identification:
    case Form::Paragraph:
        lines = nextLine ? std::vector<std::string>{"\\" + m, w1 + style + note + figure}
                         : std::vector<std::string>{"\\" + m + " " + w1 + style + note + figure};
        break;
    case Form::Indexed: {
        const std::string index = m == "c" ? (nextLine ? " 3" : " 2") : (nextLine ? " 3" : " 2");
        lines = nextLine ? std::vector<std::string>{"\\" + m + index, w1 + style + note + figure}
                         : std::vector<std::string>{"\\" + m + index + " " + w1 + style + note + figure};
        break;
    }
    case Form::Style:
        lines = nextLine ? std::vector<std::string>{"\\" + m, w1 + style + note + figure + "\\" + m + "*"}
                         : std::vector<std::string>{"\\" + m + " " + w1 + style + note + figure + "\\" + m + "*"};
        break;
    case Form::Note: {
        // A note holds no note.
        withNote = false;
        const std::string caller = "\\" + m + " +";
        const std::string body = " \\ft " + w1 + style + figure + "\\" + m + "*";
        lines = nextLine ? std::vector<std::string>{caller, body.substr(1)} : std::vector<std::string>{caller + body};
        break;
    }
    case Form::NotePart: {
        withNote = false;
        const std::string opening = "\\f + \\" + m;
        const std::string body = w1 + style + figure + "\\f*";
        lines = nextLine ? std::vector<std::string>{opening, body} : std::vector<std::string>{opening + " " + body};
        break;
    }
    case Form::Milestone:
        lines = nextLine ? std::vector<std::string>{"\\" + m + "\\*", w1 + style + note + figure}
                         : std::vector<std::string>{"\\" + m + "\\*" + " " + w1 + style + note + figure};
        break;
    case Form::TableCell:
        lines = nextLine ? std::vector<std::string>{"\\tr \\" + m, w1 + style + note + figure}
                         : std::vector<std::string>{"\\tr \\" + m + " " + w1 + style + note + figure};
        break;
    case Form::Figure:
        withNote = false;
        lines = nextLine ? std::vector<std::string>{"\\fig", w1 + style + "|src=\"pic.png\"\\fig*"}
                         : std::vector<std::string>{"\\fig " + w1 + style + "|src=\"pic.png\"\\fig*"};
        break;
    }
    const bool caption = formOf(m) == Form::Figure;
    const bool inNote = formOf(m) == Form::Note || formOf(m) == Form::NotePart;
    const bool crossReference = m == "x" || m == "ex";
    const Kind noteKind = crossReference ? Kind::CrossReference : Kind::Note;
    Kind kind = caption ? Kind::Caption : (inNote ? noteKind : Kind::Text);
    if (isOneOf(m, {"cp", "vp", "va", "rq"})) {
        kind = Kind::Label;
    }
    row.words.push_back({w1, kind, textLine});
    row.words.push_back({w2, kind, textLine});
    if (withNote) {
        row.words.push_back({w3, Kind::Note, textLine});
    }
    if (!caption) {
        row.words.push_back({w4, inNote ? noteKind : Kind::Caption, textLine});
    }
    return lines;
}

MarkerBook markerBook(std::size_t index, std::string_view marker) {
    MarkerBook book{bookCode(index), std::string(marker), {}, {}};
    const auto add = [&book](std::vector<std::string> lines) {
        book.lines.insert(book.lines.end(), lines.begin(), lines.end());
    };
    const auto addRow = [&](bool nextLine) {
        Row row{book.marker, nextLine, {}};
        add(rowLines(book, nextLine, book.lines.size() + 1, row));
        book.rows.push_back(std::move(row));
    };
    if (marker == "id") {
        // The "\id" line is the file's first, and its second the line after it.
        Row row{book.marker, false, {}};
        const std::string w1 = book.code + "aW1";
        add({"\\id " + book.code + " " + w1});
        row.words.push_back({w1, Kind::Text, 1});
        book.rows.push_back(std::move(row));
        Row next{book.marker, true, {}};
        add({rowLines(book, true, 1, next).back()});
        book.rows.push_back(std::move(next));
        add({"\\c 1", "\\p", "\\v 1 Words."});
        return book;
    }
    add({"\\id " + book.code + " Markers", "\\h Markers", "\\mt1 Markers"});
    if (goesBeforeChapters(marker)) {
        addRow(false);
        add({"\\ip Between the rows."});
        addRow(true);
        add({"\\c 1", "\\p", "\\v 1 Words."});
        return book;
    }
    if (marker == "c") {
        add({"\\c 1", "\\p", "\\v 1 Words."});
        addRow(false);
        add({"\\p", "\\v 1 Words."});
        addRow(true);
        add({"\\p", "\\v 1 Words."});
        return book;
    }
    add({"\\c 1", "\\p", "\\v 1 Words."});
    addRow(false);
    add({"\\c 2", "\\p", "\\v 1 Words."});
    addRow(true);
    add({"\\p", "\\v 2 Words."});
    return book;
}

std::string editionConfig(const std::vector<MarkerBook>& books) {
    std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
  <app-name>Markers</app-name>
  <package>org.example.markers</package>
  <compression enabled="false"/>
  <features type="main">
    <feature name="show-illustrations" value="true"/>
  </features>
  <books id="C01">
    <book-collection-name>Markers</book-collection-name>
    <styles-info>
      <text-direction value="LTR"/>
      <language-code value="eng"/>
    </styles-info>
)";
    for (const MarkerBook& book : books) {
        config += "    <book id=\"" + book.code + "\">\n      <name>" + book.marker + "</name>\n      <filename>" +
                  book.code + ".usfm</filename>\n    </book>\n";
    }
    return config + "  </books>\n</app-definition>\n";
}

// The lines check names, by file: "Q0A.usfm:12: ..." gives 12 under "Q0A.usfm".
std::map<std::string, std::set<std::size_t>> namedLines(const std::string& err) {
    std::map<std::string, std::set<std::size_t>> named;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(':');
        const std::size_t second = colon == std::string::npos ? colon : line.find(':', colon + 1);
        if (second == std::string::npos) {
            continue;
        }
        const std::string number = line.substr(colon + 1, second - colon - 1);
        if (!number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            named[line.substr(0, colon)].insert(std::stoul(number));
        }
    }
    return named;
}

// What each book shows: the text of its application pages, of its e-book
// pages (outside notes and inside them) and its plain text.
struct BookTexts {
    std::string page;
    // The texts of the notes the page's links open.
    std::string pageNotes;
    std::string ebook;
    std::string ebookNotes;
    std::string plain;
};

// What stands between a page's body tags.
std::string bodyOf(const std::string& page) {
    const std::size_t open = page.find("<body");
    const std::size_t start = open == std::string::npos ? open : page.find('>', open);
    const std::size_t end = page.rfind("</body>");
    if (start == std::string::npos || end == std::string::npos || end < start) {
        return page;
    }
    return page.substr(start + 1, end - start - 1);
}

constexpr std::string_view kBookLine = "Pages of the book ";

void addPlainText(const ALSElements& elements, const ALSMarkers& markers, std::string& plain) {
    for (const ALSElement& element : elements) {
        plain += vellumry::sfmPlainText(element.getContent(), markers) + "\n";
    }
}

} // namespace

TEST(UsfmMarkerWords, everyWordOnOrAfterEveryUsfm3MarkerIsShownEverywhereOrNamedAtItsLine) {
    const std::optional<vellumry::test::HtmlPageReading> probe =
        vellumry::test::readHtmlPageWithXmllint("<html><body></body></html>");
    if (!probe) {
        GTEST_SKIP() << "xmllint, the page's second reader, is not installed";
    }
    std::vector<MarkerBook> books;
    for (const std::string_view marker : kUsfm3Markers) {
        books.push_back(markerBook(books.size(), marker));
    }
    vellumry::test::TemporaryFolder edition;
    edition.write("Config.xml", editionConfig(books));
    edition.write("illustrations/pic.png",
                  vellumry::test::readFile(vellumry::test::dataPath("editions/varied/illustrations/vine.png")));
    for (const MarkerBook& book : books) {
        std::string text;
        for (const std::string& line : book.lines) {
            text += line + "\n";
        }
        edition.write(book.code + ".usfm", text);
    }

    const CommandRun checked = runInProcess(editionCommand(CommandLine::Command::Check, edition.path()));
    const std::map<std::string, std::set<std::size_t>> named = namedLines(checked.err);

    // One e-book of every book, which epubcheck takes without an error.
    CommandLine epub = editionCommand(CommandLine::Command::Epub, edition.path());
    epub.output = edition.path() / "markers.epub";
    const CommandRun made = runInProcess(epub);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    if (const auto epubcheck = vellumry::test::epubcheckCommand()) {
        const vellumry::test::ToolRun result = vellumry::test::runTool(*epubcheck, {epub.output->string()});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find("ERROR"), std::string::npos) << result.output;
    }
    const bool crossReferencesNamed =
        made.err.find(" cross references of the text are left out, as e-books carry none.") != std::string::npos;
    vellumry::ZipReader zip;
    ASSERT_TRUE(zip.open(*epub.output));
    std::map<std::string, BookTexts> texts;
    for (const std::string& entry : zip.getEntryNames()) {
        const std::size_t dash = entry.find('-');
        if (!entry.starts_with("OEBPS/") || !entry.ends_with(".xhtml") || dash == std::string::npos) {
            continue;
        }
        std::vector<vellumry::test::XhtmlText> read;
        std::string error;
        ASSERT_TRUE(vellumry::test::readXhtmlTexts(zip.read(entry).value_or(""), read, error)) << entry << error;
        BookTexts& book = texts[entry.substr(dash + 1, 3)];
        for (const vellumry::test::XhtmlText& text : read) {
            (text.inNote ? book.ebookNotes : book.ebook) += text.text + "\n";
        }
    }

    // The application's pages and the plain text, as the application reads the books.
    auto opened = vellumry::Edition::open(edition.path());
    ASSERT_TRUE(opened) << opened.error().describe();
    ALSAppLibrary& library = (*opened)->getLibrary();
    ALSBookCollection& collection = *library.getFirstBookCollection();
    const ALSMarkers& markers = library.getConfig().getMarkers();
    // As the application's screens make it, with the edition's pictures.
    ALSDisplayWriter writer(library, ALCExportType::APP);
    writer.setIllustrationFilenames(
        (*opened)->getFileManager().getIllustrationFilenames().value_or(std::vector<std::string>()));
    std::string allPages = "<html><body>\n";
    for (ALSBook& book : collection.getBooks()) {
        ASSERT_TRUE((*opened)->loadBook(book)) << book.getBookId();
        BookTexts& shown = texts[book.getBookId()];
        std::vector<std::string> pages;
        if (book.hasIntroduction()) {
            pages.push_back(writer.getHtmlForIntroduction(book));
        }
        const auto addNotes = [&shown](const ALSChapter& chapter) {
            const ALSLinks& links = chapter.getLinks();
            for (const auto* notes : {&links.getFootnotes(), &links.getExtendedFootnotes()}) {
                for (const ALSFootnote& note : *notes) {
                    shown.pageNotes += note.getText() + "\n";
                }
            }
            for (const auto* notes : {&links.getCrossRefs(), &links.getExtendedCrossRefs()}) {
                for (const ALSCrossRef& note : *notes) {
                    shown.pageNotes += note.getText() + "\n";
                }
            }
        };
        if (book.hasIntroduction()) {
            addNotes(book.getIntroduction());
        }
        for (ALSChapter& chapter : book.getChapters()) {
            if (chapter.getElements().size() > 0) {
                pages.push_back(writer.getHtmlForChapter(&collection, &book, &chapter));
                addNotes(chapter);
            }
        }
        // The bodies of all pages are read at once, each book's after a line
        // that names it.
        allPages += "<p>" + std::string(kBookLine) + book.getBookId() + "</p>\n";
        for (const std::string& html : pages) {
            allPages += bodyOf(html) + "\n";
        }
        addPlainText(book.getTitles(), markers, shown.plain);
        if (book.hasIntroduction()) {
            addPlainText(book.getIntroduction().getElements(), markers, shown.plain);
        }
        for (const ALSChapter& chapter : book.getChapters()) {
            addPlainText(chapter.getElements(), markers, shown.plain);
        }
    }

    allPages += "</body></html>\n";
    const std::optional<vellumry::test::HtmlPageReading> read = vellumry::test::readHtmlPageWithXmllint(allPages);
    ASSERT_TRUE(read);
    for (std::size_t at = read->text.find(kBookLine); at != std::string::npos;) {
        const std::size_t start = at + kBookLine.size();
        const std::size_t next = read->text.find(kBookLine, start);
        texts[read->text.substr(start, 3)].page = read->text.substr(start, next - start);
        at = next;
    }

    for (const MarkerBook& book : books) {
        const BookTexts& shown = texts[book.code];
        const auto found = named.find(book.code + ".usfm");
        const std::set<std::size_t> none;
        const std::set<std::size_t>& lines = found != named.end() ? found->second : none;
        for (const Row& row : book.rows) {
            SCOPED_TRACE("\\" + row.marker + (row.nextLine ? ", on the next line" : ", on its line"));
            for (const Word& word : row.words) {
                const bool onPage = holdsWord(shown.page, word.word);
                const bool inEbook = holdsWord(shown.ebook, word.word);
                const bool inEbookNote = holdsWord(shown.ebookNotes, word.word) || inEbook;
                const bool inPlain = holdsWord(shown.plain, word.word);
                const bool inPageNote = holdsWord(shown.pageNotes, word.word);
                bool everywhere = false;
                switch (word.kind) {
                case Kind::Text:
                    everywhere = onPage && inEbook && inPlain;
                    break;
                case Kind::Note:
                    everywhere = inPageNote && inEbookNote;
                    break;
                case Kind::Caption:
                case Kind::Label:
                    everywhere = onPage && inEbook;
                    break;
                case Kind::CrossReference:
                    everywhere = inPageNote && crossReferencesNamed;
                    break;
                }
                if (everywhere || isHidden(row.marker, row.nextLine)) {
                    continue;
                }
                EXPECT_TRUE(lines.contains(word.line))
                    << word.word << " at line " << word.line << " of " << book.code << ".usfm: page " << onPage
                    << " (notes " << inPageNote << "), e-book " << inEbook << " (notes " << inEbookNote
                    << "), plain text " << inPlain
                    << ", and check does not name the line";
            }
        }
    }
}
