#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ALSMarkers;
class ALSUsxBook;
class ALSUsxChapter;
class ALSUsxPara;

// Reads a USX document (version 2 or 3) into an ALSUsxBook. Each paragraph
// (`para`, or a table's `row`) keeps its inline elements (`verse`, `char`,
// `note`, `ref`, `ms`, `optbreak`, table `cell`, `figure`) as tags rebuilt
// by fullTag, so that the converter can turn them into USFM markers; the
// book's own text beside them is kept XML-escaped, so text that looks like a
// tag stays text. End milestones (a `chapter` or `verse` with only an `eid`)
// end what they end and add nothing.
//
// Structure that USFM writes as markers of their own becomes paragraphs of
// those markers: a peripheral division (`periph`), the start and end of a
// sidebar (`esb`, `esbe`, with its category). Inline content outside any
// paragraph (a milestone between paragraphs, say) gathers in a paragraph
// without a style, which the converter writes as lines without a marker.
//
// Paragraphs before the first chapter go to the introduction (introduction
// styles, and everything after the first introduction paragraph), the
// headers or the titles by their marker's roles, and the rest to the other
// paragraphs; the book remembers their order.
//
// Nothing is dropped silently: an element, attribute or value that USFM
// cannot hold is left out with a warning in the book, naming the element
// and the line; the text inside an element without a USFM form is kept. So
// is what the XML reader leaves out of the text: an entity it never reads,
// bytes that are not UTF-8. A second book element is left out: the book
// keeps the code of the first, which heads the file.
class ALSUsxHandler : public ALCXmlHandler {
public:
    ALSUsxHandler() = default;

    void setBook(ALSUsxBook* book) { mBook = book; }
    // Needed as soon as a paragraph starts; must outlive the parse.
    const ALSMarkers* getMarkers() const { return mMarkers; }
    void setMarkers(const ALSMarkers* markers) { mMarkers = markers; }

    // Styles that start with a small "i", except "ide" in any case.
    static bool isIntroStyle(std::string_view style);

    // "<name a="1" b="2" >", or "<name a="1" />" when closed: every attribute
    // in document order, values escaped as the paragraph text is, each
    // followed by one blank.
    const std::string& fullTag(std::string_view name, const vellumry::XmlAttributes& attributes, bool closed);

    void onExternalEntityNotRead(std::string_view systemId) override;
    void onUndeclaredEntitySkipped(std::string_view name) override;
    void onInvalidUtf8(int64_t line) override;

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    bool inParagraph() const { return mParaDepth != 0; }
    void startBlock(const std::string& name, const vellumry::XmlAttributes& attributes);
    void endBlock(const std::string& name, const std::string& text);
    void startBook(const vellumry::XmlAttributes& attributes);
    void startChapter(const vellumry::XmlAttributes& attributes);
    // The book's list that a paragraph of the style goes to, by the current
    // chapter and the style's roles; nullptr without a book.
    ALSUsxPara* placePara(std::string_view style);
    void startPara(const std::string& name, const vellumry::XmlAttributes& attributes);
    void finishPara();
    // A paragraph of its own marker whose text is known at once.
    void addMarkerPara(std::string_view style, const std::string& text);
    void startPeriph(const vellumry::XmlAttributes& attributes);
    void startSidebar(const vellumry::XmlAttributes& attributes);
    // Inline content found outside any paragraph.
    void takeLooseText(const std::string& text, std::size_t containerDepth);
    void startLoosePara(std::size_t containerDepth);
    void endLoosePara();

    void startInline(const std::string& name, const vellumry::XmlAttributes& attributes);
    void endInline(const std::string& name, const std::string& text);
    void startVerse(const vellumry::XmlAttributes& attributes);
    // Appends the rebuilt tag of a character style, note, reference, cell or
    // figure; false when the element has no style that USFM can name.
    bool startRebuiltElement(const std::string& name, const vellumry::XmlAttributes& attributes);
    // The text before a tag inside a paragraph.
    void appendPendingText(const std::string& text);
    static void appendEscaped(std::string& contents, std::string_view text);

    // The attributes of an element that USFM writes as attributes ("char",
    // "ms", "figure", "periph"), without those USFM cannot hold (warned).
    const vellumry::XmlAttributes& writableAttributes(const std::string& name,
                                                      const vellumry::XmlAttributes& attributes);
    void warnAboutAttributes(const std::string& name, const vellumry::XmlAttributes& attributes);
    // The warning at the current line, or at `line`.
    void warn(std::string message);
    void warnAt(int64_t line, std::string message);

    ALSUsxBook* mBook = nullptr;
    const ALSMarkers* mMarkers = nullptr;
    ALSUsxChapter* mCurrentChapter = nullptr;
    // None between paragraphs and while a dropped paragraph is read.
    ALSUsxPara* mCurrentPara = nullptr;
    // Depth of the open paragraph element in the document (of the element
    // holding it, for loose content); 0 outside one.
    std::size_t mParaDepth = 0;
    // The open paragraph gathers content found outside any paragraph.
    bool mLoose = false;
    // A book element was read; the one being read is a second one.
    bool mBookSeen = false;
    bool mInSecondBook = false;
    // For each open sidebar: whether its end is written ("\esbe").
    std::vector<bool> mSidebarClosed;
    std::size_t mDepth = 0;
    // For each open element inside the paragraph: whether its close tag is
    // rebuilt too.
    std::vector<bool> mInlineClosed;
    std::string mParaContents;
    std::string mTagBuffer;
    vellumry::XmlAttributes mWritable;
};
