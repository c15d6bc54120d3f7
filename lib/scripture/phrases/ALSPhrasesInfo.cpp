#include "scripture/phrases/ALSPhrasesInfo.h"

#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

namespace {

// The language a new record names until the builder sets the edition's.
constexpr std::string_view kDefaultLanguageCode = "eo";

} // namespace

ALSPhrasesInfo::ALSPhrasesInfo()
    : mLanguageCode(kDefaultLanguageCode),
      // The first chapter of a recording often opens with a longer
      // introduction than the chapters after it.
      mDetectHeadChapter1(ALSSyncTaskDetectMode::AUTO_DETECT, 6.0, 12.0, 6.0),
      mDetectHeadChapter2(ALSSyncTaskDetectMode::AUTO_DETECT, 3.0, 6.0, 3.0) {}

bool ALSPhrasesInfo::isIncludeAbcInPhraseMarkers() const {
    return mIncludeAbcInPhraseMarkers || mExportType == ALSPhrasesExportType::TAB ||
           mExportType == ALSPhrasesExportType::AENEAS;
}

ALCChanges* ALSPhrasesInfo::getSyncChanges() const {
    return mLibrary != nullptr ? &mLibrary->getConfig().getSyncChanges() : nullptr;
}
