#include "common/xml/ALCXmlParser.h"

#include "common/utils/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include <expat.h>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

struct ExpatDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

// Length of the longest prefix of `bytes` that does not end inside a UTF-8
// sequence.
std::size_t completeUtf8Prefix(std::string_view bytes) {
    const std::size_t size = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80) {
            continue; // a continuation byte: look further back for the lead
        }
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? size - back : size;
    }
    return size;
}

// Counts lines as expat does: CR LF, CR and LF each end one.
class LineCounter {
public:
    // The line at the end of the bytes counted so far, from 1.
    int64_t line() const { return mLine; }

    void count(std::string_view bytes) {
        if (bytes.empty()) {
            return;
        }
        if (bytes.find('\r') == std::string_view::npos) {
            // Most input: LF alone, counted in one pass.
            const bool endsCrLf = mAfterCr && bytes.front() == '\n';
            mLine += static_cast<int64_t>(std::count(bytes.begin(), bytes.end(), '\n')) - (endsCrLf ? 1 : 0);
            mAfterCr = false;
            return;
        }
        for (const char c : bytes) {
            if (c == '\r' || (c == '\n' && !mAfterCr)) {
                ++mLine;
            }
            mAfterCr = c == '\r';
        }
    }

private:
    int64_t mLine = 1;
    bool mAfterCr = false;
};

// Reads a stream in blocks of well-formed UTF-8: ill-formed bytes become
// U+FFFD, and a sequence cut by a block boundary is carried over whole to the
// next block rather than replaced. The lines that held ill-formed bytes are
// named, as the XML reader numbers them.
class Utf8Blocks {
public:
    explicit Utf8Blocks(std::istream& input) : mInput(input) {}

    // The next block; none when the stream cannot be read.
    std::optional<std::string_view> next() {
        mBlock.assign(mCarried);
        mBlock.resize(mCarried.size() + kBlockSize);
        mInput.read(mBlock.data() + mCarried.size(), static_cast<std::streamsize>(kBlockSize));
        mBlock.resize(mCarried.size() + static_cast<std::size_t>(mInput.gcount()));
        if (mInput.bad()) {
            return std::nullopt;
        }
        mLast = !mInput;
        mCarried.clear();
        if (!mLast) {
            const std::size_t complete = completeUtf8Prefix(mBlock);
            mCarried.assign(mBlock, complete);
            mBlock.resize(complete);
        }
        mInvalidLines.clear();
        if (vellumry::utf8::isValid(mBlock)) {
            mLines.count(mBlock);
        } else {
            findInvalidLines();
            mBlock = vellumry::utf8::sanitize(mBlock);
        }
        return mBlock;
    }

    // True once the block handed out last is the end of the stream.
    bool last() const { return mLast; }
    // The lines of the block handed out last that held ill-formed bytes.
    const std::vector<int64_t>& invalidLines() const { return mInvalidLines; }

private:
    // Rare: the block is walked code point by code point only to name them.
    void findInvalidLines() {
        std::size_t counted = 0;
        std::size_t pos = 0;
        while (pos < mBlock.size()) {
            pos += vellumry::utf8::asciiRunLength(mBlock, pos);
            if (pos == mBlock.size()) {
                break;
            }
            const std::size_t start = pos;
            const char32_t codePoint = vellumry::utf8::next(mBlock, pos);
            const std::string_view bytes = std::string_view(mBlock).substr(start, pos - start);
            if (codePoint != vellumry::utf8::kReplacementCharacter || bytes == "\xEF\xBF\xBD") {
                continue;
            }
            mLines.count(std::string_view(mBlock).substr(counted, start - counted));
            counted = start;
            if (mInvalidLines.empty() || mInvalidLines.back() != mLines.line()) {
                mInvalidLines.push_back(mLines.line());
            }
        }
        mLines.count(std::string_view(mBlock).substr(counted));
    }

    std::istream& mInput;
    std::string mBlock;
    std::string mCarried;
    bool mLast = false;
    LineCounter mLines;
    std::vector<int64_t> mInvalidLines;
};

// One pass of expat over a stream, forwarding its events to a handler. When
// the handler asks to stop, expat is stopped after that event and delivers no
// more; the handler's reason, if it failed, becomes the pass's failure. While
// it runs, the handler can ask it where the reading stands.
class ExpatPass : public vellumry::XmlLocator {
public:
    explicit ExpatPass(ALCXmlHandler& handler) : mHandler(handler) { mHandler.setDocumentLocator(this); }
    ~ExpatPass() override { mHandler.setDocumentLocator(nullptr); }
    ExpatPass(const ExpatPass&) = delete;
    ExpatPass& operator=(const ExpatPass&) = delete;

    int64_t getLineNumber() const override {
        return mParser != nullptr ? static_cast<int64_t>(XML_GetCurrentLineNumber(mParser)) : -1;
    }
    // expat counts columns from 0.
    int64_t getColumnNumber() const override {
        return mParser != nullptr ? static_cast<int64_t>(XML_GetCurrentColumnNumber(mParser)) + 1 : -1;
    }

    // None when the document was read to its end; otherwise the failure text.
    std::optional<std::string> run(std::istream& input) {
        // Naming the encoding here makes expat ignore the XML declaration's.
        std::unique_ptr<XML_ParserStruct, ExpatDeleter> parser(XML_ParserCreate("UTF-8"));
        if (!parser) {
            return "Could not create the XML reader";
        }
        mParser = parser.get();
        // The parser goes at the end of this pass; the position goes with it.
        struct Forget {
            XML_Parser& parser;
            ~Forget() { parser = nullptr; }
        } forget{mParser};
        XML_SetUserData(mParser, this);
        XML_SetElementHandler(mParser, &ExpatPass::onStart, &ExpatPass::onEnd);
        XML_SetCharacterDataHandler(mParser, &ExpatPass::onCharacters);
        XML_SetExternalEntityRefHandler(mParser, &ExpatPass::resolveEntity);
        XML_SetSkippedEntityHandler(mParser, &ExpatPass::onSkippedEntity);
        XML_SetParamEntityParsing(mParser, XML_PARAM_ENTITY_PARSING_NEVER);

        guarded([this] { mHandler.startDocument(); });
        if (stopped()) {
            return mFailure;
        }

        Utf8Blocks blocks(input);
        do {
            const std::optional<std::string_view> bytes = blocks.next();
            if (!bytes) {
                return "Could not read the XML input";
            }
            for (const int64_t line : blocks.invalidLines()) {
                guarded([this, line] { mHandler.onInvalidUtf8(line); });
            }
            const XML_Bool isFinal = blocks.last() ? XML_TRUE : XML_FALSE;
            if (XML_Parse(mParser, bytes->data(), static_cast<int>(bytes->size()), isFinal) != XML_STATUS_OK) {
                return stopped() ? mFailure : positionedError();
            }
        } while (!blocks.last());
        if (stopped()) {
            // The handler finished early on the document's last event.
            return mFailure;
        }

        guarded([this] { mHandler.endDocument(); });
        return mFailure;
    }

    // Where the document stopped being well-formed, when that ended the pass.
    const std::optional<vellumry::XmlParseError>& getFailurePlace() const { return mFailurePlace; }

private:
    std::string positionedError() {
        vellumry::XmlParseError error;
        error.line = getLineNumber();
        error.column = getColumnNumber();
        error.message = XML_ErrorString(XML_GetErrorCode(mParser));
        mFailurePlace = error;
        return ALCXmlParser::getErrorMessage(error);
    }

    // True once the handler asked to stop, or an unexpected error stopped it.
    bool stopped() const { return mHandler.isStopped() || mFailure; }

    // Runs handler code unless the reading has stopped: expat may still
    // deliver an event or two after being stopped. Handlers stop by asking;
    // the catch is only a net that keeps anything unexpected (running out of
    // memory) from crossing expat's C frames.
    template <typename Action>
    void guarded(Action&& action) {
        if (stopped()) {
            return;
        }
        try {
            action();
        } catch (const std::exception& error) {
            mFailure = error.what();
        } catch (...) {
            mFailure = "Unknown error in the XML element handler";
        }
        if (mHandler.getFailure() && !mFailure) {
            mFailure = mHandler.getFailure();
        }
        if (stopped() && mParser != nullptr) {
            XML_StopParser(mParser, XML_FALSE);
        }
    }

    static ExpatPass& self(void* userData) { return *static_cast<ExpatPass*>(userData); }

    static void XMLCALL onStart(void* userData, const XML_Char* name, const XML_Char** attributes) {
        ExpatPass& pass = self(userData);
        pass.guarded([&pass, name, attributes] {
            pass.mAttributes.clear();
            for (const XML_Char** pair = attributes; *pair != nullptr; pair += 2) {
                pass.mAttributes.add(pair[0], pair[1]);
            }
            pass.mHandler.startElement(name, pass.mAttributes);
        });
    }

    static void XMLCALL onEnd(void* userData, const XML_Char* name) {
        ExpatPass& pass = self(userData);
        pass.guarded([&pass, name] { pass.mHandler.endElement(name); });
    }

    static void XMLCALL onCharacters(void* userData, const XML_Char* text, int length) {
        ExpatPass& pass = self(userData);
        pass.guarded([&pass, text, length] {
            pass.mHandler.characters(std::string_view(text, static_cast<std::size_t>(length)));
        });
    }

    // Every external entity reads as empty: nothing the document names, file
    // or address, is ever opened. The handler is told.
    static int XMLCALL resolveEntity(XML_Parser parser, const XML_Char*, const XML_Char*, const XML_Char* systemId,
                                     const XML_Char*) {
        ExpatPass& pass = self(XML_GetUserData(parser));
        pass.guarded([&pass, systemId] { pass.mHandler.onExternalEntityNotRead(systemId != nullptr ? systemId : ""); });
        return XML_STATUS_OK;
    }

    // A general entity declared where the reader does not look (a DTD it
    // never opens) reads as empty; the handler is told. Parameter entities
    // only declare: what they would have declared is told when referred to.
    static void XMLCALL onSkippedEntity(void* userData, const XML_Char* name, int isParameterEntity) {
        if (isParameterEntity != 0) {
            return;
        }
        ExpatPass& pass = self(userData);
        pass.guarded([&pass, name] { pass.mHandler.onUndeclaredEntitySkipped(name); });
    }

    ALCXmlHandler& mHandler;
    XML_Parser mParser = nullptr;
    vellumry::XmlAttributes mAttributes;
    std::optional<std::string> mFailure;
    std::optional<vellumry::XmlParseError> mFailurePlace;
};

// A line or column of expat's as the result gives it: 0 when unknown.
std::size_t placeNumber(int64_t number) {
    return number > 0 ? static_cast<std::size_t>(number) : 0;
}

} // namespace

void ALCXmlParser::setInputStream(std::unique_ptr<std::istream> stream) {
    mInputStream = std::move(stream);
}

bool ALCXmlParser::parse() {
    std::optional<std::string> failure;
    std::optional<vellumry::XmlParseError> place;
    try {
        std::unique_ptr<ALCXmlHandler> handler = createHandler();
        if (!handler) {
            failure = "No XML element handler";
        } else if (!mInputStream) {
            failure = "No XML input to read";
        } else {
            ExpatPass pass(*handler);
            failure = pass.run(*mInputStream);
            place = pass.getFailurePlace();
        }
        if (handler) {
            parseEnded();
        }
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "Unknown error while reading XML";
    }
    if (failure) {
        mResult =
            place ? vellumry::Result::failed({}, place->message, placeNumber(place->line), placeNumber(place->column))
                  : vellumry::Result::failed({}, *failure);
        mErrorMessage = std::move(failure);
        return false;
    }
    mResult = {};
    return true;
}

std::string ALCXmlParser::getErrorMessage(const vellumry::XmlParseError& error) {
    std::string text;
    if (error.line >= 0) {
        text += "Line " + std::to_string(error.line) + " ";
    }
    if (error.column >= 0) {
        text += "Column " + std::to_string(error.column);
    }
    if (!text.empty()) {
        text += ": ";
    }
    text += error.message;
    return text;
}
