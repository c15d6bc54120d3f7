#pragma once

#include "app/screens/annotations/ReadingScreenLink.h"
#include "app/screens/annotations/ScreenTitleFont.h"
#include "app/screens/framework/CommonViewController.h"

#include <memory>
#include <string>

class QToolButton;

namespace vellumry::platform {
class PageWebView;
class WebView;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::annotations {

// The reader's reading history as a page, newest first, over the edition's
// assets folder. A tapped item ("I-" and its position, 0 the oldest) sends
// the reading screen to its reference and returns to it; the clear button
// empties the history and returns.
class HistoryViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    // The factory outlives the screen.
    HistoryViewController(services::AppContext& context, platform::WebViewFactory& webViews, QWidget* parent = nullptr);
    ~HistoryViewController() override;
    Q_DISABLE_COPY_MOVE(HistoryViewController)

    // The reading screen to send to a tapped item; found below this screen
    // on its navigation stack when the opener sets none.
    void setScriptureController(screens::Screen* readingScreen) { mReadingScreen.set(readingScreen); }

    platform::WebView& webView();
    QToolButton* clearButton() const { return mClearButton; }

    // A load the page asks for: an item's address opens the item; another
    // address, or an item address whose position is not a number of the
    // list, changes nothing.
    void openLink(const std::string& address);
    void clearHistoryPressed();

protected:
    void willAppear() override;
    void willDisappear() override;

private:
    void returnToReadingScreen();

    std::unique_ptr<platform::PageWebView> mWebView;
    QToolButton* mClearButton = nullptr;
    ReadingScreenLink mReadingScreen;
    ScreenTitleFont mTitleFont;
};

} // namespace vellumry::annotations
