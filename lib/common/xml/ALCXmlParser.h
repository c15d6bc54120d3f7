#pragma once

#include "common/utils/Result.h"
#include "common/xml/ALCXmlHandler.h"
#include "common/xml/XmlParseError.h"

#include <istream>
#include <memory>
#include <optional>
#include <string>

// Base of every XML reader: one streaming pass over a byte stream, driving
// the element handler that the subclass creates. No document tree is built.
//
// The bytes are read as UTF-8 whatever the document's XML declaration says;
// ill-formed sequences become U+FFFD. External entities and DTDs are never
// opened: they read as empty. The handler is told of both, with where they
// stand. The reader's limits on entity expansion stay on.
class ALCXmlParser {
public:
    ALCXmlParser() = default;
    virtual ~ALCXmlParser() = default;
    ALCXmlParser(const ALCXmlParser&) = delete;
    ALCXmlParser& operator=(const ALCXmlParser&) = delete;

    // The parser owns the stream and reads it from where it stands.
    void setInputStream(std::unique_ptr<std::istream> stream);

    // Reads the whole stream with a new handler from createHandler. True when
    // the document was read to its end; otherwise false, with the reason in
    // getErrorMessage. What the handler stored before a failure stays.
    bool parse();

    // The reason the last failed parse gave; none while no parse has failed
    // (a later successful parse leaves it as it was).
    const std::optional<std::string>& getErrorMessage() const { return mErrorMessage; }

    // How the last parse went: OK, or FAILED with the reason and, when the
    // document itself was at fault, the line and column where reading
    // stopped. The file name stays empty: the caller knows it.
    const vellumry::Result& getResult() const { return mResult; }

    // "Line 12 Column 7: message"; each known part of the position is written,
    // the message alone when neither is known.
    static std::string getErrorMessage(const vellumry::XmlParseError& error);

protected:
    // A new handler for each parse, already given the model object it fills.
    virtual std::unique_ptr<ALCXmlHandler> createHandler() = 0;
    // Called at the end of every parse that had a handler, whether the
    // document was read to its end or not, before the handler goes: a reader
    // that holds back what it read can hand it over here.
    virtual void parseEnded() {}

private:
    std::unique_ptr<std::istream> mInputStream;
    std::optional<std::string> mErrorMessage;
    vellumry::Result mResult;
};
