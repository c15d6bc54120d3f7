#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <cstddef>
#include <string>
#include <string_view>

class ALSMarkers;
class ALSUsxBook;
class ALSUsxChapter;
class ALSUsxPara;

// Reads a USX document (version 2 or 3) into an ALSUsxBook. Each paragraph
// (`para`, or a table's `row`) keeps its inline elements (`verse`, `char`,
// `note`, `ref`, table `cell`, `figure`) as tags rebuilt by fullTag, so that
// the converter can turn them into USFM markers; the book's own text beside
// them is kept XML-escaped, so text that looks like a tag stays text. End milestones (a `chapter`
// or `verse` with only an `eid`) end what they end and add nothing; the text
// of any other element inside a paragraph is kept without its tags.
//
// Paragraphs before the first chapter go to the introduction (introduction
// styles, and everything after the first introduction paragraph), the
// headers or the titles by their marker's roles; any other one is dropped.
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
    // in document order, values as read, each followed by one blank.
    const std::string& fullTag(std::string_view name, const vellumry::XmlAttributes& attributes, bool closed);

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    void startChapter(const vellumry::XmlAttributes& attributes);
    void startPara(const std::string& style);
    void startInline(const std::string& name, const vellumry::XmlAttributes& attributes);
    void endInline(const std::string& name, const std::string& text);
    // The text before a tag inside a paragraph.
    void appendPendingText(const std::string& text);
    static void appendEscaped(std::string& contents, std::string_view text);

    ALSUsxBook* mBook = nullptr;
    const ALSMarkers* mMarkers = nullptr;
    ALSUsxChapter* mCurrentChapter = nullptr;
    // None between paragraphs and while a dropped paragraph is read.
    ALSUsxPara* mCurrentPara = nullptr;
    // Depth of the open paragraph element in the document; 0 outside one.
    std::size_t mParaDepth = 0;
    std::size_t mDepth = 0;
    std::string mParaContents;
    std::string mTagBuffer;
};
