#include "builder/epub/SvgPicture.h"

#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/HtmlTags.h"

#include <array>
#include <climits>
#include <memory>

#include <expat.h>

namespace vellumry {

namespace {

// Names come from the reader as namespace, this separator and local name.
constexpr char kNamespaceSeparator = '\x01';
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

struct ExpatDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

std::string_view localName(std::string_view name) {
    const std::size_t separator = name.rfind(kNamespaceSeparator);
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

std::string_view namespaceOf(std::string_view name) {
    const std::size_t separator = name.rfind(kNamespaceSeparator);
    return separator == std::string_view::npos ? std::string_view() : name.substr(0, separator);
}

// A reference that stays inside the document: a fragment ("#clip").
bool isLocalReference(std::string_view value) {
    const std::string_view trimmed = text::trimBlanks(value);
    return trimmed.starts_with('#');
}

// The first thing of a style text or attribute value that would load a
// file: a url() whose target is not a fragment of the document, @import,
// an image function, or an escape that could hide either; empty when there
// is none.
std::string outsideReferenceInStyle(std::string_view style) {
    const std::string lowered = html::toLowerAscii(style);
    for (std::size_t at = lowered.find("url("); at != std::string::npos; at = lowered.find("url(", at + 4)) {
        std::string_view target = std::string_view(style).substr(at + 4);
        target = text::trimBlanks(target.substr(0, target.find(')')));
        if (!target.empty() && (target.front() == '"' || target.front() == '\'')) {
            target.remove_prefix(1);
        }
        if (!target.starts_with('#')) {
            const std::size_t end = lowered.find(')', at);
            return std::string(style.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
        }
    }
    for (const std::string_view loader : {"@import", "image-set(", "image(", "\\"}) {
        if (lowered.find(loader) != std::string::npos) {
            return std::string(loader);
        }
    }
    return {};
}

// Elements that run code, hold another document or load one.
constexpr std::array<std::string_view, 9> kRefusedElements{
    "script", "foreignObject", "handler", "listener", "iframe", "embed", "object", "audio", "video",
};

class SvgPass {
public:
    SvgReading read(std::string_view document) {
        const std::unique_ptr<XML_ParserStruct, ExpatDeleter> parser(
            XML_ParserCreateNS("UTF-8", kNamespaceSeparator));
        if (parser == nullptr || document.size() > static_cast<std::size_t>(INT_MAX)) {
            return {};
        }
        mParser = parser.get();
        XML_SetUserData(mParser, this);
        XML_SetElementHandler(mParser, &SvgPass::onStart, &SvgPass::onEnd);
        XML_SetCharacterDataHandler(mParser, &SvgPass::onCharacters);
        XML_SetProcessingInstructionHandler(mParser, &SvgPass::onInstruction);
        XML_SetEntityDeclHandler(mParser, &SvgPass::onEntityDeclaration);
        XML_SetParamEntityParsing(mParser, XML_PARAM_ENTITY_PARSING_NEVER);
        const bool parsed = XML_Parse(mParser, document.data(), static_cast<int>(document.size()), XML_TRUE) ==
                            XML_STATUS_OK;
        // A refusal stops the reader; what it found is the answer.
        if (!mRefusal.empty()) {
            return {mRootIsSvg, mRefusal};
        }
        return {parsed && mRootIsSvg, {}};
    }

private:
    static SvgPass& self(void* data) { return *static_cast<SvgPass*>(data); }

    void refuse(std::string reason) {
        if (mRefusal.empty()) {
            mRefusal = std::move(reason);
        }
        XML_StopParser(mParser, XML_FALSE);
    }

    void start(std::string_view name, const XML_Char** attributes) {
        const std::string_view local = localName(name);
        if (mDepth++ == 0) {
            mRootIsSvg = local == "svg" && namespaceOf(name) == kSvgNamespace;
            if (!mRootIsSvg) {
                XML_StopParser(mParser, XML_FALSE);
                return;
            }
        }
        for (const std::string_view refused : kRefusedElements) {
            if (equalsIgnoreCase(local, refused)) {
                refuse("holds a " + std::string(local) + " element");
                return;
            }
        }
        mInStyle = local == "style";
        const bool animates = local == "set" || local.starts_with("animate");
        for (const XML_Char** pair = attributes; *pair != nullptr; pair += 2) {
            const std::string_view attribute = localName(pair[0]);
            const std::string_view value = pair[1];
            if (attribute.size() > 2 && equalsIgnoreCase(attribute.substr(0, 2), "on")) {
                refuse("has an event handler (" + std::string(attribute) + ")");
                return;
            }
            if (equalsIgnoreCase(attribute, "href") || equalsIgnoreCase(attribute, "src")) {
                if (!isLocalReference(value)) {
                    refuse("refers to " + std::string(value) + " outside itself");
                    return;
                }
            }
            // An animation may set a reference that the document does not hold.
            if (animates && equalsIgnoreCase(attribute, "attributeName") &&
                html::toLowerAscii(value).find("href") != std::string::npos) {
                refuse("animates a reference");
                return;
            }
            if (const std::string outside = outsideReferenceInStyle(value); !outside.empty()) {
                refuse("refers to " + outside + " outside itself");
                return;
            }
        }
    }

    void characters(std::string_view text) {
        if (mInStyle) {
            mStyle += text;
            if (const std::string outside = outsideReferenceInStyle(mStyle); !outside.empty()) {
                refuse("loads " + outside + " from its styles");
            }
        }
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        self(data).start(name, attributes);
    }
    static void XMLCALL onEnd(void* data, const XML_Char* /*name*/) {
        SvgPass& pass = self(data);
        --pass.mDepth;
        pass.mInStyle = false;
        pass.mStyle.clear();
    }
    static void XMLCALL onCharacters(void* data, const XML_Char* text, int length) {
        self(data).characters(std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void XMLCALL onInstruction(void* data, const XML_Char* target, const XML_Char* /*content*/) {
        if (equalsIgnoreCase(target, "xml-stylesheet")) {
            self(data).refuse("names a style sheet to load");
        }
    }
    static void XMLCALL onEntityDeclaration(void* data, const XML_Char* /*name*/, int /*isParameter*/,
                                            const XML_Char* /*value*/, int /*length*/, const XML_Char* /*base*/,
                                            const XML_Char* /*systemId*/, const XML_Char* /*publicId*/,
                                            const XML_Char* /*notation*/) {
        self(data).refuse("declares entities");
    }

    XML_Parser mParser = nullptr;
    int mDepth = 0;
    bool mRootIsSvg = false;
    bool mInStyle = false;
    std::string mStyle;
    std::string mRefusal;
};

} // namespace

bool startsLikeSvg(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF")) {
        start.remove_prefix(3);
    }
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && start[first] == '<';
}

SvgReading readSvgPicture(std::string_view document) {
    return SvgPass().read(document);
}

} // namespace vellumry
