// Figures in the text: an image block with its caption, whose image is one
// of the edition's illustration files and which opens the illustration popup.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/config/ALCFileType.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/parser/sfm/SfmFigure.h"

bool ALSDisplayWriter::containsAudioLink(std::string_view text) {
    if (text.find("audio-link") != std::string_view::npos) {
        return true;
    }
    // A markdown link to an audio clip, not yet written as a link.
    for (std::size_t at = text.find("]("); at != std::string_view::npos; at = text.find("](", at + 2)) {
        const std::size_t end = text.find(')', at + 2);
        if (end != std::string_view::npos && ALCFileType::isAudio(text.substr(at + 2, end - at - 2))) {
            return true;
        }
    }
    return false;
}

std::string ALSDisplayWriter::processIllustrations(std::string_view text, ALSLinks* links) {
    if (!mShowIllustrations) {
        return removeIllustrations(text);
    }
    std::size_t previousEnd = 0;
    const std::string html = getIllustrationPattern().replaceAll(text, [&](const vellumry::RegexMatch& match) {
        const std::size_t start = match.start();
        const bool afterAudioLink = containsAudioLink(text.substr(previousEnd, start - previousEnd));
        previousEnd = match.end();
        return figureHtml(match.group(1), afterAudioLink, links);
    });
    // What the one-line pattern left (a figure over two lines) is not shown.
    return removeIllustrations(html);
}

std::string ALSDisplayWriter::getFigureImageName(std::string_view figure) {
    return vellumry::readSfmFigure(figure).file;
}

std::string ALSDisplayWriter::figureHtml(std::string_view text, bool afterAudioLink, ALSLinks* links) {
    const vellumry::SfmFigure figure = vellumry::readSfmFigure(text);
    const std::string path = getIllustrationFilenameIgnoringExt(figure.file, mCurrentBookCollection, mCurrentBook);
    if (path.empty()) {
        return {};
    }
    const std::string& caption = figure.caption;
    const std::string& reference = figure.reference;

    std::string image = R"(<img src=")";
    vellumry::html::appendAttributeValue(image, isEpub() ? vellumry::html::percentEncodedAddress(path) : path);
    image += R"(" />)";
    if (isApp() && !afterAudioLink && links != nullptr) {
        image = "<a href=\"I-" + std::to_string(links->addImage(path)) + "\">" + image + "</a>";
    } else if (links != nullptr) {
        links->addImage(path);
    }
    std::string html;
    if (caption.empty() && !mIsScriptureText) {
        html = R"(<span class="image">)" + image + "</span>";
        return html;
    }
    if (pageRun().inParagraph) {
        html += "</div>";
        pageRun().inParagraph = false;
    }
    html += R"(<div class="image-block"><span class="image">)";
    html += image;
    html += "</span>";
    if (!caption.empty()) {
        html += R"(<div class="caption"><span class="caption">)";
        html += caption;
        if (!reference.empty()) {
            html += " (" + reference + ")";
        }
        html += "</span></div>";
    }
    html += "</div>";
    return html;
}
