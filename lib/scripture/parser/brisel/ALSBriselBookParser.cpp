/*
 * Walks an exported HTML document tag by tag and turns its story pages into numbered chapters. The
 * values found in one page's tags gather in a PageValues, and the next page's tag or the end of
 * the text closes that page. Closing a page writes the chapter's content first, then its picture
 * and motion, then its audio. Content replaces what the chapter held, whereas a picture, motion or
 * audio entry already there stays.
 */
#include "scripture/parser/brisel/ALSBriselBookParser.h"

// locals
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/config/style/ALCStyleDeclarations.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/writer/AssetAddresses.h"
#include "common/xml/ALCXmlUtils.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSBackgroundAudioMode.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/brisel/BriselTags.h"

// std
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kFormatMarker = "BriselFormatVersion";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Copies the stretches between matches in one pass. The part must not be empty, since the search
// would then stop advancing and the loop would not end.
std::string removeAll(std::string_view text, std::string_view part) {
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, from)) {
        result.append(text.substr(from, at - from));
        from = at + part.size();
    }
    result.append(text.substr(from));
    return result;
}

using vellumry::text::hexDigitValue;

// What one page of the document says about itself, gathered from its tags.
struct PageValues {
    std::optional<std::size_t> start; // none before the first page
    bool included = true;
    std::optional<std::string> picture;
    // Set once a start rectangle is found; an end rectangle alone makes no motion.
    std::optional<ALCImageMotion> motion;
    std::optional<std::string> duration;
    std::vector<std::string> narrationIds;
    std::optional<std::string> backgroundAudio;
    std::optional<std::string> backgroundVolume;
};

// The picture named by the "background-image" of a style attribute.
std::optional<std::string> pictureFromStyle(const std::string& style) {
    // Quotes inside a style attribute are written as entities. Turning them into single quotes
    // gives the form the URL pattern expects and takes the entity's semicolon out of the
    // declaration.
    static const vellumry::Regex kQuotEntity("&quot;", vellumry::RegexFlag::Literal);
    // Needs the quotes: url('my%20cat.png') yields "my cat.png" after decoding, while an unquoted
    // url(cat.png) yields no picture.
    static const vellumry::Regex kUrl(R"(url\('(.*?)'\))");
    const ALCStyleDeclarations declarations(kQuotEntity.replaceAllLiteral(style, "'"));
    const std::optional<std::string> backgroundImage = declarations.getPropertyValue("background-image");
    if (ALCStringUtils::isBlank(backgroundImage)) {
        return std::nullopt;
    }
    const std::optional<vellumry::RegexMatch> url = kUrl.find(*backgroundImage);
    if (!url) {
        return std::nullopt;
    }
    return ALSBriselBookParser::decodeFilename(std::string(url->group(1)));
}

} // namespace

bool ALSBriselBookParser::isBriselBook(std::string_view text) { return contains(text, kFormatMarker); }

std::string ALSBriselBookParser::getHtmlHead(std::string_view text) {
    // DotAll lets the head span lines, and the lazy match stops at the first closing tag. A head
    // tag with attributes does not match.
    static const vellumry::Regex kHead("<head>.*?</head>", vellumry::RegexFlag::DotAll);
    const std::optional<vellumry::RegexMatch> head = kHead.find(text);
    return head ? std::string(head->str()) : std::string();
}

void ALSBriselBookParser::addChaptersFromBriselBook(std::string_view text, const ALCAudioSource* audioSource) {
    const std::string head = getHtmlHead(text);
    int32_t chapterNumber = 1;
    PageValues page;

    // Captures page and chapterNumber by reference, so it must run before either moves on to the
    // next page.
    const auto finishPage = [&](std::string_view pageText) {
        ALSChapter& chapter = addPageFromBriselBook(head, pageText, chapterNumber);
        addImageAndMotionIfAny(chapter, page.picture.value_or(std::string()), page.motion);
        addAudioIfAny(chapter, page.backgroundAudio, page.backgroundVolume, page.duration, page.narrationIds,
                      audioSource);
    };

    for (const vellumry::RegexMatch& tag : vellumry::brisel::tagPattern().findAll(text)) {
        // Closing tags are passed over: a page is ended by the next page's div, not by its own
        // closing tag.
        if (tag.group(1) == "/") {
            continue;
        }
        const std::string_view name = tag.group(2);
        const vellumry::XmlAttributes attributes = ALCXmlUtils::getXmlAttributesFromString(tag.group(3));
        if (name == "div") {
            const std::string className = attributes.getValue("class").value_or(std::string());
            if (contains(className, "brisel-page")) {
                // An excluded page is dropped without using up a number: a cover followed by two
                // story pages gives chapters 1 and 2.
                if (page.start && page.included) {
                    // The page ends one character before the next one's tag.
                    std::size_t end = tag.start();
                    vellumry::utf8::previous(text, end);
                    // The max keeps the unsigned subtraction from wrapping should the end fall
                    // before the start.
                    finishPage(text.substr(*page.start, std::max(end, *page.start) - *page.start));
                    ++chapterNumber;
                }
                // Starts afresh for excluded pages too, so that pictures and narration found on a
                // cover do not reach the next story page. Values gathered before the first page
                // are dropped here as well.
                page = PageValues{};
                page.start = tag.start();
                page.included = isPageIncluded(className);
                page.backgroundAudio = decodeFilename(attributes.getValue("data-backgroundaudio"));
                page.backgroundVolume = attributes.getValue("data-backgroundaudiovolume");
            } else if (contains(className, "brisel-backgroundImage")) {
                if (const std::optional<std::string> style = attributes.getValue("style")) {
                    if (std::optional<std::string> picture = pictureFromStyle(*style)) {
                        // Replaces a picture taken from an earlier img tag; a later img tag does
                        // not replace this one.
                        page.picture = std::move(picture);
                    }
                }
                if (const std::optional<std::string> initial = attributes.getValue("data-initialrect");
                    ALCStringUtils::isNotBlank(initial)) {
                    page.motion.emplace();
                    page.motion->setStartRect(std::string_view(*initial));
                }
                // The end rectangle is taken after the start one because it needs the motion
                // created there.
                if (const std::optional<std::string> finalRect = attributes.getValue("data-finalrect");
                    ALCStringUtils::isNotBlank(finalRect) && page.motion) {
                    page.motion->setEndRect(std::string_view(*finalRect));
                }
                // Assigned even when the attribute is missing, so a later background div on the
                // same page clears an earlier duration.
                page.duration = attributes.getValue("data-duration");
                // Applies to the whole book, even when the div stands on an excluded page.
                mBook->setBookType(ALSBookType::PICTURE_STORY);
            }
        } else if (name == "img") {
            const std::optional<std::string> src = attributes.getValue("src");
            // The first img with a usable src serves as the picture if no background image came
            // before it.
            if (!page.picture && ALCStringUtils::isNotBlank(src)) {
                page.picture = decodeFilename(src);
            }
        } else if (name == "span") {
            const std::string className = attributes.getValue("class").value_or(std::string());
            if (contains(className, "audio-sentence")) {
                if (const std::optional<std::string> id = attributes.getValue("id")) {
                    page.narrationIds.push_back(*id);
                }
            }
        }
    }
    // No page tag follows the last page, so its text runs to the end of the document. The
    // document's closing tags must go because addPageFromBriselBook writes its own.
    if (page.start && page.included) {
        finishPage(removeAll(removeAll(text.substr(*page.start), "</html>"), "</body>"));
    }
}

ALSChapter& ALSBriselBookParser::addPageFromBriselBook(std::string_view head, std::string_view pageText,
                                                       int32_t chapterNumber) {
    // Hidden blocks go first, while the tags still carry the class names that mark them.
    const std::string cleaned = removeUnwantedAttributesAndClassNames(removeHiddenElements(pageText));
    std::string html;
    // The fixed text around head and page takes 45 characters, so 64 spare ones avoid a
    // reallocation.
    html.reserve(head.size() + cleaned.size() + 64);
    html.append("<html>\n").append(head).append("\n<body class=\"story\">\n");
    html.append(cleaned).append("\n</body>\n</html>");
    ALSChapter& chapter = mBook->getOrAddChapter(chapterNumber);
    // Filters the assembled page, so addresses in the head are covered as well as those in the
    // body.
    chapter.setContentHtml(vellumry::html::keepAssetAddressesOnly(html));
    return chapter;
}

void ALSBriselBookParser::addImageAndMotionIfAny(ALSChapter& chapter, std::string_view picture,
                                                 const std::optional<ALCImageMotion>& motion) {
    if (!chapter.hasImage() && ALCStringUtils::isNotBlank(picture) && vellumry::html::isAssetAddress(picture)) {
        chapter.setImageFilename(picture);
    }
    // Checked apart from the picture: a chapter with its own picture can still take the page's
    // motion.
    if (!chapter.hasImageMotion()) {
        chapter.setImageMotion(motion);
    }
}

void ALSBriselBookParser::addAudioIfAny(ALSChapter& chapter, const std::optional<std::string>& backgroundAudio,
                                        const std::optional<std::string>& backgroundVolume,
                                        const std::optional<std::string>& duration,
                                        const std::vector<std::string>& narrationIds,
                                        const ALCAudioSource* audioSource) {
    if (chapter.getAudioInfo() != nullptr) {
        return;
    }
    // Must be read before addAudio and the background file below change the book, so that it
    // reflects sound that was there before this page.
    const bool hadBackgroundAudio = mBook->hasBackgroundAudioFiles();
    ALSAudioInfo& entry = mBook->addAudio(chapter.getChapterNumber());
    if (ALCStringUtils::isNotBlank(duration)) {
        entry.setDurationSeconds(std::string_view(*duration));
    }
    for (const std::string& id : narrationIds) {
        const std::string filename = getAudioFilenameFromNarrationId(id);
        // A sentence span may have no recording, so an id counts only if the book's associated
        // files include its file name.
        if (ALCStringUtils::isNotBlank(filename) && mBook->hasAssociatedHtmlFiles() &&
            mBook->getAssociatedHtmlFiles().hasFilename(filename)) {
            ALCAudioFileInfo& file = entry.addAudioFile(filename);
            file.setId(id);
            if (audioSource != nullptr) {
                file.setAudioSourceId(audioSource->getId());
            }
        }
    }
    if (ALCStringUtils::isNotBlank(backgroundAudio)) {
        ALCAudioFileInfo& background = entry.getBackgroundAudioFile();
        background.setFilename(ALCStringUtils::filenameWithoutPath(*backgroundAudio));
        if (audioSource != nullptr) {
            background.setAudioSourceId(audioSource->getId());
        }
        entry.setBackgroundAudioMode(ALSBackgroundAudioMode::PLAY_FILE);
        if (ALCStringUtils::isNotBlank(backgroundVolume)) {
            const double volume = ALSAudioInfo::getDoubleFromString(*backgroundVolume);
            // Zero, negative and NaN volumes fail this test and leave the entry's volume
            // untouched.
            if (volume > 0) {
                // Cut toward zero: 0.29 is 28.999... and gives 28.
                const double percent = std::min(volume * 100.0, double{std::numeric_limits<int32_t>::max()});
                // The cap keeps the value within int32_t, as converting a larger double would be
                // undefined behaviour. A volume of 0.5 gives 50.
                background.setVolume(static_cast<int32_t>(percent));
            }
        }
    } else if (hadBackgroundAudio) {
        entry.setBackgroundAudioMode(ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS);
    }
}

std::string ALSBriselBookParser::getAudioFilenameFromNarrationId(std::string_view id) {
    return ALCStringUtils::isBlank(id) ? std::string() : std::string(id) + ".mp3";
}

// Tests case-sensitive substrings of the whole class attribute, so "brisel-page numberedPage" is
// included and "brisel-page titlePage" is not.
bool ALSBriselBookParser::isPageIncluded(std::string_view pageClass) {
    if (contains(pageClass, "cover") || contains(pageClass, "titlePage")) {
        return false;
    }
    return !contains(pageClass, "brisel-frontMatter") && !contains(pageClass, "brisel-backMatter");
}

std::optional<std::string> ALSBriselBookParser::decodeFilename(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    std::string decoded;
    decoded.reserve(text->size());
    for (std::size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c != '%') {
            // An escape needs two hex digits inside the text; the bound check comes first so that
            // neither read runs past the end.
            decoded += c;
        } else if (i + 2 < text->size() && hexDigitValue((*text)[i + 1]) >= 0 && hexDigitValue((*text)[i + 2]) >= 0) {
            // Each escape yields one byte: in "%C3%A9", C3 is 12 * 16 + 3 = 195 and A9 is 169,
            // which together form one UTF-8 character.
            decoded += static_cast<char>(hexDigitValue((*text)[i + 1]) * 16 + hexDigitValue((*text)[i + 2]));
            i += 2;
        } else {
            // One bad escape returns the whole input, undoing earlier replacements: "a+b%zz" keeps
            // its plus sign.
            return text;
        }
    }
    // Validity is checked on the finished string because a single escape may be just part of a
    // character. "%E9" alone decodes to byte 233, which is not valid UTF-8, so it comes back as
    // written.
    return vellumry::utf8::isValid(decoded) ? decoded : *text;
}
