#pragma once

#include "common/utils/Regex.h"
#include "common/writer/ALCExportType.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALCFonts;

// Base of every page writer: builds one HTML page line by line for its export
// target, with the page frame, div and span elements, markdown links and
// font-face rules. Lines end with a line feed. Contents are inserted as they
// are given (the edition's texts keep their markup); attribute values that
// the writer quotes are escaped.
class ALCBaseWriter {
public:
    static constexpr std::string_view NEWLINE = "\n";
    // U+200F RIGHT-TO-LEFT MARK as a character reference.
    static constexpr std::string_view RTL_MARKER = "&#x200f;";

    ALCBaseWriter() : ALCBaseWriter(ALCExportType::APP) {}
    explicit ALCBaseWriter(ALCExportType exportType);
    virtual ~ALCBaseWriter() = default;
    ALCBaseWriter(const ALCBaseWriter&) = delete;
    ALCBaseWriter& operator=(const ALCBaseWriter&) = delete;

    // --- Lines and builders ----------------------------------------------------
    void addLine(std::string_view text) { addLine(mHtml, text); }
    static void addLine(std::string& builder, std::string_view text);
    // Each line through addLine.
    static void addLines(std::string& builder, std::span<const std::string_view> lines);
    const std::string& getHtml() const { return mHtml; }
    // Hands the page over; the writer's buffer is left empty.
    std::string takeHtml() { return std::exchange(mHtml, std::string()); }
    // The page being written, for subclasses that append to it directly.
    std::string& getHtmlStringBuilder() { return mHtml; }
    // The writer's one scratch builder, emptied: what its last user left in
    // it is gone.
    std::string& getStringBuilder();

    // --- Page frame: one line each ----------------------------------------------
    // Starts a new page: drops the previous page and its audio clips, then
    // writes the first lines of the export type.
    void startHtml();
    void endHtml() { addLine("</html>"); }
    void startHead() { addLine("<head>"); }
    void endHead() { addLine("</head>"); }
    void addMetaCharsetUtf8() { addLine(R"(<meta charset="utf-8" />)"); }
    void addMetaTurnOffZoom();
    // What a page's policy lets run: the page's own inline scripts and
    // handler attributes, each named by the hash of its exact text, and for
    // an exported web site the script files beside its pages. Nothing else
    // runs: no other inline script, handler or "javascript:" address.
    struct ScriptSources {
        std::vector<std::string> scriptHashes;
        std::vector<std::string> handlerHashes;
        bool scriptFiles = false;

        // The text between "<script>" and "</script>", exactly.
        void addScript(std::string_view text) { scriptHashes.push_back(scriptHash(text)); }
        // A whole script element as the writer wrote it.
        void addScriptElement(std::string_view element) { addScript(scriptElementText(element)); }
        // The value of an "onclick" or other handler attribute, unescaped.
        void addHandler(std::string_view text) { handlerHashes.push_back(scriptHash(text)); }
    };
    // "sha256-" and the base64 of the SHA-256 of the text: how a policy
    // names one inline script.
    static std::string scriptHash(std::string_view text);
    // The text of a script element the writer wrote: what lies between the
    // end of its start tag and its "</script>".
    static std::string_view scriptElementText(std::string_view element);

    // How every page's head starts: "<head>", the charset line, and the
    // Content-Security-Policy below, so that each page carries the policy
    // exactly once.
    void startHeadWithPolicy();
    // The same with a policy of the page's own, such as one from
    // contentSecurityPolicy(sources).
    void startHeadWithPolicy(std::string_view policy);
    // Puts the policy first into the head of a page the edition wrote
    // itself, right after its head start tag; a text without a head element
    // is left as it is.
    static void insertContentSecurityPolicy(std::string& html, std::string_view policy = contentSecurityPolicy());
    // The policy that lets a page load only the edition's own files (its
    // folder, the page's origin), run no script, and show in frames only the
    // players of embedded videos.
    static const std::string& contentSecurityPolicy();
    // The same policy letting the page run the scripts given, and nothing
    // else: markup that slips into the page can run nothing.
    static std::string contentSecurityPolicy(const ScriptSources& sources);
    void startStyle() { addLine(R"(<style type="text/css">)"); }
    void endStyle() { addLine("</style>"); }
    void startBody() { addLine("<body>"); }
    void startBody(std::string_view className);
    void endBody() { addLine("</body>"); }

    // --- Elements as text (the page is not touched) -----------------------------
    // A line feed, then the div; the id attribute only for a non-blank id.
    // Remembers the class as the previous div style.
    [[nodiscard]] std::string div(std::string_view className, std::string_view id, std::string_view content);
    [[nodiscard]] std::string div(std::string_view className, std::string_view content) {
        return div(className, {}, content);
    }
    // The start tag alone, with no line feed before it.
    [[nodiscard]] std::string startDiv(std::string_view className, std::string_view id);
    [[nodiscard]] std::string startDiv(std::string_view className) { return startDiv(className, {}); }
    // Appends a line feed and the start tag to the builder.
    void startDiv(std::string& builder, std::string_view className);
    [[nodiscard]] static std::string endDiv() { return "</div>"; }
    static void endDiv(std::string& builder) { builder += "</div>"; }
    [[nodiscard]] std::string span(std::string_view className, std::string_view text);
    static void addSpan(std::string& builder, std::string_view className, std::string_view text);

    // --- Export type and its settings --------------------------------------------
    ALCExportType getExportType() const { return mExportType; }
    // Also sets the non-breaking space and whether styles go into the head.
    void setExportType(ALCExportType exportType);
    bool isApp() const { return mExportType == ALCExportType::APP; }
    bool isEpub() const { return mExportType == ALCExportType::EPUB; }
    // The language (a BCP 47 tag) and text direction ("ltr", "rtl") that an
    // e-book page declares on its html element; "en" and none until set.
    void setPageLanguage(std::string_view tag, std::string_view direction) {
        mPageLanguage = tag;
        mPageDirection = direction;
    }
    bool isIncludeStylesInHead() const { return mStylesInHead; }
    void setStylesInHead(bool stylesInHead) { mStylesInHead = stylesInHead; }
    const std::string& getFontDir() const { return mFontDir; }
    void setFontDir(std::string_view fontDir) { mFontDir = fontDir; }
    std::string_view getIllustrationsFolderName() const;
    // Compiled with Unicode word boundaries for e-books and web pages, with
    // no flags for the application's pages.
    vellumry::Regex createPattern(std::string_view expression) const;

    // --- Markdown links, audio clips, font faces ---------------------------------
    // Every "[text](target)" and "![text](target)" of the text becomes HTML:
    // an audio clip, an image block, a web, e-mail or telephone link, what
    // getLinkHtmlFromMarkdownLink gives, or a plain link. A target whose
    // scheme is not http, https, mailto or tel, or a path that leads out of
    // the edition's folder ("../x", "/x"), stays text unless the hook answers
    // for it. Text outside links is copied unchanged.
    std::string processMarkdownLinks(std::string_view text, std::string_view classPrefix);
    // The compiled markdown pattern, made on first use for the export type of
    // that moment and kept.
    const vellumry::Regex& getMarkdownLinkPattern();

    static bool isWebLink(std::string_view target);
    static bool isEmailLink(std::string_view target);
    static bool isTelephoneNumberLink(std::string_view target);
    // Not a web address, and an "mp3", "ogg" or "wav" file.
    static bool isLocalAudioFile(std::string_view target);

    // Names of the audio clips that the current page links to (pages other
    // than the application's), in the order of their links. The page refers
    // to each as "audio/" and the name.
    std::vector<std::string>& getAudioClipFilenames() { return mAudioClipFilenames; }
    const std::vector<std::string>& getAudioClipFilenames() const { return mAudioClipFilenames; }
    bool hasAudioClipFilenames() const { return !mAudioClipFilenames.empty(); }

    // Appends a font-face rule for every font, then one empty line; nothing at
    // all when Quillmere renders the fonts.
    static void writeFontsToCss(const ALCFonts& fonts, std::string_view fontDir, bool quillmereLoaded,
                                std::string& builder);

protected:
    // The non-breaking space entity of the export type, for subclasses' text.
    const std::string& getNbsp() const { return mNbsp; }

    // The HTML of a link whose target is of no kind the base knows, or none
    // for the base's own handling.
    virtual std::optional<std::string> getLinkHtmlFromMarkdownLink(std::string_view linkText, std::string_view target);

    // The class of the div last opened or written.
    const std::string& getPreviousDivStyle() const { return mPreviousDivStyle; }
    void setPreviousDivStyle(std::string_view className) { mPreviousDivStyle = className; }

private:
    void addMetaContentSecurityPolicy();
    std::string markdownLinkHtml(std::string_view marker, std::string_view linkText, std::string_view target,
                                 std::string_view classPrefix, std::string_view source);
    // The address a link to the target is written with; none when the
    // target is no address that the page may hold.
    std::optional<std::string> linkAddress(std::string_view target) const;
    std::string audioClipHtml(std::string_view linkText, std::string_view target);

    std::string mHtml;
    std::string mStringBuilder;
    ALCExportType mExportType = ALCExportType::APP;
    std::string mFontDir;
    bool mStylesInHead = true;
    std::string mNbsp;
    std::string mPreviousDivStyle;
    std::string mPageLanguage = "en";
    std::string mPageDirection;
    std::optional<vellumry::Regex> mMarkdownLinkPattern;
    std::vector<std::string> mAudioClipFilenames;
};
