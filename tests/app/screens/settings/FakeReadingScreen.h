#pragma once

#include "app/model/Constants.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/settings/ReadingScreenLinks.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/screens/settings/TextSizeViewController.h"

#include <string>
#include <vector>

namespace vellumry::settings::testing {

// Stands where the reading screen will: it hands itself to the screens it
// opens, as the reading screen does, and records every call they make.
class FakeReadingScreen final : public screens::Screen, public SettingsReturnTarget, public TextAppearanceTarget {
public:
    void keepPlace() override { calls.push_back("keepPlace"); }
    void setForceReload(bool forceReload) override { calls.push_back(forceReload ? "forceReload" : "noReload"); }
    void setInitialChapter(bool setInitialChapter) override {
        calls.push_back(setInitialChapter ? "initialChapter" : "noInitialChapter");
        initialChapter = setInitialChapter;
    }
    int bookNumber() const override { return book; }
    void setBookNumber(int number) override {
        calls.push_back("book " + std::to_string(number));
        book = number;
        // A book shown anew starts at its first chapter, unless told not to.
        if (initialChapter) {
            chapter = 1;
        }
        initialChapter = true;
    }
    int chapterNumber() const override { return chapter; }
    void setChapterNumber(int number) override {
        calls.push_back("chapter " + std::to_string(number));
        chapter = number;
    }
    void applyLayoutDirection() override { calls.push_back("layoutDirection"); }

    void applyFontSizeToCurrentPage() override { calls.push_back("applyFontSize"); }
    void setFontSizeChanged(bool changed) override { calls.push_back(changed ? "fontSizeChanged" : "fontSizeKept"); }
    void changeColorTheme(const std::string& theme) override { calls.push_back("theme " + theme); }

    void prepare(screens::Segue& segue) override {
        screens::Screen& shown = screens::visibleControllerOrSelf(*segue.destination);
        if (auto* settingsScreen = dynamic_cast<SettingsViewController*>(&shown)) {
            settingsScreen->setScriptureView(this);
        } else if (auto* textSize = dynamic_cast<TextSizeViewController*>(&shown)) {
            textSize->setRootViewController(this);
        }
    }
    bool canPerformUnwind(std::string_view action) const override { return action == "audioSpeedStatusSelected:"; }
    void performUnwind(std::string_view action, const screens::Segue& /*segue*/) override {
        calls.push_back(std::string(action));
    }

    int book = 5;
    int chapter = 12;
    bool initialChapter = true;
    std::vector<std::string> calls;
};

} // namespace vellumry::settings::testing
