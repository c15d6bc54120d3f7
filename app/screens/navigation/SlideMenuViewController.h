#pragma once

#include "app/screens/navigation/SlideMenuSections.h"

#include <QScrollArea>
#include <QWidget>

#include <vector>


namespace vellumry::services {
class Contents;
class Scripture;
} // namespace vellumry::services

namespace vellumry::navigation {

class SlideMenuDelegate;
class SlideMenuRow;

// The reading screen's main menu: a window-sized view over a dimmed
// background with a column of menu rows on the leading side and an empty
// area beside it. It reports the tapped row's action id to its delegate and
// navigates nowhere itself; the delegate slides it in and out.
class SlideMenuViewController final : public QWidget {
    Q_OBJECT
public:
    // Builds the menu from the edition as it is now; the content stays for
    // the menu's life. `contents` may be null (no contents model).
    SlideMenuViewController(services::Scripture& scripture, const services::Contents* contents,
                            QWidget* parent = nullptr);
    ~SlideMenuViewController() override;

    // Not owned; set after the menu is built, so the settings entry does
    // not wait on it.
    void setDelegate(SlideMenuDelegate* delegate) { mDelegate = delegate; }

    const SlideMenuSections& sections() const { return mSections; }
    // The row's widget; nullptr outside the table.
    SlideMenuRow* cell(int section, int row) const;
    QWidget* slideMenuTable() const { return mTable; }
    QWidget* emptySpaceView() const { return mEmptySpace; }

    // Redraws the rows (a theme change shows in them).
    void reloadTable();

    void didSelectRow(int section, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestClose();
    SlideMenuRow* makeCell(int section, int row);

    services::Scripture& mScripture;
    // Before the sections: building them asks whether a delegate is set.
    SlideMenuDelegate* mDelegate = nullptr;
    SlideMenuSections mSections;
    QScrollArea* mTable;
    QWidget* mEmptySpace;
    std::vector<std::vector<SlideMenuRow*>> mCells;
};

} // namespace vellumry::navigation
