// Whatever the exported picture book holds, the reader ends with chapters
// numbered from 1 in order, pictures inside the assets folder, and sane
// audio settings; its time does not run away with the size of the document.
#include "scripture/parser/brisel/ALSBriselBookParser.h"

#include "common/config/ALCAudioFileInfo.h"
#include "common/utils/Utf8.h"
#include "common/writer/AssetAddresses.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSBook.h"
#include "support/FuzzInput.h"
#include "support/LineDamage.h"
#include "support/TestData.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::Lines;

// Lines for the random rounds below, each aimed at a value the reader must interpret: paths that
// climb out of a folder, numbers that are negative, huge or not numbers, cut-off attributes, and
// tags closed without being opened. The escaped bytes %C3%28 are plain ASCII until they are
// unescaped, so they get past the mending in load, while the raw \xFF does not.
const std::vector<std::string> kHostileLines = {
    "<div class=\"brisel-page numberedPage\" data-backgroundaudio=\"..%2F..%2Fsecret.mp3\" "
    "data-backgroundaudiovolume=\"1e308\">",
    "<div class=\"brisel-page\" data-backgroundaudio=\"%\" data-backgroundaudiovolume=\"NaN\">",
    "<div class=\"brisel-page\" data-backgroundaudio=\"%C3%28.mp3\" data-backgroundaudiovolume=\"-1\">",
    "<div class=\"brisel-backgroundImage\" style=\"background-image:url(&quot;..%2F..%2Fx.jpg&quot;)\" "
    "data-duration=\"1e300\" data-finalrect=\"1 2\">",
    "<div class=\"brisel-backgroundImage\" style=\"background-image:url('\" data-initialrect=\"x\">",
    "<img src=\"/etc/passwd\">",
    "<img src=\"%2e%2e/up.png\">",
    "<img src=\"\xFF.png\">",
    "<span id=\"\" class=\"audio-sentence\">",
    "<span id=\"../x\" class=\"audio-sentence\">x</span>",
    "<div class=\"brisel-editable\" lang=\"fr\">",
    "</div></div></div>",
    "</span>",
    "<div",
    "<div class=\"",
    "<script src=\"https://evil.example.com/x.js\"></script>",
};

// Reads the document as the one HTML file of a picture book, with broken
// UTF-8 mended as the file loader mends it.
void load(ALSBook& book, const std::string& document) {
    book.setCode("LSH");
    book.setContentFormat(ALSBookContentFormat::HTML);
    // The list holds the one HTML file with its contents and two audio files by name only. It is
    // filled before assignContentToChapters, which builds the chapters from it.
    ALCFileInfoList& files = book.getAssociatedHtmlFiles();
    files.add("book.html", 1).setContents(vellumry::utf8::sanitize(document));
    files.add("s1.mp3");
    files.add("s3.mp3");
    book.assignContentToChapters();
}

// Uses EXPECT checks throughout, so one bad chapter does not hide the faults of the next. The
// caller has to look at HasFailure to know the outcome.
void expectSoundBook(ALSBook& book) {
    // A text cut off before its first page may give no chapters at all, and that counts as a good
    // ending.
    if (!book.hasChapter()) {
        return;
    }
    // Counts along with the chapters, so a gap, a repeat or a swap fails: numbers 1, 2, 4 break at
    // the third chapter, where 3 is expected.
    int32_t expected = 1;
    for (const ALSChapter& chapter : book.getChapters()) {
        EXPECT_EQ(chapter.getChapterNumber(), expected++);
        if (chapter.hasImage()) {
            EXPECT_TRUE(vellumry::html::isAssetAddress(chapter.getImageFilename())) << chapter.getImageFilename();
        }
        // Without its format mark the document is a plain HTML chapter,
        // which is not the picture-book reader's to clean.
        if (chapter.getContentHtml() && book.isBriselBook()) {
            EXPECT_TRUE(vellumry::utf8::isValid(*chapter.getContentHtml()));
            EXPECT_EQ(chapter.getContentHtml()->find("evil.example.com"), std::string::npos);
        }
        ALSAudioInfo* audio = chapter.getAudioInfo();
        // Audio is optional for a chapter, so a null here is passed over rather than failed.
        if (audio == nullptr) {
            continue;
        }
        EXPECT_EQ(audio->getChapterNumber(), chapter.getChapterNumber());
        if (audio->hasBackgroundAudioFilename()) {
            const ALCAudioFileInfo& background = audio->getBackgroundAudioFile();
            // A missing name becomes an empty one and passes. A name such as ..%2F..%2Fsecret.mp3
            // fails if it is kept unescaped with its slashes.
            const std::string name = background.getFilename().value_or("");
            EXPECT_EQ(name.find('/'), std::string::npos) << name;
            EXPECT_GE(background.getVolume(), 0);
        }
    }
}

} // namespace

TEST(BriselRobustness, truncatedOrDamagedDocument_endsWithASoundBook) {
    const std::string fixture = vellumry::test::readFile(vellumry::test::dataPath("scripture/brisel/picture-book.html"));
    // Cuts the text at every eleventh byte, starting with an empty document, so cuts can fall
    // inside a tag, an attribute value or a character of several bytes.
    for (std::size_t cut = 0; cut <= fixture.size(); cut += 11) {
        SCOPED_TRACE(cut);
        ALSBook book;
        load(book, fixture.substr(0, cut));
        expectSoundBook(book);
    }

    // The fixed seed gives the same rounds on every run, so a failing round comes back when the
    // test is run again.
    std::mt19937 random(5150);
    const Lines lines = vellumry::test::linesOf(fixture);
    for (int round = 0; round < 400; ++round) {
        // Every round starts from the intact fixture; damage adds up only within a round, over its
        // four changes.
        Lines damaged = lines;
        for (int change = 0; change < 4; ++change) {
            // The list must not be empty here, or the modulo would divide by zero. If a change
            // takes away one line at most, three can be gone before the last change, so the
            // fixture needs at least four.
            const std::size_t at = random() % damaged.size();
            switch (random() % 4) {
            case 0:
                vellumry::test::removeLine(damaged, at);
                break;
            case 1:
                vellumry::test::copyRandomLineTo(damaged, at, random);
                break;
            case 2: {
                // Bytes of any kind inside a line.
                std::string& line = damaged[at];
                // The added one lets the byte land after the last character and keeps the modulo
                // above zero for an empty line.
                line.insert(random() % (line.size() + 1), 1, static_cast<char>(random() % 256));
                break;
            }
            default:
                vellumry::test::insertLine(damaged, at, kHostileLines[random() % kHostileLines.size()]);
            }
        }
        const std::string text = vellumry::test::joinLines(damaged);
        ALSBook book;
        load(book, text);
        expectSoundBook(book);
        // Stops at the first bad round and prints its whole input. HasFailure covers the entire
        // test, so a failure among the cuts above also ends the first round here.
        if (HasFailure()) {
            FAIL() << "round " << round << ", input:\n" << text;
        }
    }
}

TEST(BriselRobustness, longDocuments_endWithASoundBook) {
    // The meta element is the format mark that makes the book count as a picture book; without it
    // the content checks in expectSoundBook would be passed over.
    const std::string head = "<html><head><meta name=\"BriselFormatVersion\"></head><body>\n";
    struct Shape {
        const char* name;
        std::string piece;
    };
    // The first shape grows the number of pages, the second the number of hidden blocks within one
    // page, so page splitting and block cutting are each loaded separately. Neither the opening
    // page nor the body is ever closed.
    const Shape shapes[] = {
        {"many pages", "<div class=\"brisel-page\"><div class=\"brisel-editable brisel-visibility-code-on\">"
                       "<p>text</p></div></div>\n"},
        {"many hidden blocks on one page", "<div class=\"brisel-editable\" lang=\"fr\"><p>x</p></div>\n"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string page = "<div class=\"brisel-page\">\n";
        ALSBook book;
        load(book, head + page + vellumry::test::FuzzInput::repeated(shape.piece, 1000));
        expectSoundBook(book);
    }
}
