// What only exported pages get: the style rules of an exported web site's
// toolbars, menus and buttons, and the rewriting of a chapter stored as an
// HTML page (image paths, its style sheets and scripts put into the page,
// the navigation toolbar, a picture at the top).
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/config/ALCFileInfo.h"
#include "common/config/ALCFileInfoList.h"
#include "common/config/ALCFileType.h"
#include "common/config/ALCTextDirection.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

namespace {

struct CssRule {
    std::string_view selector;
    std::vector<std::string_view> declarations;
};

// The selector menus' margins: 12 pixels on the side away from the other menu.
std::vector<std::string_view> selectorDeclarations(bool bookSelector, bool rtl) {
    const bool wideLeft = bookSelector != rtl;
    return {"-webkit-border-radius: 4px",
            "-moz-border-radius: 4px",
            "border-radius: 4px",
            "border: solid 1px #CCCCCC",
            "background: #F0F0F0",
            "padding: 2px",
            wideLeft ? "margin-left: 12px" : "margin-left: 2px",
            wideLeft ? "margin-right: 2px" : "margin-right: 12px",
            "text-decoration: none",
            "color: #808080",
            "font-weight: bold",
            "cursor: pointer"};
}

std::vector<CssRule> exportRules(bool topToolbar, bool rtl) {
    const std::vector<std::string_view> menu = {"position: absolute",
                                                "visibility: hidden",
                                                "overflow: auto",
                                                "border: 1px solid #D0D0D0",
                                                "background-color: #F9F9F9",
                                                "padding: 5px",
                                                "-moz-box-shadow: 2px 2px 5px 0px #e0e0e0",
                                                "-webkit-box-shadow: 2px 2px 5px 0px #e0e0e0",
                                                "box-shadow: 2px 2px 5px 0px #e0e0e0",
                                                "z-index: 999"};
    const std::vector<std::string_view> blockLink = {"text-decoration:none", "color: inherit", "width: 100%",
                                                     "display: block"};
    const std::vector<std::string_view> inheritLink = {"text-decoration:none", "color: inherit"};
    const std::vector<std::string_view> hover = {"background-color: #DDDDDD", "cursor: pointer"};
    return {
        {"#toolbar-top",
         {"background: #FAFAFA", "border-bottom: 1px solid #DDD", "-moz-box-shadow: 0 5px 5px -5px #CCC",
          "-webkit-box-shadow: 0 5px 5px -5px #CCC", "box-shadow: 0 5px 5px -5px #CCC", "top: 0px", "width: 100%",
          "position: fixed", "z-index: 2000", "text-align: center"}},
        {"#content",
         {"max-width: 800px", "height: auto", "padding-left: 5%", "padding-right: 5%",
          topToolbar ? "margin: 80px auto 150px" : "margin: 20px auto 150px"}},
        {"#toolbar-bottom",
         {"background: #FAFAFA", "border-top: 1px solid #DDD", "-moz-box-shadow: 0 -5px 5px -5px #CCC",
          "-webkit-box-shadow: 0 -5px 5px -5px #CCC", "box-shadow: 0 -5px 5px -5px #CCC", "bottom: 0px", "width: 100%",
          "position: fixed", "text-align: center"}},
        {".audio-player", {"padding-top: 20px", "padding-bottom: 12px"}},
        {".navigation-top", {"text-align: center", "padding-top: 16px", "padding-bottom: 10px"}},
        {".button",
         {"-webkit-border-radius: 4px", "-moz-border-radius: 4px", "border-radius: 4px", "border: solid 1px #CCCCCC",
          "background: #F0F0F0", "padding: 2px", "margin-left: 2px", "margin-right: 2px", "text-decoration: none",
          "color: #808080", "font-family: Arial, Helvetica, sans-serif", "font-weight: bold", "cursor: pointer"}},
        {".button:hover", {"background: #DDDDDD"}},
        {".button a:link, .button a:visited", {"text-decoration: none", "color: #808080", "font-weight: bold"}},
        {".selectable", {"cursor: pointer"}},
        {".txs.selected:hover", {"background-color: #FFFF20", "cursor: pointer"}},
        {".txs.selected", {"background-color: #FFFF99"}},
        {".txs:hover", {"background-color: #EEEEEE", "cursor: pointer"}},
        {".tooltipster-theme",
         {"border-radius: 5px", "background: #fff", "box-shadow: 0px 0px 14px rgba(0,0,0,0.3)", "color: #2c2c2c"}},
        {".tooltipster-theme .tooltipster-content",
         {"font-family: font1, 'Arial', sans-serif", "font-size: 15px", "line-height: 16px", "padding: 8px 10px"}},
        {"#book-selector", selectorDeclarations(true, rtl)},
        {"#book-selector a", inheritLink},
        {"#book-selector:hover", hover},
        {"#chapter-selector", selectorDeclarations(false, rtl)},
        {"#chapter-selector a", inheritLink},
        {"#chapter-selector:hover", hover},
        {"#book-menu", menu},
        {"#chapter-menu", menu},
        {".book-menu-item", {"color: black", "padding-left: 6px", "padding-right: 6px"}},
        {".book-menu-item a", blockLink},
        {".book-menu-item:hover", {"background-color: #EEEEEE", "cursor: pointer"}},
        {".chapter-table", {"table-layout: fixed", "width: 100%", "border: none"}},
        {".chapter-menu-cell", {"padding-left: 2px", "padding-right: 2px"}},
        {".chapter-menu-item",
         {"text-align: center", "color: black", "background-color: #EEEEEE", "width: 100%", "display: block",
          "border: 1px solid #E0E0E0", "padding: 6px 0px 6px 0px"}},
        {".chapter-menu-item a", blockLink},
        {".chapter-menu-item:hover", hover},
        {".intro-menu-item",
         {"color: black", "background-color: #EEEEEE", "text-align: center", "border: 1px solid #E0E0E0",
          "padding: 4px 6px 4px 6px", "margin: 2px 2px 2px 4px"}},
        {".intro-menu-item a", blockLink},
        {".intro-menu-item:hover", hover},
    };
}

bool hasExtension(std::string_view address, std::initializer_list<std::string_view> extensions) {
    const std::string name = ALCStringUtils::filenameWithoutPath(address);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    const std::string_view extension = std::string_view(name).substr(dot + 1);
    for (const std::string_view wanted : extensions) {
        if (vellumry::equalsIgnoreCase(extension, wanted)) {
            return true;
        }
    }
    return false;
}

// The address without a query or fragment: "PIC.JPG?v=2" is an image.
std::string_view withoutQuery(std::string_view address) {
    return address.substr(0, address.find_first_of("?#"));
}

// The book's associated file that the address names (by its file name).
const ALCFileInfo* associatedFile(ALSBook* book, std::string_view address) {
    return book != nullptr ? book->getAssociatedHtmlFiles().getFromFilename(
                                 ALCStringUtils::filenameWithoutPath(withoutQuery(address)))
                           : nullptr;
}

// The text after every match of the body start tag gets the insert.
std::string insertAfterBodyTags(const vellumry::Regex& bodyTag, std::string_view html, std::string_view insert) {
    return bodyTag.replaceAll(
        html, [&](const vellumry::RegexMatch& match) { return std::string(match.str()) + std::string(insert); });
}

} // namespace

void ALSDisplayWriter::addStylesForHtmlExport(std::string& builder, const ALSBookCollection* bookCollection) {
    const bool rtl = bookCollection != nullptr &&
                     bookCollection->getStylesInfo().getTextDirection() == ALCTextDirection::RIGHT_TO_LEFT;
    addLine(builder, "");
    for (const CssRule& rule : exportRules(mTopHtmlToolbarDisplayed, rtl)) {
        addLine(builder, std::string(rule.selector) + " {");
        for (const std::string_view declaration : rule.declarations) {
            addLine(builder, "    " + std::string(declaration) + ";");
        }
        addLine(builder, "}");
    }
}

std::string ALSDisplayWriter::replaceImagePaths(std::string_view html) {
    const vellumry::Regex pattern = createPattern(R"((?:src|SRC)=["'](.*?)["'])");
    const std::string_view folder = getExportType() == ALCExportType::HTML ? "images" : "illustrations";
    return pattern.replaceAll(html, [&](const vellumry::RegexMatch& match) {
        const std::string_view address = match.group(1);
        if (!hasExtension(withoutQuery(address), {"png", "jpg", "jpeg", "gif"})) {
            return std::string(match.str());
        }
        std::string attribute = "src=\"";
        attribute += folder;
        attribute += '/';
        vellumry::html::appendAttributeValue(attribute, ALCStringUtils::filenameWithoutPath(withoutQuery(address)));
        attribute += '"';
        return attribute;
    });
}

std::string ALSDisplayWriter::insertCssIntoHtml(std::string_view html, ALSBook* book, ALSChapter* /*chapter*/) {
    const vellumry::Regex pattern = createPattern(R"(<link.*?(?:href|HREF)=["'](.*?)["'].*?>(</link>)?)");
    return pattern.replaceAll(html, [&](const vellumry::RegexMatch& match) {
        const std::string_view address = match.group(1);
        const ALCFileInfo* file = associatedFile(book, address);
        if (!hasExtension(withoutQuery(address), {"css"}) || file == nullptr || !isCssFileIncluded(address)) {
            return std::string(match.str());
        }
        std::string replacement;
        if (isIncludeStylesInHead()) {
            // The book's sheet is the edition's text: read as CSS, it loads
            // only the edition's files and cannot end the style element.
            replacement = "<style>";
            replacement += NEWLINE;
            if (file->hasContents()) {
                replacement += vellumry::html::styleElementCss(*file->getContents());
            }
            replacement += "</style>";
            replacement += NEWLINE;
        } else {
            replacement = R"(<link rel="stylesheet" href="css/)";
            vellumry::html::appendAttributeValue(replacement,
                                                 ALCStringUtils::filenameWithoutPath(withoutQuery(address)));
            replacement += R"(" type="text/css" />)";
        }
        return replacement;
    });
}

std::string ALSDisplayWriter::insertJsIntoHtml(std::string_view html, ALSBook* book, ALSChapter* /*chapter*/) {
    const vellumry::Regex pattern = createPattern(R"(<script.*?(?:src|SRC)=["'](.*?)["'].*?></script>)");
    return pattern.replaceAll(html, [&](const vellumry::RegexMatch& match) {
        const std::string_view address = match.group(1);
        const ALCFileInfo* file = associatedFile(book, address);
        if (!hasExtension(withoutQuery(address), {"js"}) || file == nullptr) {
            return std::string(match.str());
        }
        std::string replacement = "<script>";
        replacement += NEWLINE;
        if (file->hasContents()) {
            replacement += *file->getContents();
        }
        replacement += "</script>";
        replacement += NEWLINE;
        return replacement;
    });
}

std::string ALSDisplayWriter::editionPagePolicy(std::string_view headScript, ALSBook* book) const {
    ScriptSources sources = getExportType() == ALCExportType::HTML ? exportedPageScripts(headScript) : ScriptSources{};
    if (getExportType() != ALCExportType::HTML && !headScript.empty()) {
        sources.addScriptElement(headScript);
    }
    // The book's script files, as insertJsIntoHtml puts them into the page:
    // the edition named them for its pages. Scripts in the page itself run
    // not.
    if (book != nullptr) {
        for (const ALCFileInfo& file : book->getAssociatedHtmlFiles()) {
            if (hasExtension(withoutQuery(file.getFilename().value_or("")), {"js"})) {
                sources.addScript(std::string(NEWLINE) + file.getContents().value_or(""));
            }
        }
    }
    return contentSecurityPolicy(sources);
}

std::string ALSDisplayWriter::insertNavigationToolbarIntoHtml(std::string_view html, ALSBook* book,
                                                              ALSChapter* chapter) {
    std::string insert(NEWLINE);
    writeTopToolbar(insert, book, chapter);
    insert += R"(<div id="content">)";
    insert += NEWLINE;
    std::string result = insertAfterBodyTags(createPattern("<body.*?>"), html, insert);
    std::string closed;
    closed.reserve(result.size());
    std::size_t copied = 0;
    for (std::size_t at = result.find("</body>"); at != std::string::npos; at = result.find("</body>", at + 7)) {
        closed.append(result, copied, at - copied);
        closed += "</div>\n";
        copied = at;
    }
    closed.append(result, copied, std::string::npos);
    return closed;
}

std::string ALSDisplayWriter::insertTopImageIntoHtml(std::string_view html, std::string_view imageHtml) {
    return insertAfterBodyTags(createPattern("<body.*?>"), html,
                               std::string(NEWLINE) + std::string(imageHtml) + std::string(NEWLINE));
}
