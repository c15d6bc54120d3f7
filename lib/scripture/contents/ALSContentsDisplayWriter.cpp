#include "scripture/contents/ALSContentsDisplayWriter.h"

// locals
#include "common/config/color/ALCColorDefs.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/config/style/CssTokens.h"
#include "common/utils/ALCStringUtils.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/MarkupSanitizer.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsItem.h"
#include "scripture/contents/ALSContentsScreen.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"

// std
#include <algorithm>
#include <string>

namespace {

constexpr std::string_view kBodyContentsStyle = "body.contents";

} // namespace

ALSContentsDisplayWriter::ALSContentsDisplayWriter(ALSAppLibrary& library, ALCExportType exportType)
    : ALCBaseWriter(exportType), mLibrary(&library) {}

ALSContents& ALSContentsDisplayWriter::getContents() const { return mLibrary->getContents(); }

std::string ALSContentsDisplayWriter::getHtmlForContentsScreen(const ALSContentsScreen& screen) {
    startHtml();
    writeHead(screen);
    startBody("contents");
    addLine(R"(<div id="content">)");

    const ALCFeatures& features = getContents().getFeatures();
    const bool showTitles = features.getBooleanValue(ALSContents::SHOW_TITLES);
    const bool showSubtitles = features.getBooleanValue(ALSContents::SHOW_SUBTITLES);
    const bool showReferences = features.getBooleanValue(ALSContents::SHOW_REFERENCES);

    std::size_t position = 0;
    for (const ALSContentsItem& item : screen.getItems()) {
        writeItem(item, position++, showTitles, showSubtitles, showReferences);
    }

    addLine("</div>");
    endBody();
    endHtml();
    return vellumry::html::keepAssetAddressesOnly(getHtml());
}

void ALSContentsDisplayWriter::writeItem(const ALSContentsItem& item, std::size_t position, bool showTitles,
                                         bool showSubtitles, bool showReferences) {
    const bool linksToReference = item.isLinkToReference();
    std::string& line = getStringBuilder();
    line.append("<a href=\"I-").append(std::to_string(position)).append("\" class=\"");
    line.append(linksToReference ? "contents-link contents-link-ref" : "contents-link contents-link-screen");
    line.append("\">");
    addLine(line);
    std::string block = "<div class=\"contents-item-block\" id=\"";
    vellumry::html::appendAttributeValue(block, item.getId());
    addLine(block + "\">");

    ALSBookCollection* collection = mLibrary->getFirstBookCollection();
    const std::optional<ALSReference> reference =
        linksToReference ? std::optional<ALSReference>(item.getReference()) : std::nullopt;
    if (item.hasImage()) {
        const ALSBook* book = nullptr;
        if (reference && collection != nullptr) {
            book = collection->getBook(reference->getBookId().value_or(""));
        }
        const std::string path = getFullImageFilename(*item.getImageFilename(), collection, book);
        // A name that leads outside the assets folder shows no picture.
        if (vellumry::html::isAssetAddress(path)) {
            addLine(startDiv("contents-image-block"));
            std::string image = "<img class=\"contents-image\" src=\"";
            vellumry::html::appendAttributeValue(image, path);
            addLine(image + "\"/>");
            addLine(endDiv());
        }
    }

    addLine(R"(<div class="contents-text-block">)");
    // The edition's texts keep only the markup a page may show inside the
    // tile's link.
    if (showTitles && item.hasTitle()) {
        addLine("<div class=\"contents-title\">" +
                formatText(vellumry::html::sanitizeMarkupInsideLink(item.getTitle().getFirstText())) + "</div>");
    }
    if (showSubtitles && item.hasSubtitle()) {
        addLine("<div class=\"contents-subtitle\">" +
                formatText(vellumry::html::sanitizeMarkupInsideLink(item.getSubtitle().getFirstText())) + "</div>");
    }
    if (showReferences && reference) {
        const std::string text =
            vellumry::html::sanitizeMarkupInsideLink(mLibrary->getReferenceDisplayString(collection, &*reference));
        if (ALCStringUtils::isNotBlank(text)) {
            addLine("<div class=\"contents-ref\">" + text + "</div>");
        }
    }
    addLine("</div>");
    addLine("</div>");
    addLine("</a>");
}

std::string ALSContentsDisplayWriter::getFullImageFilename(std::string_view imageFilename,
                                                           const ALSBookCollection* collection,
                                                           const ALSBook* book) const {
    std::string name(imageFilename);
    if (collection != nullptr && book != nullptr && mIllustrationFilenames) {
        const std::string prefixed = ALSAppLibrary::getImageFilenamePrefix(collection, book) + name;
        if (std::find(mIllustrationFilenames->begin(), mIllustrationFilenames->end(), prefixed) !=
            mIllustrationFilenames->end()) {
            name = prefixed;
        }
    }
    return std::string(getIllustrationsFolderName()) + "/" + name;
}

std::string ALSContentsDisplayWriter::formatText(std::string_view text) const {
    std::string formatted;
    formatted.reserve(text.size());
    for (const char c : text) {
        if (c == '~') {
            formatted += getNbsp();
        } else {
            formatted += c;
        }
    }
    return formatted;
}

// --- Head and styles --------------------------------------------------------------------------

void ALSContentsDisplayWriter::writeHead(const ALSContentsScreen& screen) {
    // The page runs no script: a tile shows its touch by a style rule.
    startHeadWithPolicy();
    addMetaTurnOffZoom();
    addLine("<title>Contents - " + ALCStringUtils::encodeForXml(screen.getTitle().getFirstText()) + "</title>");
    writeStyles();
    endHead();
    addLine("");
}

void ALSContentsDisplayWriter::writeStyles() {
    startStyle();
    writeCssElements();
    endStyle();
}

void ALSContentsDisplayWriter::writeCssElements() {
    ALSConfig& config = mLibrary->getConfig();
    writeFontsToCss(config.getFonts(), getFontDir(), config.isQuillmereLoaded(), getHtmlStringBuilder());

    if (const int32_t fontSize = config.getContentsFontSize(); fontSize > 0) {
        // The page needs the style to show the size; it belongs to the
        // default styles, and is made when an edition lacks it.
        ALCStyles& styles = config.getStyles();
        ALCStyle* body = styles.getStyle(kBodyContentsStyle);
        if (body == nullptr) {
            body = &styles.addStyle(kBodyContentsStyle);
        }
        body->addOrModifyDeclaration("font-size", std::to_string(fontSize) + "px");
    }

    const ALCCssRuleStyle form = getExportType() == ALCExportType::HTML ? ALCCssRuleStyle::MULTI_LINE
                                                                         : ALCCssRuleStyle::SINGLE_LINE;
    std::string rule;
    for (const ALCStyle& style : config.getStyles()) {
        const std::string& name = style.getName();
        if (ALCStringUtils::isBlank(name) || name.starts_with("ui.")) {
            continue;
        }
        addLine(style.getCssRule(&config.getColorDefs(), config.getCurrentColorTheme(), form, rule));
    }

    addLine("#content {");
    if (getExportType() == ALCExportType::HTML) {
        addLine("    max-width: 500px;");
    } else {
        addLine("    -webkit-tap-highlight-color: rgba(0,0,0,0);");
        addLine("    -webkit-tap-highlight-color: transparent;");
    }
    addLine("}");

    // A tile takes the touch colour while it is pressed.
    const std::string touchColor = vellumry::css::plainColor(
        config.getColorDefs().getColorStringFromName(TOUCH_COLOR_NAME, config.getCurrentColorTheme()),
        TOUCH_COLOR_NAME);
    if (!touchColor.empty()) {
        addLine("a.contents-link:active {");
        addLine("    background-color: " + touchColor + ";");
        addLine("}");
    }
}
