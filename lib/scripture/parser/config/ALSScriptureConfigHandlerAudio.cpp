// The pages of picture books and the audio of chapters and of the app.
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

// locals
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCImageMotion.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/misc/ALSBookCodes.h"

// std
#include <algorithm>
#include <string>

namespace {

// Not blank and made only of the digits 0 to 9.
bool isAllDigits(const std::optional<std::string>& text) {
    // The blank test comes first because the text is dereferenced next, and because all_of holds
    // for an empty range, which would let an empty text pass as digits.
    return ALCStringUtils::isNotBlank(text) &&
           std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Signs, points and spaces count as non-digits, so "75" gives 75 while "-5", "7.5" and " 7" all
// give the fallback.
int32_t digitsValueOr(const std::optional<std::string>& text, int32_t fallback) {
    return isAllDigits(text) ? ALCStringUtils::getIntFromString(*text) : fallback;
}

} // namespace

// --- Pages and their settings ---------------------------------------------------------------

void ALSScriptureConfigHandler::startPage(const vellumry::XmlAttributes& attributes) {
    // The number is kept for the picture, motion and audio elements that follow. A num that is
    // missing or not all digits leaves the earlier number in force.
    if (const std::optional<std::string> number = attributes.getValue("num"); isAllDigits(number)) {
        mCurrentChapterNumber = ALCStringUtils::getIntFromString(*number);
    }
}

// Files the picture under the page number last read by startPage, so the page's start tag has to
// come first.
void ALSScriptureConfigHandler::endImageFilename(const std::string& text) {
    if (ALSBook* book = requireBook("image-filename")) {
        book->getOrAddChapterConfig(mCurrentChapterNumber).setImageFilename(text);
    }
}

void ALSScriptureConfigHandler::startImageMotion(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> start = attributes.getValue("start");
    const std::optional<std::string> end = attributes.getValue("end");
    // Tested before requireBook, so an element lacking either end is passed over even outside a
    // book instead of ending the reading.
    if (!start || !end) {
        return;
    }
    if (ALSBook* book = requireBook("image-motion")) {
        book->getOrAddChapterConfig(mCurrentChapterNumber)
            .setImageMotion(ALCImageMotion(std::string_view(*start), std::string_view(*end)));
    }
}

// --- Audio ----------------------------------------------------------------------------------

void ALSScriptureConfigHandler::startAudio(const vellumry::XmlAttributes& attributes) {
    // Both targets are cleared first, so an entry dropped below cannot leave its filenames to the
    // audio read before it. Afterwards at most one of the two is set.
    mCurrentAudio = nullptr;
    mCurrentAudioClip = nullptr;
    // Audio outside a book becomes a clip of the library; its source, length and filename follow
    // in endFilename.
    if (mCurrentBook == nullptr) {
        mCurrentAudioClip = &mLibrary->addAudioClip("");
        return;
    }
    const std::optional<std::string> chapterText = attributes.getValue("chapter");
    // The attribute wins over the page: inside page 4, chapter="2" files the audio under 2, and
    // without the attribute it goes under 4. A negative result, such as the -1 the page number
    // starts with, drops the entry.
    const int32_t chapter = chapterText ? ALCStringUtils::getIntFromString(*chapterText) : mCurrentChapterNumber;
    if (chapter < 0) {
        return;
    }
    mCurrentAudio = &mCurrentBook->addAudio(chapter);
    mHasAudioFiles = true;
    // A text that names no mode is stored as NONE, whereas a missing attribute leaves the entry's
    // mode untouched.
    if (const std::optional<std::string> background = attributes.getValue("background")) {
        mCurrentAudio->setBackgroundAudioMode(
            ALSBackgroundAudioMode::fromString(*background).value_or(ALSBackgroundAudioMode::NONE));
    }
    if (const std::optional<std::string> duration = attributes.getValue("duration")) {
        mCurrentAudio->setDurationSeconds(std::string_view(*duration));
    }
}

void ALSScriptureConfigHandler::endAudio(const std::string& /*text*/) { mCurrentAudio = nullptr; }

// Holds the attributes until the end tag, when the file's name is known. A length that is missing
// or not all digits becomes 0, and such a volume becomes the maximum.
void ALSScriptureConfigHandler::startFilename(const vellumry::XmlAttributes& attributes) {
    mFileId = attributes.getValue("id");
    mFileSourceId = attributes.getValue("src");
    mFileLength = digitsValueOr(attributes.getValue("len"), 0);
    mFileVolume = digitsValueOr(attributes.getValue("volume"), ALCAudioFileInfo::MAX_VOLUME);
}

// The default is looked up at the time of the call, so it is the one the configuration holds when
// the file's element ends.
std::string ALSScriptureConfigHandler::fileSourceIdOrDefault() const {
    return ALCStringUtils::isBlank(mFileSourceId) ? getScriptureConfig().getAudioSources().getDefaultId()
                                                  : *mFileSourceId;
}

// The parent tag decides what the text means: directly in a book it is the book's own file, in an
// audio element it is a sound file for the chapter entry or else for the app's clip.
void ALSScriptureConfigHandler::endFilename(const std::string& text) {
    if (getParentTag() == "book" && mCurrentBook != nullptr) {
        mCurrentBook->setFilename(text);
    } else if (getParentTag() == "audio") {
        const std::string sourceId = fileSourceIdOrDefault();
        if (mCurrentAudio != nullptr) {
            ALCAudioFileInfo* file = &mCurrentAudio->getAudioFile();
            // A file with an id is one of several, so it is added to the entry and switches the
            // book to FILE_PER_PHRASE, even over a mode read earlier. That also keeps endBook from
            // choosing SINGLE_FILE, which it does only for NONE.
            if (ALCStringUtils::isNotBlank(mFileId)) {
                file = &mCurrentAudio->addAudioFile();
                file->setId(*mFileId);
                if (mCurrentBook != nullptr &&
                    mCurrentBook->getStoryBookAudioMode() != ALSStoryBookAudioMode::FILE_PER_PHRASE) {
                    mCurrentBook->setStoryBookAudioMode(ALSStoryBookAudioMode::FILE_PER_PHRASE);
                }
            }
            file->setDuration(mFileLength);
            file->setVolume(mFileVolume);
            file->setAudioSourceId(sourceId);
            file->setFilename(text);
        } else if (mCurrentAudioClip != nullptr) {
            mCurrentAudioClip->setAudioSourceId(sourceId);
            mCurrentAudioClip->setDuration(mFileLength);
            mCurrentAudioClip->setFilename(text);
        }
    }
    // A source id holds for one filename only. Once it is cleared, the default source applies
    // until startFilename reads another.
    mFileSourceId.reset();
}

// Only a chapter entry can hold background sound; for an app clip, or with no audio open, the text
// is dropped.
void ALSScriptureConfigHandler::endBackgroundFilename(const std::string& text) {
    if (mCurrentAudio == nullptr) {
        return;
    }
    ALCAudioFileInfo& background = mCurrentAudio->getBackgroundAudioFile();
    background.setDuration(mFileLength);
    background.setVolume(mFileVolume);
    background.setFilename(text);
    background.setAudioSourceId(fileSourceIdOrDefault());
}

void ALSScriptureConfigHandler::endTimingFilename(const std::string& text) {
    if (mCurrentAudio != nullptr) {
        mCurrentAudio->setTimingFilename(text);
    }
}

// Needs a current book, which is used without a test. endBook calls this before it lets go of the
// book, when the entries the document gives for it have been read.
void ALSScriptureConfigHandler::addAudioInfoIfDefaultSourceIsFcbh() {
    const ALCAudioSources& sources = getScriptureConfig().getAudioSources();
    const ALCAudioSource* source = sources.getDefault();
    if (source == nullptr || source->getType() != ALCAudioSourceType::FCBH) {
        return;
    }
    const std::string& bookId = mCurrentBook->getBookId();
    const int32_t chapters = ALSBookCodes::getNumChaptersFromBookCode(bookId);
    if (chapters < 1 || !ALSBookCodes::isNewTestamentBook(bookId)) {
        return;
    }
    const std::string sourceId = sources.getDefaultId();
    for (int32_t chapter = 1; chapter <= chapters; ++chapter) {
        // Chapters that already have an entry keep it: in a book of 4 chapters where only chapter
        // 2 has one, entries are added for 1, 3 and 4.
        if (mCurrentBook->getAudioForChapter(chapter) == nullptr) {
            mCurrentBook->addAudio(chapter, sourceId);
        }
    }
}
