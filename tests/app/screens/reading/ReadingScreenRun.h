#pragma once

#include "FakePlatform.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace vellumry::reading::testing {

// A copy of the sample edition that a test may change.
class EditionCopy {
public:
    EditionCopy() : assets(services::testing::copySampleEdition(folder)) {}

    // Takes the text out of the app definition.
    void removeFromConfig(const std::string& text) const {
        const std::filesystem::path config = assets / "Config.xml";
        std::string xml = test::readFile(config);
        const std::size_t at = xml.find(text);
        ASSERT_NE(at, std::string::npos) << text;
        xml.erase(at, text.size());
        std::ofstream(config, std::ios::binary | std::ios::trunc) << xml;
    }

    test::TemporaryFolder folder;
    std::filesystem::path assets;
};

// The reading screen as the application shows it: the first screen of the
// main navigation controller, presented over the start-up screen of the
// program's window, on scripted page views and virtual time.
struct ReadingScreenRun {
    explicit ReadingScreenRun(const std::filesystem::path& assets) : fakes(assets) {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        reading = new ScriptureViewController(context, {webViews, animator});
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        navigation = program.main;
    }

    void setFeature(const std::string& name, bool on) {
        context.scripture().loadedLibrary()->getConfig().getFeatures().setValue(name, on ? "true" : "false");
    }

    // Opens where a reader left off at that chapter of that book.
    void openAt(const std::string& book, int chapter) {
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        fakes.prefs.setInteger(model::Constants::bookNumberKey, collection.bookIndex(book));
        fakes.prefs.setInteger(model::Constants::chapterNumberKey, chapter);
        open();
    }

    void open() {
        window.show();
        reading->loadViewIfNeeded();
        settle();
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            fakes.loop.runPending();
        }
    }

    ScriptureViewController& screen() { return *reading; }

    services::testing::FakePlatform fakes;
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    screens::NavigationController* navigation = nullptr;
    ScriptureViewController* reading = nullptr;
};

} // namespace vellumry::reading::testing
