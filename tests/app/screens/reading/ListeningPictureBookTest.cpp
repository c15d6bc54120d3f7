#include "ListeningFixture.h"

#include "app/model/Book.h"
#include "scripture/audio/ALSTiming.h"

#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <filesystem>

namespace vellumry::reading {
namespace {

using namespace std::chrono_literals;
using testing::ListeningEdition;
using testing::ListeningRun;

std::string currentLabel(ListeningRun& run) {
    const ALSTiming* timing = run.screen.listening().timings().current();
    return timing != nullptr ? timing->getLabel() : "";
}

// A picture book of three pages read from one ten-second file: page 1 from
// 0 to 3 s, page 2 from 3 to 6 s, page 3 from 6 to 10 s.
class PictureBookTest : public ::testing::Test {
protected:
    PictureBookTest() {
        edition.addPictureBook();
        run.emplace(edition);
        run->openAt("STY", 1);
    }

    ScriptureViewController& screen() { return run->screen; }
    const ReadingBars& bar() { return run->screen.bars(); }

    ListeningEdition edition;
    std::optional<ListeningRun> run;
};

TEST_F(PictureBookTest, theBookHasItsOwnBarAndNoChapterAudioBar) {
    ASSERT_NE(screen().place().shownBook(), nullptr);
    ASSERT_TRUE(screen().place().shownBook()->media().isSingleAudioFileStoryBook());
    ASSERT_TRUE(screen().state().currentChapterHasAudio);
    EXPECT_EQ(bar().height(ReadingBars::Bar::ImageAudio).constant(), ReadingBars::imageAudioViewHeightShown);
    EXPECT_FALSE(bar().imageAudioView()->isHidden());
    screen().listening().audioButtonPressed();
    EXPECT_TRUE(bar().vwAudioButton()->isHidden());
}

TEST_F(PictureBookTest, theAudioTurnsThePagesForwardOnly) {
    screen().listening().pictureBook().playPressed();
    run->advance(2'800ms);
    EXPECT_EQ(screen().place().chapterNumber(), 1);
    EXPECT_EQ(currentLabel(*run), "1b");
    run->advance(400ms);
    EXPECT_EQ(screen().place().chapterNumber(), 2);
    EXPECT_EQ(screen().currentPage()->chapterNumber(), 2);
    EXPECT_TRUE(screen().listening().isPlaying());
    EXPECT_EQ(currentLabel(*run), "2a");

    // The position catches up with the page, then a report from page 1
    // comes late: the book is not turned back.
    screen().listening().playerTimeChanged(3'500);
    EXPECT_FALSE(screen().listening().timings().isMoving());
    screen().listening().playerTimeChanged(1'500);
    EXPECT_EQ(screen().place().chapterNumber(), 2);
    EXPECT_EQ(currentLabel(*run), "2a");
}

TEST_F(PictureBookTest, forwardFromThePagesLastPhraseTurnsToTheNextPage) {
    screen().listening().pictureBook().playPressed();
    run->advance(4'400ms);
    ASSERT_EQ(screen().place().chapterNumber(), 2);
    ASSERT_EQ(currentLabel(*run), "2b");
    screen().listening().timings().forwardPressed();
    run->settle();
    EXPECT_EQ(screen().place().chapterNumber(), 3);
    EXPECT_EQ(run->audioPlayer.position(), 6'000);
    EXPECT_TRUE(screen().listening().isPlaying());
}

TEST_F(PictureBookTest, theSliderTurnsToThePageOfItsPositionAndStaysPaused) {
    screen().listening().pictureBook().playPressed();
    run->advance(1'000ms);
    screen().listening().sliderTouchDown();
    // Still on page 1: nothing changes, not even the playback.
    bar().imageAudioPositionSlider()->setValue(200);
    screen().listening().pictureBook().sliderTouchUp();
    EXPECT_EQ(screen().place().chapterNumber(), 1);
    EXPECT_TRUE(screen().listening().isPlaying());
    // Page 2.
    screen().listening().sliderTouchDown();
    bar().imageAudioPositionSlider()->setValue(500);
    screen().listening().pictureBook().sliderTouchUp();
    run->settle();
    EXPECT_FALSE(screen().listening().isSliderDragging());
    EXPECT_EQ(screen().place().chapterNumber(), 2);
    EXPECT_FALSE(screen().listening().isPlaying());
    EXPECT_FALSE(bar().imageAudioPlay()->isHidden());
}

TEST_F(PictureBookTest, theProgressMeasuresTheWholeBook) {
    screen().listening().pictureBook().playPressed();
    run->advance(5'000ms);
    const auto total = static_cast<double>(screen().place().shownBook()->media().totalAudioDuration().totalSeconds);
    ASSERT_GT(total, 0.0);
    EXPECT_EQ(bar().imageAudioPositionSlider()->value(), static_cast<int>(std::lround(5.0 / total * 1000)));
    EXPECT_TRUE(bar().imageAudioProgressText()->text().startsWith(QStringLiteral("0:05 / ")));
}

TEST_F(PictureBookTest, eachPageLastsAsLongAsItsPhrases) {
    const struct {
        int page;
        double seconds;
    } cases[] = {{1, 3.0}, {2, 3.0}, {3, 4.0}, {9, 5.0}};
    for (const auto& [page, seconds] : cases) {
        EXPECT_DOUBLE_EQ(screen().pageRequests().storyBookPageDuration(page), seconds) << page;
    }
}

TEST_F(PictureBookTest, theBarSlidesAwayWhilePlayingAndComesBackOnPauseOrATap) {
    screen().listening().pictureBook().playPressed();
    run->advance(2'900ms);
    EXPECT_EQ(screen().listening().pictureBook().bottomOffset(), 0.0);
    run->advance(1'200ms);
    EXPECT_EQ(screen().listening().pictureBook().bottomOffset(), -40.0);

    screen().listening().pictureBook().pausePressed();
    EXPECT_EQ(screen().listening().pictureBook().bottomOffset(), 0.0);
    EXPECT_FALSE(screen().listening().isPlaying());

    // Paused within the 3 s, the bar stays.
    screen().listening().pictureBook().playPressed();
    screen().listening().pictureBook().pausePressed();
    run->advance(4'000ms);
    EXPECT_EQ(screen().listening().pictureBook().bottomOffset(), 0.0);
}

TEST_F(PictureBookTest, aTapOnThePictureSlidesTheBarInAndOutAgainWhilePlaying) {
    screen().listening().pictureBook().playPressed();
    run->advance(4'100ms);
    ASSERT_EQ(screen().listening().pictureBook().bottomOffset(), -40.0);
    // A tap on the picture.
    QTest::mouseClick(screen().currentPage()->illustration().topScrollView(), Qt::LeftButton);
    EXPECT_EQ(screen().listening().pictureBook().bottomOffset(), 0.0);
    EXPECT_EQ(screen().listening().pictureBook().shownOffset(), -40.0);
    run->advance(1'100ms);
    EXPECT_EQ(screen().listening().pictureBook().shownOffset(), 0.0);
    // A tap while the bar shows schedules nothing more.
    screen().pageRequests().revealImageAudioBar();
    run->advance(2'000ms);
    EXPECT_EQ(screen().listening().pictureBook().bottomOffset(), 0.0);
    run->advance(2'000ms);
    EXPECT_EQ(screen().listening().pictureBook().bottomOffset(), -40.0);
    EXPECT_EQ(screen().listening().pictureBook().shownOffset(), -40.0);
}

TEST_F(PictureBookTest, theEndOfTheFileEndsTheBook) {
    screen().listening().pictureBook().playPressed();
    run->advance(11'000ms);
    EXPECT_FALSE(screen().listening().isPlaying());
    EXPECT_FALSE(bar().imageAudioPlay()->isHidden());
}

// The same book with still pictures on its pages, on a screen shown at a
// size of the test's choosing: what the reader sees of the pictures.
class PictureBookPicturesTest : public ::testing::Test {
protected:
    PictureBookPicturesTest() { edition.addPictureBook(); }

    // Page `page`'s picture, one colour, of that size in pixels.
    void writePicture(int page, QSize size) {
        const std::filesystem::path folder = edition.assets / "illustrations";
        std::filesystem::create_directories(folder);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(
            picture.save(QString::fromStdString((folder / ("p" + std::to_string(page) + ".jpg")).string()), "JPG"));
    }

    ScriptureViewController& open(QSize screenSize) {
        run.emplace(edition);
        run->screen.resize(screenSize);
        run->openAt("STY", 1);
        run->screen.show();
        run->settle();
        return run->screen;
    }

    // The still picture fills its area, which the picture's height asks for.
    static void expectPictureShown(ScripturePageViewController& page) {
        ASSERT_NE(page.illustration().topImageView(), nullptr);
        EXPECT_GT(page.illustration().topScrollView()->height(), 0);
        EXPECT_EQ(page.illustration().topImageView()->geometry(), page.illustration().topScrollView()->rect());
        EXPECT_TRUE(page.illustration().topImageView()->isVisible());
    }

    ListeningEdition edition;
    std::optional<ListeningRun> run;
};

TEST_F(PictureBookPicturesTest, aPageReachedByPagingShowsItsPictureAtOnce) {
    for (const int page : {1, 2, 3}) {
        writePicture(page, QSize(400, 300));
    }
    ScriptureViewController& screen = open(QSize(600, 900));
    expectPictureShown(*screen.currentPage());
    ASSERT_TRUE(screen.pager()->turnForward());
    run->settle();
    ASSERT_EQ(screen.currentPage()->chapterNumber(), 2);
    expectPictureShown(*screen.currentPage());
}

TEST_F(PictureBookPicturesTest, aPictureTallerThanThePageLeavesTheWindowItsSize) {
    writePicture(1, QSize(100, 3000));
    ScriptureViewController& screen = open(QSize(900, 600));
    ScripturePageViewController& page = *screen.currentPage();
    EXPECT_EQ(screen.size(), QSize(900, 600));
    EXPECT_LT(screen.minimumSizeHint().height(), 600);
    // The picture takes the whole page, no more.
    EXPECT_EQ(page.illustration().topScrollView()->height(), page.height());
    expectPictureShown(page);
}

TEST_F(PictureBookPicturesTest, aDoubleClickOnThePictureTogglesFullScreenAsOnTheText) {
    writePicture(1, QSize(400, 300));
    ScriptureViewController& screen = open(QSize(600, 900));
    ASSERT_FALSE(screen.state().fullscreen);
    QTest::mouseDClick(screen.currentPage()->illustration().topScrollView(), Qt::LeftButton);
    run->settle();
    EXPECT_TRUE(screen.state().fullscreen);
    QTest::mouseDClick(screen.currentPage()->illustration().topScrollView(), Qt::LeftButton);
    run->settle();
    EXPECT_FALSE(screen.state().fullscreen);
}

} // namespace
} // namespace vellumry::reading
