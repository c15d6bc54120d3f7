#pragma once

#include "FakePlatform.h"
#include "FakeReadingScreen.h"
#include "SampleEditionCopy.h"
#include "StandInReadingRun.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/navigation/NavigationScenes.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::navigation::testing {

// One run of the application over a copy of the sample edition (WEB:
// Genesis and Psalms in the first group; John, Romans, Revelation and the
// glossary in the second): the program's window with a stand-in reading
// screen as the main screen, and the pickers' scenes. Tests may add
// Jude (an introduction; chapter 1 with verses 3 to 9, chapter 2 with
// bridged verses 1-2 to 30-31) and turn the first collection right to left
// before they start.
class PickerFixture : public ::testing::Test {
protected:
    struct Run : screens::testing::StandInReadingRun<FakeReadingScreen> {
        explicit Run(PickerFixture& fixture) : StandInReadingRun(fixture.platform.platform()) {
            Result loaded = context.scripture().loadLibrary();
            EXPECT_TRUE(loaded.isOk()) << loaded.describe();
            registerNavigationScenes(registry, context);
            show();
        }
    };

    void addJude() {
        std::ofstream(assets / "JUD.usfm", std::ios::binary)
            << "\\id JUD\n\\h Jude\n\\toc1 Jude\n\\toc2 Jude\n\\toc3 Jud\n\\mt Jude\n"
               "\\is Introduction\n\\ip A short letter.\n"
               "\\c 1\n\\p\n\\v 3 Three.\n\\v 4 Four.\n\\v 5 Five.\n\\v 9 Nine.\n"
               "\\c 2\n\\p\n\\v 1-2 One and two.\n\\v 3 Three.\n\\v 30-31 Thirty and thirty-one.\n";
        services::testing::insertIntoConfig(
            assets, "    <book id=\"GLO\"",
            "    <book id=\"JUD\">\n      <name>Jude</name>\n      <abbrev>Jud</abbrev>\n"
            "      <group>New Testament</group>\n      <filename>JUD.usfm</filename>\n"
            "      <count chapters=\"2\"/>\n    </book>\n");
    }
    void makeFirstCollectionRightToLeft() {
        const std::filesystem::path config = assets / "Config.xml";
        std::string xml = test::readFile(config);
        const std::string ltr = "<text-direction value=\"LTR\"/>";
        xml.replace(xml.find(ltr), ltr.size(), "<text-direction value=\"RTL\"/>");
        std::ofstream(config, std::ios::binary | std::ios::trunc) << xml;
    }

    Run& start() {
        run.reset();
        run = std::make_unique<Run>(*this);
        return *run;
    }

    services::Scripture& scripture() { return run->context.scripture(); }
    model::BookCollection& collection() { return *scripture().currentBookCollection(); }
    void setFeature(const std::string& name, const std::string& value) {
        scripture().loadedLibrary()->getConfig().getFeatures().setValue(name, value);
    }
    screens::Navigator& navigator() { return run->navigator; }
    FakeReadingScreen& reading() { return *run->reading; }
    const std::vector<std::string>& calls() { return run->reading->calls; }

    // The book of that id, loaded, as the reading screen's current book.
    model::Book& readBook(std::string_view id) {
        model::Book* book = collection().flattenedBook(flattenedIndex(id));
        EXPECT_NE(book, nullptr) << id;
        collection().loading().ensureBookLoaded(*book);
        reading().currentBook = book;
        return *book;
    }
    int32_t flattenedIndex(std::string_view id) {
        int32_t index = 0;
        for (const auto& group : collection().bookArray()) {
            for (const auto& book : group) {
                if (book->bookId() == id) {
                    return index;
                }
                ++index;
            }
        }
        return -1;
    }

    // Opens a picker as its segue from the reading screen does; the picker
    // shown inside its navigation controller.
    template <typename ScreenClass>
    ScreenClass& openFromReading(std::string_view segue) {
        EXPECT_TRUE(navigator().performSegue(segue, reading())) << segue;
        auto* shown = dynamic_cast<ScreenClass*>(navigator().topScreen());
        EXPECT_NE(shown, nullptr) << segue;
        return *shown;
    }
    template <typename ScreenClass>
    ScreenClass* topPicker() {
        return dynamic_cast<ScreenClass*>(navigator().topScreen());
    }

    static void tap(const PickerCell& cell) { QTest::mouseClick(&cell.button(), Qt::LeftButton); }
    static std::vector<std::string> titles(const auto& cells) {
        std::vector<std::string> shown;
        for (const auto* cell : cells) {
            shown.push_back(cell->button().text().toStdString());
        }
        return shown;
    }
    // Runs the deletions the navigator left to the event loop.
    static void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    test::TemporaryFolder temporary;
    std::filesystem::path assets = services::testing::copySampleEdition(temporary);
    services::testing::FakePlatform platform{assets};
    std::unique_ptr<Run> run;
};

} // namespace vellumry::navigation::testing
