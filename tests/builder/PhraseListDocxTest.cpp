/*
 * Checks the table markup that getPhraseListForDocx makes of one verse. The book and chapter
 * supply the text, the writer brings the phrase-ending characters and the markers, and the lines
 * that come back are joined so that one search can find each expected piece.
 */
#include "builder/docx/PhraseListDocx.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/phrases/ALSPhraseListWriter.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(PhraseListDocx, writesATitleAndOneEscapedRowPerPhrase) {
    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    ALSPhrasesInfo info;
    info.setPhraseEndingChars(".,");
    info.setIncludeAbcInPhraseMarkers(true);
    ALSBook book;
    book.setBookIdFromSfm("GEN");
    book.setName("Genesis & more");
    ALSChapter& chapter = book.getOrAddChapter(2);
    // The comma ends phrase 2a, so the tag-like text and the ampersand open the next phrase: its
    // row reads "a <b> c & d." once unescaped.
    chapter.addElement("v", "2", "The earth, a <b> c & d.");
    ALSPhraseListWriter writer(info, markers);

    const std::string xml = ALCStringUtils::joinStrings(getPhraseListForDocx(writer, book, chapter), "\n");
    EXPECT_NE(xml.find("<w:t xml:space=\"preserve\">Genesis &amp; more 2</w:t>"), std::string::npos) << xml;
    // The bracketed reference has plain "Genesis", without the "& more" that setName put in the
    // title.
    EXPECT_NE(xml.find(">(Genesis 2)</w:t>"), std::string::npos) << xml;
    EXPECT_NE(xml.find(">2a</w:t>"), std::string::npos) << xml;
    EXPECT_NE(xml.find(">a &lt;b&gt; c &amp; d.</w:t>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("w:w=\"8500\""), std::string::npos) << xml;
}

} // namespace
