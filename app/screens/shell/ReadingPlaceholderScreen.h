#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScriptureView.h"

#include <functional>
#include <memory>
#include <string>

namespace vellumry::platform {
class Animator;
}

namespace vellumry::model {
class Book;
}

namespace vellumry::reading {
class PageWebViewFactory;
class ScripturePageViewController;
} // namespace vellumry::reading

namespace vellumry::shell {

// Stands where the reading screen will: the chapters of the first book as
// chapter pages in a pager, so that start-up ends on the text. It answers
// what the pages ask of a reading screen, plainly: no audio, no contents.
class ReadingPlaceholderScreen final : public screens::CommonViewController,
                                       public reading::ScriptureView,
                                       public reading::PageViewControllerDataSource {
    Q_OBJECT
public:
    // All outlive the screen.
    ReadingPlaceholderScreen(services::AppContext& context, reading::PageWebViewFactory& webViews,
                             platform::Animator& animator, QWidget* parent = nullptr);
    ~ReadingPlaceholderScreen() override;

    // Shows the chapter shown first (the edition's start chapter of its
    // start book); `done` says whether its page loaded.
    void showFirstChapter(std::function<void(bool loaded)> done);
    reading::PageViewController& pager() { return *mPager; }
    // The chapter page of that chapter of the shown book, its view loaded;
    // nullptr outside the book.
    std::unique_ptr<reading::ScripturePageViewController> makePage(int chapter);

    // ScriptureView
    reading::ReadingScreenState& readingState() override { return mState; }
    double storyBookPageDuration(int32_t chapter) override;
    void setCurrentTiming(const std::string& label, model::Book& book) override;
    void turnAudioOff() override {}
    void goToReference(const ALSReference& reference, bool highlightVerse) override;

    // PageViewControllerDataSource
    std::unique_ptr<screens::Screen> viewControllerBefore(reading::PageViewController& pager,
                                                          screens::Screen& page) override;
    std::unique_ptr<screens::Screen> viewControllerAfter(reading::PageViewController& pager,
                                                         screens::Screen& page) override;

protected:
    void didAppear() override;

private:
    std::unique_ptr<screens::Screen> neighbourOf(screens::Screen& page, int step);

    reading::PageWebViewFactory& mWebViews;
    platform::Animator& mAnimator;
    reading::ReadingScreenState mState;
    model::Book* mBook = nullptr;
    reading::PageViewController* mPager = nullptr;
};

} // namespace vellumry::shell
