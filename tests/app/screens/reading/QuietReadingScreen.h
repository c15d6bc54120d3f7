#pragma once

#include "app/model/Book.h"
#include "app/platform/SettingsStore.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/Player.h"

#include <string>

namespace vellumry::reading::testing {

// A reading screen behind a page under test that answers what the page asks
// and keeps only the last timing it was told.
class QuietReadingScreen final : public ScriptureView {
public:
    QuietReadingScreen(platform::SettingsStore& prefs, services::Player& player) : state(prefs, player) {}
    ReadingScreenState& readingState() override { return state; }
    double storyBookPageDuration(int32_t /*chapter*/) override { return 5.0; }
    void setCurrentTiming(const std::string& label, model::Book& /*book*/) override { timing = label; }
    void turnAudioOff() override {}
    void goToReference(const ALSReference& /*reference*/, bool /*highlightVerse*/) override {}
    ReadingScreenState state;
    std::string timing;
};

} // namespace vellumry::reading::testing
