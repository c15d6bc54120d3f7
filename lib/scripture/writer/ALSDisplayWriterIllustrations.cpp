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
#include "scripture/parser/sfm/SfmInlineTokens.h"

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

std::string ALSDisplayWriter::getFigureImageName(std::string_view figure) {
    return vellumry::readSfmFigure(figure).file;
}

std::string ALSDisplayWriter::figureHtml(std::string_view text, bool afterAudioLink, ALSLinks* links,
                                         bool insideSpan) {
    const vellumry::SfmFigure figure = vellumry::readSfmFigure(text);
    const std::string path = getIllustrationFilenameIgnoringExt(figure.file, mCurrentBookCollection, mCurrentBook);
    if (path.empty()) {
        return {};
    }
    // A file that is no picture (empty, text) would show as a broken one:
    // the figure keeps only its caption.
    const bool picture = isShownPicture(path);
    if (!picture && figure.caption.empty()) {
        return {};
    }
    std::string image;
    if (picture) {
        image = R"(<img src=")";
        vellumry::html::appendAttributeValue(image, isEpub() ? vellumry::html::percentEncodedAddress(path) : path);
        image += R"(" />)";
        if (isApp() && !afterAudioLink && links != nullptr) {
            image = "<a href=\"I-" + std::to_string(links->addImage(path)) + "\">" + image + "</a>";
        } else if (links != nullptr) {
            links->addImage(path);
        }
    }
    if (figure.caption.empty() && !mIsScriptureText) {
        return R"(<span class="image">)" + image + "</span>";
    }
    // The caption is read with its own markup here, so that it shows the
    // same wherever the figure stands, in a page or in a note.
    std::string caption;
    if (!figure.caption.empty()) {
        caption = figure.caption.find('\\') == std::string::npos
                      ? figure.caption
                      : writeInlineMarkup(mCurrentBookCollection, mCurrentBook, figure.caption, links);
        if (!figure.reference.empty()) {
            caption += " (" + figure.reference + ")";
        }
    }
    // The block stands where the figure stands, inside the paragraph and
    // the verse's section, so that they keep all their words. Where only
    // inline markup may stand, spans make it, shown as blocks by the style
    // sheet.
    const bool inlineOnly = insideSpan || pageRun().figuresInline;
    std::string html = inlineOnly ? R"(<span class="image-block">)" : R"(<div class="image-block">)";
    if (picture) {
        html += R"(<span class="image">)";
        html += image;
        html += "</span>";
    }
    if (!caption.empty()) {
        html += inlineOnly ? R"(<span class="caption">)" : R"(<div class="caption"><span class="caption">)";
        html += caption;
        html += inlineOnly ? "</span>" : "</span></div>";
    }
    html += inlineOnly ? "</span>" : "</div>";
    return html;
}

bool ALSDisplayWriter::isShownPicture(const std::string& path) {
    if (!mPictureJudge) {
        return true;
    }
    const auto known = mPictureVerdicts.find(path);
    if (known != mPictureVerdicts.end()) {
        return known->second;
    }
    return mPictureVerdicts.emplace(path, mPictureJudge(path)).first->second;
}

void ALSDisplayWriter::addFigureImagesOfNote(std::string_view note, ALSLinks* links) {
    if (!mShowIllustrations || links == nullptr || note.find("\\fig") == std::string_view::npos) {
        return;
    }
    const std::vector<vellumry::SfmInlineToken> tokens = vellumry::tokenizeSfmInline(note);
    const std::vector<std::size_t> closing = vellumry::matchSfmInlineTokens(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != vellumry::SfmInlineToken::Kind::Open || tokens[i].name != "fig" ||
            closing[i] == std::string_view::npos) {
            continue;
        }
        for (const vellumry::SfmFigureText& figure : vellumry::sfmFiguresFrom(tokens, closing, i, closing[i])) {
            const std::string path = getIllustrationFilenameIgnoringExt(vellumry::readSfmFigure(figure.text).file,
                                                                        mCurrentBookCollection, mCurrentBook);
            if (!path.empty() && isShownPicture(path)) {
                links->addImage(path);
            }
        }
        i = closing[i];
    }
}
