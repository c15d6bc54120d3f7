#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/layouts/LayoutEditor.h"

#include <QPointer>

#include <string>

class QPushButton;

namespace vellumry::layouts {

class LayoutReturnTarget;
class LayoutTabBarViewController;
struct PaneEntry;

// Where the reader chooses the reading layout (one pane, two panes, verse
// by verse) and the book collection of each pane: one tab per layout that
// the edition enables, the bar of tabs hidden when only one is left,
// opening on the tab of the stored layout. Cancel closes it and changes
// nothing stored; OK stores the layout of the tab shown last and its panes,
// makes its collections current and has the reading screen show the same
// book and chapter in the new layout.
class LayoutConfigViewController final : public screens::CommonViewController, public LayoutEditor {
    Q_OBJECT
public:
    explicit LayoutConfigViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~LayoutConfigViewController() override;
    Q_DISABLE_COPY_MOVE(LayoutConfigViewController)

    // The reading screen to refresh after OK (a LayoutReturnTarget). Without
    // one the screen looks for it below itself on its navigation stack.
    screens::Screen* scriptureView() const { return mScriptureView; }
    void setScriptureView(screens::Screen* readingScreen) override { mScriptureView = readingScreen; }

    LayoutTabBarViewController* tabVC() const { return mTabVC; }
    // -1 when the tab of that layout is not offered.
    int singlePaneIndex() const { return mSinglePaneIndex; }
    int twoPaneIndex() const { return mTwoPaneIndex; }
    int verseByVerseIndex() const { return mVerseByVerseIndex; }
    QPushButton* cancelButton() const { return mCancelButton; }
    QPushButton* okButton() const { return mOkButton; }

    void cancelButtonPressed();
    void okButtonPressed();
    // Stores and applies the layout of the tab shown last.
    void applyLayout();

protected:
    void willAppear() override;
    void didAppear() override;
    void willDisappear() override;
    void didDisappear() override;

private:
    void viewDidLoad();
    void configureTabs();
    void selectStoredLayoutTab();
    // The id of the pane entry of a row of the tab at that index; "" when
    // there is no such tab.
    std::string paneId(int tabIndex, int row) const;
    // The reading screen to refresh: the one set, else the one below on
    // the navigation stack; none when neither is there.
    LayoutReturnTarget* readingScreen();
    // Shows the same book (when the new first collection has it) and
    // chapter again on a page built for the new panes.
    void reloadScriptureView(const std::string& bookId);
    void close();

    QPointer<screens::Screen> mScriptureView;
    LayoutTabBarViewController* mTabVC = nullptr;
    int mSinglePaneIndex = -1;
    int mTwoPaneIndex = -1;
    int mVerseByVerseIndex = -1;
    QPushButton* mCancelButton = nullptr;
    QPushButton* mOkButton = nullptr;
};

} // namespace vellumry::layouts
