// Markdown links, audio clips and font-face rules of ALCBaseWriter.
#include "common/writer/ALCBaseWriter.h"

#include "common/config/ALCFileType.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyleDeclarations.h"
#include "common/config/style/CssTokens.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/HtmlTags.h"
#include "common/writer/LinkAddresses.h"
#include "common/writer/OutsideLinks.h"

#include <optional>

namespace {

// Fonts keep the format name "font-woff" (the edition's own value); the CSS
// format hint that browsers understand is "woff", and a source whose hint
// they do not know is skipped, so the font would never load.
std::string_view cssFontFormat(std::string_view format) {
    return format == "font-woff" ? std::string_view("woff") : format;
}

using vellumry::html::appendAttributeValue;

constexpr std::string_view kMarkdownLinkPattern = R"((!?)\[(.*?)\]\((.*?)\))";
constexpr std::string_view kAudioFolder = "audio/";
constexpr std::string_view kAppAudioLinkPrefix = "A-";
constexpr std::string_view kIllustrationsFolder = "illustrations/";
constexpr std::size_t kAudioIdDigits = 3;

// Links are made only to these schemes, or to targets without one.
constexpr std::string_view kLinkSchemes[] = {"http", "https", "mailto", "tel"};

// Declarations of a font that are no CSS of its font face.
constexpr std::string_view kFontOnlyProperties[] = {"font-language", "font-features"};

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && vellumry::text::equalsIgnoreAsciiCase(text.substr(0, prefix.size()), prefix);
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSchemeCharacter(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The scheme of the address the way a browser reads it: leading blanks and
// control characters are skipped and tabs and line breaks inside are ignored,
// so " java\tscript:" has the scheme "javascript".
// None for a relative address.
std::optional<std::string> schemeOf(std::string_view target) {
    std::size_t start = 0;
    while (start < target.size() && static_cast<unsigned char>(target[start]) <= 0x20) {
        ++start;
    }
    std::string scheme;
    for (std::size_t i = start; i < target.size(); ++i) {
        const char c = target[i];
        if (c == '\t' || c == '\n' || c == '\r') {
            continue;
        }
        if (c == ':') {
            return scheme.empty() ? std::nullopt : std::optional<std::string>(scheme);
        }
        if (!isSchemeCharacter(c) || (scheme.empty() && !isAsciiLetter(c))) {
            return std::nullopt;
        }
        scheme += c;
    }
    return std::nullopt;
}

// Targets that must not become links or pictures: addresses of schemes that
// run script or carry data ("javascript:"), and paths that lead out of the
// edition's folder ("../x.png", "/etc/x", "//host/x").
bool isRefusedTarget(std::string_view target) {
    const std::optional<std::string> scheme = schemeOf(target);
    if (!scheme) {
        return !vellumry::html::isAssetAddress(target);
    }
    for (const std::string_view allowed : kLinkSchemes) {
        if (vellumry::text::equalsIgnoreAsciiCase(*scheme, allowed)) {
            return false;
        }
    }
    return true;
}

// <a href="address" class="className">linkText</a>
std::string anchor(std::string_view address, std::string_view className, std::string_view linkText) {
    std::string html = "<a href=\"";
    appendAttributeValue(html, address);
    html += "\" class=\"";
    appendAttributeValue(html, className);
    html += "\">";
    html += linkText;
    html += "</a>";
    return html;
}

// <div class="{prefix}image-block"><img class="{prefix}image" src="source"/></div>
std::string imageBlock(std::string_view target, std::string_view classPrefix) {
    std::string html = "<div class=\"";
    appendAttributeValue(html, classPrefix);
    html += "image-block\"><img class=\"";
    appendAttributeValue(html, classPrefix);
    html += "image\" src=\"";
    if (target.find('/') == std::string_view::npos) {
        html += kIllustrationsFolder;
    }
    appendAttributeValue(html, target);
    html += "\"/></div>";
    return html;
}

// The position of the first line terminator at or after `from` (what "."
// of a pattern does not match: LF, VT, FF, CR, NEL, LS, PS), or the end.
std::size_t lineTerminatorAt(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\v' || c == '\f' || c == '\r') {
            return i;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\u0085") || rest.starts_with("\u2028") || rest.starts_with("\u2029")) {
            return i;
        }
    }
    return text.size();
}

} // namespace

std::string ALCBaseWriter::processMarkdownLinks(std::string_view text, std::string_view classPrefix) {
    // Most texts of a chapter hold no link at all: spare them the pattern.
    if (text.find('[') == std::string_view::npos) {
        return std::string(text);
    }
    // What the link pattern "(!?)\[(.*?)\]\((.*?)\)" matches, found in one pass
    // so that brackets that never close cost no rescanning: from a "[", the
    // first "](" and the first ")" after it on the same line, else no link
    // starts anywhere else on that line.
    std::string html;
    std::size_t copied = 0;
    std::size_t from = 0;
    std::size_t lineEnd = 0;
    while (true) {
        const std::size_t open = text.find('[', from);
        if (open == std::string_view::npos) {
            break;
        }
        if (open >= lineEnd) {
            lineEnd = lineTerminatorAt(text, open);
        }
        const std::string_view line = text.substr(0, lineEnd);
        const std::size_t middle = line.find("](", open + 1);
        const std::size_t close = middle == std::string_view::npos ? middle : line.find(')', middle + 2);
        if (close == std::string_view::npos) {
            if (lineEnd >= text.size()) {
                break;
            }
            from = lineEnd + 1;
            continue;
        }
        const std::size_t start = open > copied && text[open - 1] == '!' ? open - 1 : open;
        html.append(text.substr(copied, start - copied));
        html += markdownLinkHtml(text.substr(start, open - start), text.substr(open + 1, middle - open - 1),
                                 text.substr(middle + 2, close - middle - 2), classPrefix,
                                 text.substr(start, close + 1 - start));
        copied = close + 1;
        from = copied;
    }
    if (copied == 0) {
        return std::string(text);
    }
    html.append(text.substr(copied));
    return html;
}

std::string ALCBaseWriter::markdownLinkHtml(std::string_view marker, std::string_view linkText, std::string_view target,
                                            std::string_view classPrefix, std::string_view source) {
    if (isLocalAudioFile(target)) {
        return audioClipHtml(linkText, target);
    }
    const bool refused = isRefusedTarget(target);
    const std::optional<std::string> address = linkAddress(target);
    // A target that is no address at all (a web address without a valid
    // host) links nowhere: its text stays. A link is drawn by the program,
    // whatever the styles and fonts around it.
    const auto link = [&](std::string_view className) {
        return address ? vellumry::html::outsideLinkHtml(*address, className, linkText) : std::string(linkText);
    };
    if (!refused) {
        if (marker == "!" && ALCFileType::isImage(target)) {
            return imageBlock(target, classPrefix);
        }
        if (isWebLink(target)) {
            return link("web-link");
        }
        if (isEmailLink(target)) {
            return link("email-link");
        }
        if (isTelephoneNumberLink(target)) {
            return link("tel-link");
        }
    }
    if (std::optional<std::string> html = getLinkHtmlFromMarkdownLink(linkText, target)) {
        return std::move(*html);
    }
    return refused ? std::string(source) : link("link");
}

std::optional<std::string> ALCBaseWriter::linkAddress(std::string_view target) const {
    // The other pages keep the address as written, which the application's
    // own link handling reads. An e-book holds only valid addresses, made
    // from the characters the (escaped) target stands for.
    if (!isEpub()) {
        return std::string(target);
    }
    const std::optional<std::string> characters = vellumry::html::decodeCharacterReferences(target);
    return characters ? vellumry::html::validLinkAddress(*characters) : std::nullopt;
}

std::string ALCBaseWriter::audioClipHtml(std::string_view linkText, std::string_view target) {
    const std::string name = ALCStringUtils::filenameWithoutPath(target);
    if (isApp()) {
        // The application catches "A-" addresses and plays the clip itself.
        return anchor(std::string(kAppAudioLinkPrefix) + name, "audio-link", linkText);
    }
    mAudioClipFilenames.push_back(name);
    const std::string id =
        "audio" + ALCStringUtils::padWithInitialZeros(static_cast<int64_t>(mAudioClipFilenames.size()), kAudioIdDigits);
    std::string html = "<audio id=\"" + id + "\" src=\"";
    html += kAudioFolder;
    appendAttributeValue(html, name);
    html += "\" preload=\"auto\"></audio>";
    html += "<a href=\"#\" onClick=\"document.getElementById('" + id + "').play();\" class=\"audio-link\">";
    html += linkText;
    html += "</a>";
    return html;
}

std::optional<std::string> ALCBaseWriter::getLinkHtmlFromMarkdownLink(std::string_view /*linkText*/,
                                                                      std::string_view /*target*/) {
    return std::nullopt;
}

const vellumry::Regex& ALCBaseWriter::getMarkdownLinkPattern() {
    if (!mMarkdownLinkPattern) {
        mMarkdownLinkPattern = createPattern(kMarkdownLinkPattern);
    }
    return *mMarkdownLinkPattern;
}

bool ALCBaseWriter::isWebLink(std::string_view target) {
    return startsWithIgnoringCase(target, "http");
}

bool ALCBaseWriter::isEmailLink(std::string_view target) {
    return startsWithIgnoringCase(target, "mailto:");
}

bool ALCBaseWriter::isTelephoneNumberLink(std::string_view target) {
    return startsWithIgnoringCase(target, "tel:");
}

bool ALCBaseWriter::isLocalAudioFile(std::string_view target) {
    if (isWebLink(target)) {
        return false;
    }
    const std::string extension = ALCStringUtils::getFilenameExt(target);
    return vellumry::text::equalsIgnoreAsciiCase(extension, "mp3") ||
           vellumry::text::equalsIgnoreAsciiCase(extension, "ogg") ||
           vellumry::text::equalsIgnoreAsciiCase(extension, "wav");
}

void ALCBaseWriter::writeFontsToCss(const ALCFonts& fonts, std::string_view fontDir, bool quillmereLoaded,
                                    std::string& builder) {
    if (quillmereLoaded) {
        return;
    }
    for (const ALCFont& font : fonts) {
        if (!vellumry::css::isValue(font.getFamily()) || !vellumry::css::isUrlText(font.getFilename())) {
            vellumry::log::write("Font refused, its family or file name is no CSS text: " + font.getFilename());
            continue;
        }
        // The page loads fonts from the edition's own files only.
        if (!vellumry::html::isAssetAddress(font.getFilename())) {
            vellumry::log::write("Font refused, its file is not one of the edition's: " + font.getFilename());
            continue;
        }
        addLine(builder, "@font-face {");
        addLine(builder, "    font-family: " + font.getFamily() + ";");

        std::string source = "    src: url('";
        if (ALCStringUtils::isNotBlank(fontDir)) {
            source += fontDir;
            source += '/';
        }
        source += font.getFilename();
        source += "')";
        if (font.hasFormat()) {
            source += "  format('" + std::string(cssFontFormat(*font.getFormat())) + "')";
        }
        source += ';';
        addLine(builder, source);

        ALCStyleDeclarations declarations(font.getDeclarations());
        for (const std::string_view property : kFontOnlyProperties) {
            declarations.removeDeclaration(property);
        }
        const std::string css = declarations.getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE);
        if (ALCStringUtils::isNotBlank(css)) {
            addLine(builder, "    " + css);
        }
        addLine(builder, "}");
    }
    addLine(builder, "");
}
