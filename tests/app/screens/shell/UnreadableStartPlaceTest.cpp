// The sample edition's window started on a place that cannot be shown, on
// the real web engine: the place the reader left, or the edition's start
// reference, in a book whose file is spoilt (missing, empty, a folder,
// garbage, an empty gzip), in one pane or in the second of two. The window
// opens on the nearest place that can be shown and tells the reader which
// place could not be opened and why; the place left stays stored, so the
// next start, once the book reads again, opens there.
#include "ReadingWindowRun.h"
#include "SpoiltFiles.h"
#include "app/model/Constants.h"
#include "app/model/Book.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ReadingScreenState.h"

#include <optional>
#include <string>
#include <vector>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runUntil;

struct StartCase {
    const char* what;
    bool twoPanes;
    const char* spoilt;
    // The place the reader left; none for a first start.
    std::optional<std::pair<const char*, int>> left;
    // The place shown instead, with words of its text.
    const char* shownBook;
    int shownChapter;
    const char* shownWords;
    std::vector<const char*> told;
    // The place shown once the book reads again, with words of its text.
    const char* againBook;
    int againChapter;
    const char* againWords;
};

const StartCase kCases[] = {
    {"the place left", false, "ROM.usfm", std::pair("ROM", 3), "REV", 1, "Patmos",
     {"Romans 3", "ROM.usfm", "Revelation 1"}, "ROM", 3, "circumcision"},
    {"the place left, its second pane", true, "BSB-ROM.usfm", std::pair("ROM", 3), "REV", 1, "Patmos",
     {"Romans 3", "Berean Standard Bible", "BSB-ROM.usfm", "Revelation 1"}, "ROM", 3, "circumcision"},
    {"the start reference", false, "JHN.usfm", std::nullopt, "ROM", 1, "Paul", {"John 1", "JHN.usfm", "Romans 1"},
     "JHN", 1, "In the beginning"},
};

class UnreadableStartPlaceTest : public ::testing::TestWithParam<Damage>, public ReadingWindowRun {
public:
    // Opens the window on the reader's stored choices.
    void start(const StartCase& c, const std::optional<std::pair<int, int>>& stored) {
        open([&](platform::MemorySettingsStore& settings) {
            if (stored) {
                settings.setInteger(Constants::bookNumberKey, stored->first);
                settings.setInteger(Constants::chapterNumberKey, stored->second);
            }
            settings.setText(Constants::lastLayoutKey,
                             std::string(c.twoPanes ? Constants::layoutTwo : Constants::layoutSingle));
            settings.setText("splitID1", "C01");
            settings.setText("splitID2", "C02");
        }, false);
    }
    // A first start shows the edition's contents screen; its title leads
    // to the place behind it.
    void leaveContents() {
        if (reading->state().displayingContents) {
            ReadingPage* contents = reading->currentPage();
            reading->place().contentsTitlePressed();
            ASSERT_TRUE(runUntil([&] { return reading->currentPage() != contents && pageLoaded(); }));
        }
    }
    std::optional<std::pair<int, int>> storedPlace() {
        const std::optional<std::int64_t> book = rig->settings.integer(Constants::bookNumberKey);
        const std::optional<std::int64_t> chapter = rig->settings.integer(Constants::chapterNumberKey);
        if (!book || !chapter) {
            return std::nullopt;
        }
        return std::pair(static_cast<int>(*book), static_cast<int>(*chapter));
    }
    // The place shown, and every pane showing text.
    void expectShown(const char* bookId, int chapter, const std::string& words) {
        ASSERT_TRUE(runUntil([this] { return pageLoaded(); }));
        const model::Book* book = reading->place().shownBook();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->bookId(), bookId);
        EXPECT_EQ(reading->place().chapterNumber(), chapter);
        ReadingPage* page = reading->currentPage();
        EXPECT_TRUE(runUntil([&] { return textOf(*page->webView()).find(words) != std::string::npos; }))
            << "pane 1 shows: " << textOf(*page->webView()).substr(0, 200);
        if (platform::WebView* pane2 = page->panes().pane2WebView(); pane2 != nullptr) {
            EXPECT_TRUE(runUntil([&] { return textOf(*pane2).find(words) != std::string::npos; }))
                << "pane 2 shows: " << textOf(*pane2).substr(0, 200);
        }
    }
};

TEST_P(UnreadableStartPlaceTest, opensOnTheNearestPlaceTellsWhyAndKeepsThePlaceLeft) {
    for (const StartCase& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(assets);
        fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
        GetParam().spoil(assets / c.spoilt);
        std::optional<std::pair<int, int>> left;
        if (c.left) {
            left = std::pair(bookNumberIn(assets, c.left->first), c.left->second);
        }
        start(c, left);
        expectTold(c.told);
        leaveContents();
        expectShown(c.shownBook, c.shownChapter, c.shownWords);
        EXPECT_EQ(storedPlace(), left) << "the place left is kept while the reader has not moved";
        const std::optional<std::pair<int, int>> kept = storedPlace();

        // The reader moves on: the place reached is stored.
        reading->currentPage()->panes().webViewWidget()->setFocus(Qt::MouseFocusReason);
        press(Qt::Key_PageDown);
        ASSERT_TRUE(runUntil([&] { return reading->place().chapterNumber() == c.shownChapter + 1 && pageLoaded(); }));
        EXPECT_EQ(storedPlace(), std::pair(reading->place().bookNumber(), c.shownChapter + 1));

        // The book reads again: the next start, on the choices kept before
        // the move, opens where the reader left it (or at the start).
        rig.reset();
        fs::remove_all(assets / c.spoilt);
        fs::copy_file(fs::path(VELLUMRY_SAMPLE_ASSETS) / c.spoilt, assets / c.spoilt);
        start(c, kept);
        leaveContents();
        expectShown(c.againBook, c.againChapter, c.againWords);
        for (screens::alerts::AlertController* alert : rig->window.findChildren<screens::alerts::AlertController*>()) {
            EXPECT_FALSE(alert->isVisible()) << alert->message().value_or(QString()).toStdString();
        }
        rig.reset();
    }
}

std::string shapeName(const ::testing::TestParamInfo<Damage>& shape) {
    return shape.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnreadableStartPlaceTest, ::testing::ValuesIn(kDamages), shapeName);

} // namespace
} // namespace vellumry::shell::testing
