#include "builder/epub/SvgPicture.h"

#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlTags.h"
#include "scripture/parser/sfm/SfmProblemText.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <expat.h>

namespace vellumry {

namespace {

// Names come from the reader as namespace, this separator and local name.
constexpr char kNamespaceSeparator = '\x01';
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXlinkNamespace = "http://www.w3.org/1999/xlink";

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

// Elements that run code, hold another document or load one, in any
// namespace.
constexpr std::array<std::string_view, 9> kRefusedElements{
    "script", "foreignObject", "handler", "listener", "iframe", "embed", "object", "audio", "video",
};

// The elements of SVG 1.1, the SVG that e-books take (sorted): one of the
// SVG namespace beyond them (the flowed text of SVG 1.2 drafts, the mesh
// gradients of SVG 2) makes the book invalid.
constexpr std::array<std::string_view, 80> kSvg11Elements{
    "a",
    "altGlyph",
    "altGlyphDef",
    "altGlyphItem",
    "animate",
    "animateColor",
    "animateMotion",
    "animateTransform",
    "circle",
    "clipPath",
    "color-profile",
    "cursor",
    "defs",
    "desc",
    "ellipse",
    "feBlend",
    "feColorMatrix",
    "feComponentTransfer",
    "feComposite",
    "feConvolveMatrix",
    "feDiffuseLighting",
    "feDisplacementMap",
    "feDistantLight",
    "feFlood",
    "feFuncA",
    "feFuncB",
    "feFuncG",
    "feFuncR",
    "feGaussianBlur",
    "feImage",
    "feMerge",
    "feMergeNode",
    "feMorphology",
    "feOffset",
    "fePointLight",
    "feSpecularLighting",
    "feSpotLight",
    "feTile",
    "feTurbulence",
    "filter",
    "font",
    "font-face",
    "font-face-format",
    "font-face-name",
    "font-face-src",
    "font-face-uri",
    "foreignObject",
    "g",
    "glyph",
    "glyphRef",
    "hkern",
    "image",
    "line",
    "linearGradient",
    "marker",
    "mask",
    "metadata",
    "missing-glyph",
    "mpath",
    "path",
    "pattern",
    "polygon",
    "polyline",
    "radialGradient",
    "rect",
    "script",
    "set",
    "stop",
    "style",
    "svg",
    "switch",
    "symbol",
    "text",
    "textPath",
    "title",
    "tref",
    "tspan",
    "use",
    "view",
    "vkern",
};

bool isSvg11Element(std::string_view local) {
    return std::binary_search(kSvg11Elements.begin(), kSvg11Elements.end(), local);
}

// The first load of the CSS text (a style element's, or an attribute's value
// as a browser reads it for a presentation attribute) that is not of a
// fragment of the document, quoted and cut short (it may hold a whole picture
// in a data: address); empty when there is none. An @import loads a style
// sheet whatever it names.
std::string outsideLoadInStyle(std::string_view css, WorkMeter* meter) {
    for (const html::CssLoad& load : html::cssLoads(css, meter)) {
        const bool outside = load.kind == html::CssLoad::Kind::Import ||
                             std::any_of(load.addresses.begin(), load.addresses.end(), [](const std::string& address) {
                                 return !text::trimBlanks(address).empty() && !html::isFragmentAddress(address);
                             });
        if (outside) {
            return quotedExcerpt(css.substr(load.begin, load.end - load.begin));
        }
    }
    return {};
}

// Where the document type declaration stands, when it names an outside
// definition (a PUBLIC or SYSTEM identifier), so that a copy can go without.
struct OutsideDefinition {
    std::string name;
    std::size_t begin = 0;
    std::size_t end = 0;
    // Where its internal subset starts, at the "["; npos when it has none.
    std::size_t subsetBegin = std::string::npos;
};

// The document with its document type declaration naming no outside
// definition: the declaration goes, or keeps its name and internal subset.
std::string withoutOutsideDefinition(std::string_view document, const OutsideDefinition& doctype) {
    std::string copy(document.substr(0, doctype.begin));
    if (doctype.subsetBegin != std::string::npos) {
        // Only blanks stand between the subset's "]" and the closing ">".
        const std::size_t close = document.rfind(']', doctype.end);
        copy += "<!DOCTYPE " + doctype.name + " ";
        copy += document.substr(doctype.subsetBegin, close + 1 - doctype.subsetBegin);
        copy += ">";
    }
    copy += document.substr(doctype.end);
    return copy;
}

// Whether the address is a data: address of a PNG, JPEG or GIF picture,
// which an image element draws from the address itself: the picture
// stays self-contained. A data: SVG document, which could hold what this
// reading refuses, is not one.
bool isDataPicture(std::string_view address) {
    const std::string lower = html::toLowerAscii(text::trimBlanks(address).substr(0, 32));
    for (const std::string_view type : {"image/png", "image/jpeg", "image/gif"}) {
        const std::string prefix = "data:" + std::string(type);
        if (lower.starts_with(prefix) && lower.size() > prefix.size() &&
            (lower[prefix.size()] == ';' || lower[prefix.size()] == ',')) {
            return true;
        }
    }
    return false;
}

// A change to the document's text: the bytes from `begin` to `end` become
// `text`.
struct TextEdit {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

std::string withEdits(std::string_view document, const std::vector<TextEdit>& edits) {
    std::string out;
    std::size_t copied = 0;
    for (const TextEdit& edit : edits) {
        out.append(document.substr(copied, edit.begin - copied));
        out += edit.text;
        copied = edit.end;
    }
    out.append(document.substr(copied));
    return out;
}

bool isXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether an attribute of an `a` element makes it a link: its reference,
// the XLink attributes that describe the link, and the frame it opens in.
bool isLinkAttribute(std::string_view qualified) {
    const std::string_view local = localName(qualified);
    return namespaceOf(qualified) == kXlinkNamespace || equalsIgnoreCase(local, "href") ||
           (namespaceOf(qualified).empty() && local == "target");
}

// The start or end tag of an element written with the name `g` in its
// place (its prefix kept), and in a start tag without the attributes whose
// `drop` is true: `attributes` are those the reader reported, in the order
// they stand in the tag, namespace declarations left out. The tag is
// well-formed: the reader has read it.
std::string asGroupTag(std::string_view tag, const std::vector<bool>& drop) {
    std::size_t at = tag.starts_with("</") ? 2 : 1;
    const std::size_t nameEnd = tag.find_first_of(" \t\r\n/>", at);
    const std::string_view name = tag.substr(at, nameEnd - at);
    const std::size_t colon = name.find(':');
    std::string out(tag.substr(0, at));
    if (colon != std::string_view::npos) {
        out += name.substr(0, colon + 1);
    }
    out += 'g';
    std::size_t attribute = 0;
    at = nameEnd;
    while (at < tag.size()) {
        const std::size_t start = at;
        while (at < tag.size() && isXmlBlank(tag[at])) {
            ++at;
        }
        if (at >= tag.size() || tag[at] == '/' || tag[at] == '>') {
            out += tag.substr(start);
            break;
        }
        const std::size_t nameBegin = at;
        while (tag[at] != '=' && !isXmlBlank(tag[at])) {
            ++at;
        }
        const std::string_view attributeName = tag.substr(nameBegin, at - nameBegin);
        const std::size_t quote = tag.find_first_of("\"'", at);
        at = tag.find(tag[quote], quote + 1) + 1;
        const bool declaration = attributeName == "xmlns" || attributeName.starts_with("xmlns:");
        const bool dropped = !declaration && attribute < drop.size() && drop[attribute];
        if (!declaration) {
            ++attribute;
        }
        if (!dropped) {
            out += tag.substr(start, at - start);
        }
    }
    return out;
}

// One reading of a document. When its document type names an outside
// definition, the reading stops at the root element, having found where the
// declaration stands: the copy without it is what is judged.
class SvgPass {
public:
    struct Verdict {
        bool isSvg = false;
        std::string refusal;
        std::optional<OutsideDefinition> outsideDefinition;
        // The start and end tags of its links, each made a group's.
        std::vector<TextEdit> unlinking;
    };

    explicit SvgPass(WorkMeter* meter) : mMeter(meter) {}

    Verdict read(std::string_view document) {
        const std::unique_ptr<XML_ParserStruct, ExpatDeleter> parser(
            XML_ParserCreateNS("UTF-8", kNamespaceSeparator));
        if (parser == nullptr || document.size() > static_cast<std::size_t>(INT_MAX)) {
            return {};
        }
        mParser = parser.get();
        mDocument = document;
        XML_SetUserData(mParser, this);
        XML_SetXmlDeclHandler(mParser, &SvgPass::onXmlDeclaration);
        XML_SetCommentHandler(mParser, &SvgPass::onComment);
        XML_SetDoctypeDeclHandler(mParser, &SvgPass::onDoctypeStart, &SvgPass::onDoctypeEnd);
        XML_SetElementHandler(mParser, &SvgPass::onStart, &SvgPass::onEnd);
        XML_SetCharacterDataHandler(mParser, &SvgPass::onCharacters);
        XML_SetProcessingInstructionHandler(mParser, &SvgPass::onInstruction);
        XML_SetEntityDeclHandler(mParser, &SvgPass::onEntityDeclaration);
        XML_SetNotStandaloneHandler(mParser, &SvgPass::onNotStandalone);
        XML_SetSkippedEntityHandler(mParser, &SvgPass::onSkippedEntity);
        XML_SetParamEntityParsing(mParser, XML_PARAM_ENTITY_PARSING_NEVER);
        const bool parsed = XML_Parse(mParser, document.data(), static_cast<int>(document.size()), XML_TRUE) ==
                            XML_STATUS_OK;
        // A refusal or an outside definition stops the reader; what it found
        // is the answer.
        if (!mRefusal.empty() || mStoppedAtRoot) {
            return {mRootIsSvg, mRefusal, mStoppedAtRoot ? mOutsideDefinition : std::nullopt, {}};
        }
        return {parsed && mRootIsSvg, {}, std::nullopt, std::move(mUnlinking)};
    }

private:
    static SvgPass& self(void* data) { return *static_cast<SvgPass*>(data); }

    void refuse(std::string reason) {
        if (mRefusal.empty()) {
            mRefusal = std::move(reason);
        }
        XML_StopParser(mParser, XML_FALSE);
    }

    // Where the event being reported ends in the document.
    std::size_t eventEnd() const {
        return static_cast<std::size_t>(XML_GetCurrentByteIndex(mParser)) +
               static_cast<std::size_t>(XML_GetCurrentByteCount(mParser));
    }

    void xmlDeclaration(const XML_Char* version, const XML_Char* encoding) {
        mPrologEnd = eventEnd();
        // Expat reads every document as XML 1.0 in UTF-8; e-books take no
        // other, and a reading system would read a document that says
        // otherwise differently from the reading judged here.
        if (version != nullptr && std::string_view(version) != "1.0") {
            refuse("is XML " + std::string(version) + ", where e-books take XML 1.0");
        } else if (encoding != nullptr && !equalsIgnoreCase(encoding, "UTF-8")) {
            refuse("declares the encoding " + std::string(encoding) + ", where e-books take UTF-8");
        }
    }

    void doctypeStart(const XML_Char* name, const XML_Char* systemId, const XML_Char* publicId, bool hasSubset) {
        if (systemId == nullptr && publicId == nullptr) {
            return;
        }
        OutsideDefinition& doctype = mOutsideDefinition.emplace();
        doctype.name = name;
        // Only blanks stand between what came before and the declaration.
        doctype.begin = mDocument.find('<', mPrologEnd);
        if (hasSubset) {
            // The reader reports the start at the subset's "[".
            doctype.subsetBegin = static_cast<std::size_t>(XML_GetCurrentByteIndex(mParser));
        }
    }

    void doctypeEnd() {
        if (mOutsideDefinition) {
            mOutsideDefinition->end = eventEnd();
        }
    }

    void start(std::string_view name, const XML_Char** attributes) {
        const std::string_view local = localName(name);
        if (mDepth++ == 0) {
            mRootIsSvg = local == "svg" && namespaceOf(name) == kSvgNamespace;
            if (!mRootIsSvg || mOutsideDefinition) {
                mStoppedAtRoot = mRootIsSvg;
                XML_StopParser(mParser, XML_FALSE);
                return;
            }
            // The reader reads no declaration after a parameter entity it
            // does not have; a reading system might, and find entities or
            // attributes the judgement never saw.
            if (mNotStandalone) {
                refuse("refers to parameter entities in its DOCTYPE");
                return;
            }
        }
        for (const std::string_view refused : kRefusedElements) {
            if (equalsIgnoreCase(local, refused)) {
                refuse("holds a " + std::string(local) + " element");
                return;
            }
        }
        if (namespaceOf(name) == kSvgNamespace && !isSvg11Element(local)) {
            refuse("holds a " + std::string(local) + " element, which SVG 1.1, the SVG of e-books, does not have");
            return;
        }
        // A style element holds text alone (comments and CDATA sections
        // but split it); e-books take nothing else in it.
        if (mStyleDepth != 0) {
            refuse("holds a " + std::string(local) + " element inside a style element, where e-books take only text");
            return;
        }
        if (local == "style") {
            mStyleDepth = mDepth;
        }
        mLinks.push_back(false);
        if (local == "a" && namespaceOf(name) == kSvgNamespace) {
            unlink(attributes);
        }
        const bool animates = local == "set" || local.starts_with("animate");
        for (const XML_Char** pair = attributes; *pair != nullptr; pair += 2) {
            const std::string_view attribute = localName(pair[0]);
            const std::string_view value = pair[1];
            if (attribute.size() > 2 && equalsIgnoreCase(attribute.substr(0, 2), "on")) {
                refuse("has an event handler (" + std::string(attribute) + ")");
                return;
            }
            if (equalsIgnoreCase(attribute, "href") || equalsIgnoreCase(attribute, "src")) {
                const bool drawsItsOwnPicture =
                    local == "image" && namespaceOf(name) == kSvgNamespace && isDataPicture(value);
                if (!html::isFragmentAddress(value) && !drawsItsOwnPicture) {
                    refuse("refers to " + quotedExcerpt(value) + " outside itself");
                    return;
                }
            }
            // A base address would lead its fragments elsewhere.
            if (attribute == "base" && namespaceOf(pair[0]) == kXmlNamespace) {
                refuse("sets a base address (xml:base) for its references");
                return;
            }
            // An animation may set a reference that the document does not hold.
            if (animates && equalsIgnoreCase(attribute, "attributeName") &&
                html::toLowerAscii(value).find("href") != std::string::npos) {
                refuse("animates a reference");
                return;
            }
            if (const std::string outside = outsideLoadInStyle(value, mMeter); !outside.empty()) {
                refuse("refers to " + outside + " outside itself");
                return;
            }
        }
    }

    // A link's start tag made a group's, when it links anywhere.
    void unlink(const XML_Char** attributes) {
        std::vector<bool> drop;
        bool links = false;
        for (const XML_Char** pair = attributes; *pair != nullptr; pair += 2) {
            drop.push_back(isLinkAttribute(pair[0]));
            links = links || (drop.back() && equalsIgnoreCase(localName(pair[0]), "href"));
        }
        if (!links) {
            return;
        }
        const auto begin = static_cast<std::size_t>(XML_GetCurrentByteIndex(mParser));
        const std::size_t end = eventEnd();
        mUnlinking.push_back({begin, end, asGroupTag(mDocument.substr(begin, end - begin), drop)});
        mLinks.back() = true;
    }

    // A style element is judged once, on all its text, when it ends.
    void end() {
        // An element written empty has no end tag of its own.
        if (!mLinks.empty() && mLinks.back() && XML_GetCurrentByteCount(mParser) > 0) {
            const auto begin = static_cast<std::size_t>(XML_GetCurrentByteIndex(mParser));
            const std::size_t end = eventEnd();
            mUnlinking.push_back({begin, end, asGroupTag(mDocument.substr(begin, end - begin), {})});
        }
        if (!mLinks.empty()) {
            mLinks.pop_back();
        }
        if (mStyleDepth == mDepth) {
            if (const std::string outside = outsideLoadInStyle(mStyleText, mMeter); !outside.empty()) {
                refuse("loads " + outside + " from its styles");
            }
            mStyleDepth = 0;
            mStyleText.clear();
        }
        --mDepth;
    }

    void characters(std::string_view text) {
        if (mStyleDepth != 0) {
            mStyleText += text;
        }
    }

    static void XMLCALL onXmlDeclaration(void* data, const XML_Char* version, const XML_Char* encoding,
                                         int /*standalone*/) {
        self(data).xmlDeclaration(version, encoding);
    }
    static void XMLCALL onComment(void* data, const XML_Char* /*text*/) {
        SvgPass& pass = self(data);
        if (pass.mDepth == 0) {
            pass.mPrologEnd = pass.eventEnd();
        }
    }
    static void XMLCALL onDoctypeStart(void* data, const XML_Char* name, const XML_Char* systemId,
                                       const XML_Char* publicId, int hasSubset) {
        self(data).doctypeStart(name, systemId, publicId, hasSubset != 0);
    }
    static void XMLCALL onDoctypeEnd(void* data) { self(data).doctypeEnd(); }
    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        self(data).start(name, attributes);
    }
    static void XMLCALL onEnd(void* data, const XML_Char* /*name*/) { self(data).end(); }
    static void XMLCALL onCharacters(void* data, const XML_Char* text, int length) {
        self(data).characters(std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void XMLCALL onInstruction(void* data, const XML_Char* target, const XML_Char* /*content*/) {
        SvgPass& pass = self(data);
        if (pass.mDepth == 0) {
            pass.mPrologEnd = pass.eventEnd();
        }
        if (equalsIgnoreCase(target, "xml-stylesheet")) {
            pass.refuse("names a style sheet to load");
        }
    }
    static void XMLCALL onEntityDeclaration(void* data, const XML_Char* /*name*/, int /*isParameter*/,
                                            const XML_Char* /*value*/, int /*length*/, const XML_Char* /*base*/,
                                            const XML_Char* /*systemId*/, const XML_Char* /*publicId*/,
                                            const XML_Char* /*notation*/) {
        self(data).refuse("declares entities");
    }
    static int XMLCALL onNotStandalone(void* data) {
        self(data).mNotStandalone = true;
        return XML_STATUS_OK;
    }
    static void XMLCALL onSkippedEntity(void* data, const XML_Char* name, int /*isParameter*/) {
        self(data).refuse("refers to the entity " + std::string(name) + ", which it does not declare");
    }

    WorkMeter* mMeter;
    XML_Parser mParser = nullptr;
    std::string_view mDocument;
    // Where the last comment or instruction before the root element ends.
    std::size_t mPrologEnd = 0;
    std::optional<OutsideDefinition> mOutsideDefinition;
    bool mStoppedAtRoot = false;
    // The document type refers to definitions the reader did not read: an
    // outside one, or a parameter entity.
    bool mNotStandalone = false;
    int mDepth = 0;
    bool mRootIsSvg = false;
    // The depth of the style element open at the reader's place (0: none),
    // and its text so far.
    int mStyleDepth = 0;
    std::string mStyleText;
    std::string mRefusal;
    // For each element open at the reader's place, whether it is a link
    // made a group; and the changes that make them so.
    std::vector<bool> mLinks;
    std::vector<TextEdit> mUnlinking;
};

} // namespace

bool startsLikeSvg(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF")) {
        start.remove_prefix(3);
    }
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && start[first] == '<';
}

SvgReading readSvgPicture(std::string document, WorkMeter* meter) {
    SvgPass::Verdict verdict = SvgPass(meter).read(document);
    SvgReading reading;
    if (verdict.outsideDefinition) {
        document = withoutOutsideDefinition(document, *verdict.outsideDefinition);
        reading.droppedOutsideDefinition = true;
        verdict = SvgPass(meter).read(document);
    }
    if (verdict.refusal.empty() && !verdict.unlinking.empty()) {
        document = withEdits(document, verdict.unlinking);
        reading.unlinked = true;
        verdict = SvgPass(meter).read(document);
    }
    reading.isSvg = verdict.isSvg;
    reading.refusal = std::move(verdict.refusal);
    if (reading.isCarried()) {
        reading.carried = std::move(document);
    } else {
        reading.droppedOutsideDefinition = false;
        reading.unlinked = false;
    }
    return reading;
}

} // namespace vellumry
