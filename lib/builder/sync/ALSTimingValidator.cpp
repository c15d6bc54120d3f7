#include "builder/sync/ALSTimingValidator.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslationMappings.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/phrases/ALSLabeledPhrases.h"
#include "scripture/phrases/ALSPhraseListWriter.h"
#include "scripture/phrases/ALSPhrasesInfo.h"

namespace {

// Starts the report with its heading or continues its list, then adds the item.
void appendToReport(std::string& report, const std::string& heading, std::string_view item) {
    if (report.empty()) {
        report = heading + ' ';
    } else {
        report += ", ";
    }
    report += item;
}

} // namespace

std::string ALSTimingValidator::getString(std::string_view id) const {
    if (std::optional<std::string> text = mTranslationMappings->getTranslatedString(id)) {
        return *std::move(text);
    }
    if (std::optional<std::string> text = mTranslationMappings->getFirstTranslatedString(id)) {
        return *std::move(text);
    }
    return std::string(id);
}

std::string ALSTimingValidator::validateTimings(ALSPhrasesInfo& phrasesInfo, ALSBook& book, const ALSChapter& chapter,
                                                ALSTimings& timings) const {
    ALSConfig& config = mLibrary->getConfig();
    phrasesInfo.setPhraseEndingChars(config.getFeatures().getValue(ALSScriptureFeatureName::AUDIO_PHRASE_END_CHARS));
    // The writer keeps its own copy of the settings, so the letters go in first.
    phrasesInfo.setIncludeAbcInPhraseMarkers(true);
    ALSPhraseListWriter writer(phrasesInfo, config.getMarkers());

    std::string missing;
    std::string notSplit;
    if (timings.isEmpty()) {
        missing = getString(NO_TIMINGS_FOUND);
    } else {
        const ALSLabeledPhrases phrases = writer.getLabeledPhrases(book, chapter);
        const std::size_t count = phrases.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& label = phrases.get(i).getLabel();
            if (timings.getTimingFromLabel(label) != nullptr) {
                continue;
            }
            // A verse timed whole: "12a" without a timing of its own but with one for "12".
            if (ALSTimings::getAlphaStringFromLabel(label) == "a" && label != "a") {
                std::string base = label;
                base.erase(base.find('a'), 1);
                if (timings.getTimingFromLabel(base) != nullptr) {
                    if (i + 1 < count && phrases.get(i + 1).getLabel() == base + "b" &&
                        timings.getTimingFromLabel(base + "b") == nullptr) {
                        appendToReport(notSplit, getString(VERSE_NOT_SPLIT), base);
                        // The verse's other phrases are covered by this one report.
                        while (i + 1 < count && phrases.get(i + 1).getLabel().starts_with(base)) {
                            ++i;
                        }
                    }
                    continue;
                }
            }
            appendToReport(missing, getString(MISSING), label);
        }
    }
    if (!missing.empty()) {
        missing += ". ";
    }
    return missing + notSplit;
}
