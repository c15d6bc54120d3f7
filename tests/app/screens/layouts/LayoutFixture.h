#pragma once

#include "FakePlatform.h"
#include "SampleEditionCopy.h"
#include "StandInReadingRun.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/layouts/BCListTableViewController.h"
#include "app/screens/layouts/CommonLayoutViewController.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutOptionTable.h"
#include "app/screens/layouts/LayoutReturnTarget.h"
#include "app/screens/layouts/LayoutRowCells.h"
#include "app/screens/layouts/LayoutScenes.h"
#include "app/screens/layouts/LayoutTabBarViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::layouts::testing {

// Stands where the reading screen will, below the layout screen on the
// navigation stack, and records what the layout screen asks of it.
class FakeReadingScreen final : public screens::Screen, public LayoutReturnTarget {
public:
    void keepPlace() override { calls.push_back("keepPlace"); }
    void setForceReload(bool forceReload) override { calls.push_back("forceReload " + flag(forceReload)); }
    void setInitialChapter(bool setInitialChapter) override {
        calls.push_back("initialChapter " + flag(setInitialChapter));
    }
    int bookNumber() const override { return book; }
    void setBookNumber(int bookNumber) override {
        book = bookNumber;
        calls.push_back("book " + std::to_string(bookNumber));
    }
    int chapterNumber() const override { return chapter; }
    void setChapterNumber(int chapterNumber) override {
        chapter = chapterNumber;
        calls.push_back("chapter " + std::to_string(chapterNumber));
    }
    void applyLayoutDirection() override { calls.push_back("layoutDirection"); }

    int book = 0;
    int chapter = 0;
    std::vector<std::string> calls;

private:
    static std::string flag(bool value) { return value ? "true" : "false"; }
};

// One run over a copy of the sample edition (WEB "C01" and BSB "C02"; a
// third collection "C03" when a test adds it): the program's window with a
// stand-in reading screen as the main screen, and the layout scenes.
class LayoutFixture : public ::testing::Test {
protected:
    static constexpr std::string_view kWeb = "World English Bible";
    static constexpr std::string_view kBsb = "Berean Standard Bible";
    static constexpr std::string_view kThird = "Third Test Bible";

    struct Run : screens::testing::StandInReadingRun<FakeReadingScreen> {
        explicit Run(LayoutFixture& fixture) : StandInReadingRun(fixture.platform.platform()) {
            Result loaded = context.scripture().loadLibrary();
            EXPECT_TRUE(loaded.isOk()) << loaded.describe();
            registerLayoutScenes(registry, context);
            show();
        }
    };

    // A third collection, "C03", with John only.
    void addThirdCollection() {
        services::testing::insertIntoConfig(
            assets, "  <translation-mappings",
            "  <books id=\"C03\">\n    <book-collection-name>Third Test Bible</book-collection-name>\n"
            "    <book-collection-abbrev>TTB</book-collection-abbrev>\n"
            "    <book id=\"JHN\">\n      <name>John</name>\n      <abbrev>Jhn</abbrev>\n"
            "      <filename>BSB-JHN.usfm</filename>\n      <count chapters=\"21\"/>\n    </book>\n  </books>\n");
    }

    Run& start() {
        run.reset();
        run = std::make_unique<Run>(*this);
        return *run;
    }

    services::Scripture& scripture() { return run->context.scripture(); }
    services::EditionServices& services() { return *scripture().services(); }
    screens::Navigator& navigator() { return run->navigator; }
    FakeReadingScreen& reading() { return *run->reading; }
    void setLayoutEnabled(ALSLayoutMode mode, bool enabled) {
        scripture().loadedLibrary()->getConfig().getLayoutsConfig().getLayoutConfig(mode)->setEnabled(enabled);
    }

    // The layout configuration screen as the chapter page presents it (from
    // its pane button or the slide menu's layout entry): inside a navigation
    // controller, as a popover, told of the reading screen.
    LayoutConfigViewController& openConfiguration() {
        std::unique_ptr<screens::Screen> made = navigator().instantiate(model::Constants::layoutConfigControllerId);
        auto* config = dynamic_cast<LayoutConfigViewController*>(made.get());
        EXPECT_NE(config, nullptr);
        if (config != nullptr) {
            config->setScriptureView(&reading());
        }
        navigator().presentPopover(std::make_unique<screens::NavigationController>(std::move(made)), reading(),
                                   {&reading(), {}, screens::PopoverArrow::Up});
        QCoreApplication::processEvents();
        return *config;
    }

    static CommonLayoutViewController& tab(LayoutConfigViewController& config, int index) {
        auto* shown = dynamic_cast<CommonLayoutViewController*>(
            config.tabVC()->viewControllers().at(static_cast<std::size_t>(index)));
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    static void selectTab(LayoutConfigViewController& config, int index) {
        config.tabVC()->setSelectedIndex(index);
        QCoreApplication::processEvents();
    }

    // The texts the rows of a layout screen show, in order.
    static std::vector<std::string> rowTexts(const CommonLayoutViewController& screen) {
        std::vector<std::string> texts;
        const LayoutOptionTable* table = screen.optionTable();
        for (int row = 0; row < table->rowCount(); ++row) {
            texts.push_back(table->cell(row)->rowLabel()->text().toStdString());
        }
        return texts;
    }
    static std::vector<std::string> rowIds(const CommonLayoutViewController& screen) {
        std::vector<std::string> ids;
        const LayoutOptionTable* table = screen.optionTable();
        for (int row = 0; row < table->rowCount(); ++row) {
            ids.push_back(table->cell(row)->bcId());
        }
        return ids;
    }

    // Taps the row, then the row of that text in the list it opens.
    void pick(CommonLayoutViewController& screen, int row, std::string_view listText) {
        QTest::mouseClick(screen.optionTable()->cell(row), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* list =
            dynamic_cast<BCListTableViewController*>(&screens::visibleControllerOrSelf(*navigator().topScreen()));
        ASSERT_NE(list, nullptr) << "no list for row " << row;
        for (int listRow = 0; listRow < list->rowCount(); ++listRow) {
            if (list->cell(listRow)->bcNameLabel()->text().toStdString() == listText) {
                QTest::mouseClick(list->cell(listRow), Qt::LeftButton);
                flushDeletions();
                return;
            }
        }
        ADD_FAILURE() << "the list has no row " << listText;
    }
    // Runs the deletions the navigator and the tables left to the event loop.
    static void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    test::TemporaryFolder temporary;
    std::filesystem::path assets = services::testing::copySampleEdition(temporary);
    services::testing::FakePlatform platform{assets};
    std::unique_ptr<Run> run;
};

} // namespace vellumry::layouts::testing
