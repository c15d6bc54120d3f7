/*
 * Writes HTML pages as text into one growing buffer, with the first lines, the space entity and
 * the image folder taken from a table by export target. The export type, page language and
 * direction must be set before startHtml(), which empties the buffer and writes them out; head and
 * body lines then follow in the order of the calls. Elements wanted as text are put together in
 * one shared scratch buffer and returned as copies. The script policy names scripts by hashes of
 * their exact text, so a script changed after hashing no longer runs.
 */
#include "common/writer/ALCBaseWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Sha256.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/VideoPlayerHosts.h"

#include <array>

namespace {

// What differs between the export targets.
struct ExportSettings {
    ALCExportType::Value type;
    std::array<std::string_view, 2> firstLines; // an empty second line is not written
    // XHTML without a DTD knows no `&nbsp;`, so the e-book row uses the numeric reference.
    std::string_view nbsp;
    // Only the starting value: setStylesInHead() can change it for a writer.
    bool stylesInHead;
    std::string_view illustrationsFolder;
};

// E-book documents are XHTML: an XML declaration and the html element (see
// epubHtmlStart) in the XHTML namespace.
constexpr ExportSettings kExportSettings[] = {
    {ALCExportType::APP, {"<html>", ""}, "&nbsp;", true, "illustrations"},
    {ALCExportType::EPUB, {R"(<?xml version="1.0" encoding="UTF-8"?>)", ""}, "&#160;", false, "../Images"},
    {ALCExportType::HTML, {"<!DOCTYPE html>", "<html>"}, "&nbsp;", false, "images"},
};

const ExportSettings& settingsOf(ALCExportType type) {
    for (const ExportSettings& settings : kExportSettings) {
        if (settings.type == type) {
            return settings;
        }
    }
    // A type without a row gets the application's settings, so the result always refers to a row
    // of the table.
    return kExportSettings[0];
}

// `<div class="c"` and, for a non-blank id, ` id="i"`; the tag stays open.
void appendDivStart(std::string& out, std::string_view className, std::string_view id) {
    out += "<div class=\"";
    vellumry::html::appendAttributeValue(out, className);
    out += '"';
    // An empty id is not valid HTML, so the attribute is left out altogether.
    if (ALCStringUtils::isNotBlank(id)) {
        out += " id=\"";
        vellumry::html::appendAttributeValue(out, id);
        out += '"';
    }
}

// The one element that carries the policy of every page.
std::string contentSecurityPolicyMeta(std::string_view policy = ALCBaseWriter::contentSecurityPolicy()) {
    std::string line = R"(<meta http-equiv="Content-Security-Policy" content=")";
    // The policy goes in unescaped, so it must not hold a double quote. The single quotes around
    // its keywords and hashes do no harm in this attribute.
    line += policy;
    line += "\" />";
    return line;
}

} // namespace

ALCBaseWriter::ALCBaseWriter(ALCExportType exportType) {
    // Also fills the non-breaking space, which has no initial value of its own.
    setExportType(exportType);
}

void ALCBaseWriter::addLine(std::string& builder, std::string_view text) {
    builder += text;
    builder += NEWLINE;
}

void ALCBaseWriter::addLines(std::string& builder, std::span<const std::string_view> lines) {
    for (const std::string_view line : lines) {
        addLine(builder, line);
    }
}

std::string& ALCBaseWriter::getStringBuilder() {
    // Views into this buffer from an earlier call lose their text here, so none may be passed to
    // div(), startDiv() or span(), which empty it before they read their arguments.
    mStringBuilder.clear();
    return mStringBuilder;
}

void ALCBaseWriter::startHtml() {
    mHtml.clear();
    mAudioClipFilenames.clear();
    for (const std::string_view line : settingsOf(mExportType).firstLines) {
        if (!line.empty()) {
            addLine(line);
        }
    }
    if (isEpub()) {
        // The namespace of the e-book's own attributes, and the page's
        // language and direction, which reading systems go by.
        std::string html = R"(<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops" )";
        // Gives `xml:lang="en" lang="en"`: the first attribute brings the space that parts the
        // two, while the direction below brings its own in front.
        for (const std::string_view name : {"xml:lang", "lang"}) {
            html.append(name).append("=\"");
            vellumry::html::appendAttributeValue(html, mPageLanguage);
            html += name == "lang" ? "\"" : "\" ";
        }
        if (!mPageDirection.empty()) {
            html += " dir=\"";
            vellumry::html::appendAttributeValue(html, mPageDirection);
            html += '"';
        }
        html += '>';
        addLine(html);
    }
}

void ALCBaseWriter::addMetaTurnOffZoom() {
    addLine(R"(<meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1.0, user-scalable=0" />)");
}

std::string ALCBaseWriter::scriptHash(std::string_view text) {
    return "sha256-" + vellumry::sha256::base64Digest(text);
}

std::string_view ALCBaseWriter::scriptElementText(std::string_view element) {
    // The first '>' is taken as the end of the start tag, so no attribute value may hold one. For
    // `<script>go()</script>` start is 7 and end is 12, which gives the 4 characters from 8 on.
    // Without either mark the result is empty.
    const std::size_t start = element.find('>');
    const std::size_t end = element.rfind("</script>");
    if (start == std::string_view::npos || end == std::string_view::npos || end <= start) {
        return {};
    }
    return element.substr(start + 1, end - start - 1);
}

const std::string& ALCBaseWriter::contentSecurityPolicy() {
    // Built on the first call and kept, so the reference stays valid and can serve as the default
    // policy elsewhere.
    static const std::string policy = contentSecurityPolicy(ScriptSources{});
    return policy;
}

std::string ALCBaseWriter::contentSecurityPolicy(const ScriptSources& sources) {
    std::string scripts;
    // Each source brings its own leading space, so the list can follow "script-src" directly.
    // Hashes come bare and need quotes; the keywords below already have theirs.
    const auto addSource = [&scripts](std::string_view source, bool quoted) {
        scripts += ' ';
        if (quoted) {
            scripts += '\'';
        }
        scripts += source;
        if (quoted) {
            scripts += '\'';
        }
    };
    if (sources.scriptFiles) {
        addSource("'self'", false);
    }
    // By themselves hashes match script elements only. Browsers apply them to handler attributes
    // just when this keyword is present.
    if (!sources.handlerHashes.empty()) {
        addSource("'unsafe-hashes'", false);
    }
    for (const std::vector<std::string>* hashes : {&sources.scriptHashes, &sources.handlerHashes}) {
        for (const std::string& hash : *hashes) {
            addSource(hash, true);
        }
    }
    // 'none' has a meaning only when it stands alone, so it is written only if no source was
    // added.
    if (scripts.empty()) {
        scripts = " 'none'";
    }
    std::string text = "default-src 'self'; script-src" + scripts +
                       "; style-src 'self' 'unsafe-inline'; img-src 'self' data:; font-src 'self' data:; frame-src";
    // The hosts complete the frame-src directive left open above, so nothing may come between that
    // text and this loop.
    for (const std::string_view host : vellumry::html::kVideoPlayerHosts) {
        text += " https://";
        text += host;
    }
    // Browsers do not fall back to default-src for form-action, so it has to be named.
    text += "; object-src 'none'; form-action 'none'";
    return text;
}

void ALCBaseWriter::startHeadWithPolicy() {
    // The charset must stand within the first 1024 bytes of the page, and a policy with many
    // hashes can be long, so it comes second. A policy in a meta element governs only what follows
    // it, so styles and scripts are to be added after this call.
    startHead();
    addMetaCharsetUtf8();
    addMetaContentSecurityPolicy();
}

void ALCBaseWriter::startHeadWithPolicy(std::string_view policy) {
    startHead();
    addMetaCharsetUtf8();
    addLine(contentSecurityPolicyMeta(policy));
}

void ALCBaseWriter::addMetaContentSecurityPolicy() {
    addLine(contentSecurityPolicyMeta());
}

void ALCBaseWriter::insertContentSecurityPolicy(std::string& html, std::string_view policy) {
    constexpr std::string_view kHeadStart = "<head";
    // A match inside a longer name such as "<header>" is passed over and the search goes on behind
    // it. The first real head tag ends the search, even when its '>' is missing and nothing is
    // inserted.
    for (std::size_t at = html.find(kHeadStart); at != std::string::npos; at = html.find(kHeadStart, at + 1)) {
        const std::size_t nameEnd = at + kHeadStart.size();
        // "<head>" or "<head ...>", not "<header>".
        if (nameEnd < html.size() && std::string_view(">/ \t\n\r\f").find(html[nameEnd]) != std::string_view::npos) {
            const std::size_t tagEnd = html.find('>', nameEnd);
            if (tagEnd != std::string::npos) {
                // Directly behind the tag, the policy comes before whatever else the head holds.
                html.insert(tagEnd + 1, contentSecurityPolicyMeta(policy) + std::string(NEWLINE));
            }
            return;
        }
    }
}

void ALCBaseWriter::startBody(std::string_view className) {
    std::string line = "<body class=\"";
    vellumry::html::appendAttributeValue(line, className);
    line += "\">";
    addLine(line);
}

std::string ALCBaseWriter::div(std::string_view className, std::string_view id, std::string_view content) {
    std::string& builder = getStringBuilder();
    builder += NEWLINE;
    appendDivStart(builder, className, id);
    builder += '>';
    // Goes in as markup, unescaped, unlike the class and id.
    builder += content;
    builder += "</div>";
    mPreviousDivStyle = className;
    // Returned as a copy, so the next use of the scratch buffer leaves it intact.
    return builder;
}

std::string ALCBaseWriter::startDiv(std::string_view className, std::string_view id) {
    std::string& builder = getStringBuilder();
    appendDivStart(builder, className, id);
    builder += '>';
    mPreviousDivStyle = className;
    return builder;
}

// Works on the caller's builder without emptying the scratch buffer, so that buffer may itself be
// the one appended to. It writes no id, but records the class like the other forms.
void ALCBaseWriter::startDiv(std::string& builder, std::string_view className) {
    builder += NEWLINE;
    appendDivStart(builder, className, {});
    builder += '>';
    mPreviousDivStyle = className;
}

std::string ALCBaseWriter::span(std::string_view className, std::string_view text) {
    std::string& builder = getStringBuilder();
    addSpan(builder, className, text);
    return builder;
}

void ALCBaseWriter::addSpan(std::string& builder, std::string_view className, std::string_view text) {
    builder += "<span class=\"";
    vellumry::html::appendAttributeValue(builder, className);
    builder += "\">";
    builder += text;
    builder += "</span>";
}

void ALCBaseWriter::setExportType(ALCExportType exportType) {
    const ExportSettings& settings = settingsOf(exportType);
    mExportType = exportType;
    mNbsp = settings.nbsp;
    // Overrides an earlier setStylesInHead(), so a differing choice must be made after the export
    // type is set.
    mStylesInHead = settings.stylesInHead;
}

std::string_view ALCBaseWriter::getIllustrationsFolderName() const {
    // Looked up on each call, so it follows a change of export type. The view points into the
    // constant table and stays valid.
    return settingsOf(mExportType).illustrationsFolder;
}

vellumry::Regex ALCBaseWriter::createPattern(std::string_view expression) const {
    // The flag is fixed when the expression is compiled: a pattern made earlier keeps its word
    // boundaries after setExportType().
    return isApp() ? vellumry::Regex(expression) : vellumry::Regex(expression, vellumry::RegexFlag::UnicodeWords);
}
