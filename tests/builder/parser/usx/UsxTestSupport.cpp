#include "UsxTestSupport.h"

#include "builder/parser/usx/ALSUsxParser.h"
#include "common/utils/Regex.h"
#include "common/xml/ALCXmlParser.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmTestSupport.h"

#include <sstream>

#include <gtest/gtest.h>

namespace vellumry::test {

namespace {

using Type = ALSSfmMarkerType;

// Paragraph styles whose text is verse text.
bool isVerseTextStyle(std::string_view style) {
    const SfmMarkerTypeSet types = usfmMarkers().getMarkerTypes(style);
    return types.contains(Type::PARAGRAPH) || types.contains(Type::POETRY) || types.contains(Type::TABLE) ||
           types.contains(Type::LIST) || types.contains(Type::LIST_ITEM);
}

// Verse texts are collected raw, then their words joined by single blanks.
void normaliseWords(VerseTexts& texts) {
    for (auto& [key, verse] : texts) {
        std::istringstream stream(verse.words);
        std::string words;
        std::string word;
        while (stream >> word) {
            words += words.empty() ? "" : " ";
            words += word;
        }
        verse.words = words;
    }
}

// Walks the USX itself: verse milestones start and end verses, notes and
// figures are counted but not read.
class VerseWalker : public ALCXmlHandler {
public:
    explicit VerseWalker(VerseTexts& out) : texts(out) {}

    VerseTexts& texts;

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override {
        take(getElementValue());
        const auto number = attributes.getValue("number");
        if (name == "chapter" && number) {
            mChapter = std::stoi(*number);
            mVerse.reset();
        } else if (name == "verse") {
            mVerse = number; // an end milestone (no number) ends the verse
        } else if (name == "para" || name == "row") {
            mCounts = isVerseTextStyle(attributes.getValue("style").value_or(""));
            take(" ");
        } else if (name == "cell") {
            take(" "); // cells are apart
        } else if (name == "note") {
            if (mCounts && mVerse && mHidden == 0) {
                ++texts[{mChapter, *mVerse}].notes;
            }
            ++mHidden;
        } else if (name == "figure") {
            ++mHidden;
        }
    }
    void onEndElement(const std::string& name, const std::string& text) override {
        take(text);
        if (name == "note" || name == "figure") {
            --mHidden;
        } else if (name == "para" || name == "row") {
            mCounts = false;
        }
    }

private:
    void take(std::string_view text) {
        if (mCounts && mVerse && mHidden == 0) {
            texts[{mChapter, *mVerse}].words.append(text);
        }
    }

    int32_t mChapter = 0;
    std::optional<std::string> mVerse;
    bool mCounts = false;
    int mHidden = 0;
};

class VerseWalkerParser : public ALCXmlParser {
public:
    VerseTexts texts;

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<VerseWalker>(texts); }
};

// The verse text of USFM content: notes and figures counted and taken out,
// milestones, attributes and optional breaks taken out, markers removed
// (with the blank that ends an opening marker).
void takeUsfm(std::string_view content, VerseText& verse) {
    static const Regex notes(R"(\\(f|x) .*?\\\1\*)");
    static const Regex figures(R"(\\fig .*?\\fig\*)");
    static const Regex milestones(R"(\\[a-z0-9-]+ ?(\|[^\\]*)?\\\*)");
    static const Regex attributes(R"(\|[^\\]*(?=\\\+?[a-z0-9-]+\*))");
    static const Regex breaks("//");
    static const Regex markers(R"(\\\+?[a-z0-9-]+(\*| ?))");
    verse.notes += static_cast<int>(notes.findAll(content).size());
    std::string text = notes.replaceAllLiteral(content, "");
    text = figures.replaceAllLiteral(text, "");
    text = milestones.replaceAllLiteral(text, "");
    text = attributes.replaceAllLiteral(text, "");
    text = breaks.replaceAllLiteral(text, "");
    verse.words += " " + markers.replaceAllLiteral(text, "");
}

} // namespace

UsxRead readUsx(const std::string& xml) {
    UsxRead read;
    ALSUsxParser parser;
    parser.setBook(&read.book);
    parser.setMarkers(&usfmMarkers());
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    read.parsed = parser.parse();
    read.error = parser.getErrorMessage();
    return read;
}

std::vector<std::string> describeParas(const ALSUsxParas& paras) {
    std::vector<std::string> lines;
    for (const ALSUsxPara& para : paras) {
        lines.push_back(para.getStyle() + "|" + para.getText().value_or("<none>"));
    }
    return lines;
}

VerseTexts verseTextsOfUsx(const std::string& xml) {
    VerseWalkerParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    const bool parsed = parser.parse();
    EXPECT_TRUE(parsed) << parser.getErrorMessage().value_or("");
    normaliseWords(parser.texts);
    return parser.texts;
}

VerseTexts verseTextsOfBook(ALSBook& book) {
    VerseTexts texts;
    if (!book.hasChapter()) {
        return texts;
    }
    for (const ALSChapter& chapter : book.getChapters()) {
        std::optional<std::string> verse;
        for (const ALSElement& element : chapter.getElements()) {
            const std::string& marker = element.getMarker();
            if (marker == "v") {
                verse = element.getIndex();
            } else if (!isVerseTextStyle(marker)) {
                continue;
            }
            if (verse) {
                takeUsfm(element.getContent(), texts[{chapter.getChapterNumber(), *verse}]);
            }
        }
    }
    normaliseWords(texts);
    return texts;
}

} // namespace vellumry::test

namespace vellumry::test {
void PrintTo(const VerseText& verse, std::ostream* out) {
    *out << "\"" << verse.words << "\" with " << verse.notes << " notes";
}
} // namespace vellumry::test
