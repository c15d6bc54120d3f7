/*
 * Builds up a chapter's audio description on demand and answers questions about it. Once the list
 * of files holds an entry, it takes precedence over the main file for the first file, the file
 * name test and the automatic duration. Timings are appended to one shared container, which the
 * timing parser fills. Durations given as text pass through ICU number formats before they are cut
 * to whole milliseconds, and a result below 1 makes the total come from the files.
 */
#include "scripture/audio/ALSAudioInfo.h"

#include "common/utils/ALCStringUtils.h"

#include <cmath>
#include <limits>
#include <memory>

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/unistr.h>

namespace {

// Made once; ICU's number formats answer const calls from any thread.
const icu::NumberFormat* numberFormatOf(const char* language, const char* country) {
    UErrorCode status = U_ZERO_ERROR;
    // Held by a smart pointer until the status is known, so a format that comes back together with
    // a failure is freed rather than leaked; on success the caller takes ownership.
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icu::Locale(language, country), status));
    return U_SUCCESS(status) ? format.release() : nullptr;
}

const icu::NumberFormat* decimalCommaFormat() {
    // A failed creation is kept as well: the null pointer stays for the rest of the run, and
    // numbers with a comma then read as 0.
    static const std::unique_ptr<const icu::NumberFormat> kFormat(numberFormatOf("fr", "FR"));
    return kFormat.get();
}

const icu::NumberFormat* decimalPointFormat() {
    static const std::unique_ptr<const icu::NumberFormat> kFormat(numberFormatOf("en", "GB"));
    return kFormat.get();
}

bool namesSource(const std::optional<ALCAudioFileInfo>& file, std::string_view sourceId) {
    return file && file->hasAudioSourceId() && file->getAudioSourceId() == sourceId;
}

void replaceSource(std::optional<ALCAudioFileInfo>& file, std::string_view oldId, std::string_view newId) {
    if (namesSource(file, oldId)) {
        file->setAudioSourceId(newId);
    }
}

bool hasSourceType(const std::optional<ALCAudioFileInfo>& file, ALCAudioSourceType type) {
    return file && file->getAudioSourceType() == type;
}

} // namespace

// --- Chapter and timings ----------------------------------------------------------------

bool ALSAudioInfo::hasTimingFilename() const {
    return ALCStringUtils::isNotBlank(mTimingFilename);
}

ALSTimings& ALSAudioInfo::getTimings() {
    if (!mTimings) {
        mTimings.emplace();
    }
    return *mTimings;
}

ALSTiming& ALSAudioInfo::addTiming(std::string_view startText, std::string_view endText) {
    // The parser sets the label and, for a zero-length timing, a later end through the returned
    // reference, so the reference must stay valid until the next timing is added.
    return getTimings().add(startText, endText);
}

ALSTimingLevel ALSAudioInfo::getTimingStyleForVerse(std::string_view /*verse*/) const {
    return ALSTimingLevel::NONE;
}

// --- Audio files --------------------------------------------------------------------------

ALCAudioFileInfo& ALSAudioInfo::getAudioFile() {
    if (!mAudioFile) {
        mAudioFile.emplace();
    }
    return *mAudioFile;
}

ALSAudioInfo::AudioFiles& ALSAudioInfo::getAudioFiles() {
    if (!mAudioFiles) {
        mAudioFiles.emplace();
    }
    return *mAudioFiles;
}

ALCAudioFileInfo& ALSAudioInfo::getFirstAudioFile() {
    return hasAudioFiles() ? *mAudioFiles->get(0) : getAudioFile();
}

ALCAudioFileInfo& ALSAudioInfo::addAudioFile() {
    return getAudioFiles().emplace();
}

ALCAudioFileInfo& ALSAudioInfo::addAudioFile(std::string_view filename) {
    ALCAudioFileInfo& file = addAudioFile();
    file.setFilename(filename);
    return file;
}

bool ALSAudioInfo::hasAudioFilename() const {
    if (hasAudioFiles()) {
        return mAudioFiles->get(0)->hasFilename();
    }
    return mAudioFile && mAudioFile->hasFilename();
}

ALCAudioFileInfo& ALSAudioInfo::getBackgroundAudioFile() {
    if (!mBackgroundAudioFile) {
        mBackgroundAudioFile.emplace();
    }
    return *mBackgroundAudioFile;
}

bool ALSAudioInfo::hasBackgroundAudioFilename() const {
    return mBackgroundAudioFile && mBackgroundAudioFile->hasFilename();
}

// --- Audio sources ---------------------------------------------------------------------------

bool ALSAudioInfo::isAudioSourceUsed(std::string_view sourceId) const {
    return namesSource(mAudioFile, sourceId) || namesSource(mBackgroundAudioFile, sourceId);
}

void ALSAudioInfo::updateAudioSourceId(std::string_view oldId, std::string_view newId) {
    replaceSource(mAudioFile, oldId, newId);
    replaceSource(mBackgroundAudioFile, oldId, newId);
}

bool ALSAudioInfo::hasAudioSourceType(ALCAudioSourceType type) const {
    return hasSourceType(mAudioFile, type) || hasSourceType(mBackgroundAudioFile, type);
}

std::optional<std::string> ALSAudioInfo::getDamId() const {
    return mAudioFile ? mAudioFile->getDamId() : std::nullopt;
}

// --- Duration -----------------------------------------------------------------------------------

void ALSAudioInfo::setDurationSeconds(double seconds) {
    const double milliseconds = std::trunc(seconds * 1000.0);
    // NaN has to be caught first: the comparisons below are false for it, and it would reach the
    // cast, which is undefined for values outside int32_t. For example 12.5 s gives 12500, while
    // 3000000 s is 3000000000 ms and is stored as 2147483647.
    if (std::isnan(milliseconds)) {
        mDuration = 0;
    } else if (milliseconds >= std::numeric_limits<int32_t>::max()) {
        mDuration = std::numeric_limits<int32_t>::max();
    } else if (milliseconds <= std::numeric_limits<int32_t>::min()) {
        mDuration = std::numeric_limits<int32_t>::min();
    } else {
        mDuration = static_cast<int32_t>(milliseconds);
    }
}

double ALSAudioInfo::getDoubleFromString(std::string_view text) {
    // The French format reads "," as the decimal mark, where the English one takes it for a
    // grouping mark; so "12,5" gives 12.5.
    const icu::NumberFormat* format =
        text.find(',') != std::string_view::npos ? decimalCommaFormat() : decimalPointFormat();
    if (format == nullptr) {
        return 0.0;
    }
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::Formattable number;
    icu::ParsePosition position(0);
    format->parse(unicode, number, position);
    // ICU leaves the position at 0 when no number could be read, and otherwise moves it behind the
    // last character used: to 4 for "12.5s".
    if (position.getIndex() == 0) {
        return 0.0;
    }
    UErrorCode status = U_ZERO_ERROR;
    const double value = number.getDouble(status);
    return U_SUCCESS(status) ? value : 0.0;
}

int64_t ALSAudioInfo::getTotalDuration() const {
    if (!isDurationAuto()) {
        return mDuration;
    }
    if (hasAudioFiles()) {
        // 64 bits wide, since two files of 1500000000 ms together already exceed int32_t.
        int64_t total = 0;
        for (const ALCAudioFileInfo& file : *mAudioFiles) {
            total += file.getDuration();
        }
        return total;
    }
    // Tested directly, as this const method must not make a main file; one that exists gives its
    // own duration, even 0, and not the default.
    if (!mAudioFile) {
        return DEFAULT_DURATION_MS;
    }
    return mAudioFile->getDuration();
}
