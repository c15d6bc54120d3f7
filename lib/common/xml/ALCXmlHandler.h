#pragma once

#include "common/xml/XmlAttributes.h"
#include "common/xml/XmlLocator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base of every element handler. It keeps the names of the open elements and
// the text collected since the last start or end tag, and hands each element's
// start and end to the subclass.
//
// A subclass that meets input it cannot accept (a number attribute that does
// not convert, say) calls fail and returns: the reader delivers no further
// event and reports the message as the reason the reading failed. Whatever
// the handler stored before that stays stored. The reader adds no position to
// such a message; getPositionedMessage puts it in front where it helps. A
// subclass that has read all it wants calls finishEarly instead.
class ALCXmlHandler {
public:
    ALCXmlHandler() = default;
    virtual ~ALCXmlHandler() = default;
    ALCXmlHandler(const ALCXmlHandler&) = delete;
    ALCXmlHandler& operator=(const ALCXmlHandler&) = delete;

    // Events of the reader, in document order.
    virtual void startDocument() {}
    // Called once, after the root element has ended.
    virtual void endDocument() {}
    void startElement(std::string_view qualifiedName, const vellumry::XmlAttributes& attributes);
    // The name the reader reports is not used: the element that ends is the
    // innermost open one.
    void endElement(std::string_view qualifiedName);
    // The reader may hand one text over in several runs; they are joined.
    void characters(std::string_view text);

    // What the reader leaves out of the document's text, each told where it
    // stands; the handler decides whether it matters. By default nothing is
    // done. An external entity, which the reader never opens (`systemId`
    // names its file or address), at the current position:
    virtual void onExternalEntityNotRead(std::string_view /*systemId*/) {}
    // A reference to an entity declared in a DTD the reader never opens, at
    // the current position; it reads as empty:
    virtual void onUndeclaredEntitySkipped(std::string_view /*name*/) {}
    // Bytes on the line that are not UTF-8, read as U+FFFD. Told before the
    // events of the block of input that holds them, so possibly ahead of
    // events of earlier lines:
    virtual void onInvalidUtf8(int64_t /*line*/) {}
    // How a handler says what the two events above leave out.
    static std::string describeExternalEntityNotRead(std::string_view systemId);
    static std::string describeUndeclaredEntitySkipped(std::string_view name);

    // Names of the open elements counted outwards from the innermost; "" when
    // fewer elements are open.
    const std::string& getCurrentTag() const { return tagOut(0); }
    const std::string& getParentTag() const { return tagOut(1); }
    const std::string& getGrandparentTag() const { return tagOut(2); }
    const std::string& getGreatGrandparentTag() const { return tagOut(3); }

    // The text collected since the last start or end tag. During
    // onStartElement it is still the text that preceded this start tag.
    const std::string& getElementValue() const { return mElementValue; }
    void clearElementValue() { mElementValue.clear(); }

    // The reader's position while it delivers an event; -1 outside a reading.
    int64_t getLineNumber() const { return mLocator != nullptr ? mLocator->getLineNumber() : -1; }
    int64_t getColumnNumber() const { return mLocator != nullptr ? mLocator->getColumnNumber() : -1; }
    // The message after the reader's current position, in the form of the
    // reader's own errors ("Line 4 Column 9: message").
    std::string getPositionedMessage(std::string_view message) const;
    // Set by the reader for the length of one reading; nullptr afterwards.
    void setDocumentLocator(const vellumry::XmlLocator* locator) { mLocator = locator; }

    // Whether the handler has asked the reader to stop, and the reason when
    // the reading failed (none for an early finish).
    bool isStopped() const { return mStopped; }
    const std::optional<std::string>& getFailure() const { return mFailure; }

    // The start tag rebuilt as text: "<name>" or "<name a="1" b="2">".
    // Attribute values are copied as they are, without escaping.
    static std::string getStartElement(std::string_view name, const vellumry::XmlAttributes& attributes);
    // The attributes as name="value" pairs separated by one space.
    static std::string getAttributesString(const vellumry::XmlAttributes& attributes);

protected:
    // Ends the reading as failed, with the message as its reason; the first
    // reason given is kept.
    void fail(std::string message);
    // Ends the reading without a failure: the rest of the document is not
    // read, and endDocument is not called.
    void finishEarly() { mStopped = true; }

    // After the name is pushed: getCurrentTag is this element.
    virtual void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) = 0;
    // Before the name is popped, with the text collected since the last start
    // or end tag: an element's whole text when it has no children, otherwise
    // the text after its last child. Not trimmed; entities already replaced.
    virtual void onEndElement(const std::string& name, const std::string& text) = 0;

private:
    const std::string& tagOut(std::size_t levels) const;

    std::string mElementValue;
    // Outermost first.
    std::vector<std::string> mTags;
    // The text handed to onEndElement, kept apart from mElementValue so that
    // a subclass that clears the collected text does not empty its argument.
    std::string mClosingText;
    const vellumry::XmlLocator* mLocator = nullptr;
    bool mStopped = false;
    std::optional<std::string> mFailure;
};
