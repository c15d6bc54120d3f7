// The chapter page's geometry around its panes: pane 2's share of the space
// and the divider the reader drags to change it, the panes' configuration
// buttons, and the decorative border recoloured for the theme.
#include "app/screens/reading/ScripturePageViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/DeviceTraits.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/framework/WindowTraits.h"
#include "app/screens/layouts/LayoutEditor.h"
#include "app/screens/reading/KenBurnsTransition.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/EditionServices.h"
#include "app/services/FontManager.h"
#include "app/services/ImageHelpers.h"
#include "app/services/LayoutSettings.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "app/services/ThemeColors.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/color/ALCColorDefs.h"
#include "scripture/config/ALSConfig.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace vellumry::reading {

namespace {

// The divider line's thickness and its handle's sizes, in points.
constexpr int kDividerLine = 2;
// The long side lies along the divider line: the handle is 20 wide and 40 high on an upright line,
// 40 wide and 20 high on a level one.
constexpr int kHandleLong = 40;
constexpr int kHandleShort = 20;
// The page's own scroll bar runs down the pane's trailing edge.
constexpr int kScrollBarClearance = 20;
// Between a configuration button and the edges of the strip it sits in.
constexpr int kButtonGap = 4;

// The eight border positions in the order their images are placed, with the
// cell of the border grid each takes.
struct BorderPlace {
    // The same text is written out in layoutBorderImages and setBorderSizes, so a key changed here
    // must change there too.
    const char* key;
    int row;
    int column;
};
// An entry's index is also the index of its piece in mBorderViews. Row 1, column 1 is missing
// because buildBorderFrame puts the panes there.
constexpr std::array<BorderPlace, 8> kBorderPlaces{{{"BT", 2, 1},
                                                    {"BL", 2, 0},
                                                    {"BR", 2, 2},
                                                    {"L", 1, 0},
                                                    {"R", 1, 2},
                                                    {"TP", 0, 1},
                                                    {"TL", 0, 0},
                                                    {"TR", 0, 2}}};

// Drops the fraction, so 380.5 becomes 380 and pane 2 never gets more than its share.
int truncated(double value) {
    return static_cast<int>(std::trunc(value));
}

// Climbs from the widget itself through its parents. A screen without a navigator is passed over
// and does not end the search, so a page inside a pager still gets the traits of the screen
// further out.
screens::DeviceTraits traitsAround(QWidget& widget) {
    for (QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
        if (auto* screen = dynamic_cast<screens::Screen*>(at); screen != nullptr && screen->navigator() != nullptr) {
            return screen->navigator()->traits().current();
        }
    }
    return screens::DeviceTraits::forWindowSize(widget.window()->size());
}

// The same climb as in traitsAround, but there is no fallback: the caller has to handle null.
screens::Navigator* navigatorAround(QWidget& widget) {
    for (QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
        if (auto* screen = dynamic_cast<screens::Screen*>(at); screen != nullptr && screen->navigator() != nullptr) {
            return screen->navigator();
        }
    }
    return nullptr;
}

// Starts at the parent and returns the nearest pager, or null for a page that stands in none.
PageViewController* pagerAround(QWidget& widget) {
    for (QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* pager = qobject_cast<PageViewController*>(up)) {
            return pager;
        }
    }
    return nullptr;
}

// The handle: a small rounded bar across the divider line.
QPixmap handlePixmap(QSize size, const QColor& color) {
    QPixmap pixmap(size);
    // A new pixmap starts with undefined content, so it is cleared first; outside the rounded
    // corners the panes then show through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 4, 4);
    return pixmap;
}

} // namespace

// Puts the panes in the middle of a three by three grid, with the border pieces around them. The
// pieces start at 0 by 0 and get their sizes in setBorderSizes; all the stretch goes to the middle
// cell, so the panes take whatever the border leaves. The divider line and both configuration
// buttons must exist before this is called.
QWidget* ScripturePageViewController::buildBorderFrame(QWidget* panes) {
    auto* frame = new QWidget(this);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (std::size_t i = 0; i < kBorderPlaces.size(); ++i) {
        auto* piece = new QLabel(frame);
        piece->setScaledContents(true);
        piece->setFixedSize(0, 0);
        mBorderViews[i] = piece;
        grid->addWidget(piece, kBorderPlaces[i].row, kBorderPlaces[i].column);
    }
    grid->addWidget(panes, 1, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    // The handle is a child of the panes but in no layout, so it can lie over both of them.
    // placePaneOverlays moves it by hand.
    mPaneDividerButton = new QLabel(panes);
    mPaneDividerButton->setObjectName(QStringLiteral("paneDividerButton"));
    mPaneDividerButton->hide();
    mPaneDividerLineView->installEventFilter(this);
    connect(mPane1ConfigButton, &QPushButton::clicked, this, &ScripturePageViewController::paneConfigButtonPressed);
    connect(mPane2ConfigButton, &QPushButton::clicked, this, &ScripturePageViewController::paneConfigButtonPressed);
    return frame;
}

// Returns null for a key that is not in kBorderPlaces. The callers here use the result unchecked,
// so they must pass one of the eight keys.
QLabel* ScripturePageViewController::borderImageView(std::string_view key) const {
    for (std::size_t i = 0; i < kBorderPlaces.size(); ++i) {
        if (key == kBorderPlaces[i].key) {
            return mBorderViews[i];
        }
    }
    return nullptr;
}

// Serves two purposes: it keeps the overlays in step with the panes, and during a divider drag,
// when the filter sits on the whole application, it watches for what should cancel the drag.
bool ScripturePageViewController::eventFilter(QObject* watched, QEvent* event) {
    // The buttons and the handle follow the panes and the divider wherever
    // a layout pass moves them, in every layout.
    const bool paneOrDivider = watched == mPaneDividerLineView || (mWebView && watched == mWebView->widget()) ||
                               (mPane2WebView && watched == mPane2WebView->widget());
    if (paneOrDivider &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        placePaneOverlays();
    } else if (mDividerCancelWatch && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape is used up here, so that cancelling the drag does not also trigger something
        // else.
        touchesCancelled();
        return true;
    } else if (mDividerCancelWatch && event->type() == QEvent::ApplicationDeactivate) {
        // Losing the application's focus cancels the drag too, but the event is passed on for
        // others to see.
        touchesCancelled();
    }
    return screens::CommonViewController::eventFilter(watched, event);
}

void ScripturePageViewController::placePaneOverlays() {
    if (mPaneDividerButton == nullptr || mPaneDividerLineView == nullptr) {
        return;
    }
    // The handle sits on the middle of the divider line, above both panes.
    const QRect line = mPaneDividerLineView->geometry();
    const QSize handle = mPaneDividerButton->size();
    mPaneDividerButton->move(line.center().x() - handle.width() / 2 + (line.width() % 2 == 0 ? 1 : 0),
                             line.center().y() - handle.height() / 2 + (line.height() % 2 == 0 ? 1 : 0));
    mPaneDividerButton->raise();
    // Each configuration button at the trailing end of the strip kept free
    // above its pane (reserveButtonRoom), clear of the page's scroll bar:
    // it never covers the text.
    const auto placeButton = [](QPushButton* button, QWidget* pane) {
        if (button == nullptr || pane == nullptr) {
            return;
        }
        // The title may have changed, and the position is counted back from the trailing edge, so
        // the size must be settled first.
        button->adjustSize();
        const QRect area = pane->geometry();
        // With a button 24 high, reserveButtonRoom starts the pane at 32, so the button lands at
        // 32 - 4 - 24 = 4, with a gap of 4 above and below. The lower limit of 0 keeps it inside
        // the panes when there is no such strip.
        button->move(area.right() - button->width() - kScrollBarClearance,
                     std::max(0, area.top() - kButtonGap - button->height()));
        button->raise();
    };
    placeButton(mPane1ConfigButton, mWebView ? mWebView->widget() : nullptr);
    placeButton(mPane2ConfigButton, mPane2WebView ? mPane2WebView->widget() : nullptr);
}

// Makes the strips for the configuration buttons match which buttons are showing, then places the
// overlays. It has to be called after every change to a button's visibility or title, to pane 2's
// visibility, or to the arrangement.
void ScripturePageViewController::reserveButtonRoom() {
    auto* panes = mPanes != nullptr ? qobject_cast<QBoxLayout*>(mPanes->layout()) : nullptr;
    if (panes == nullptr || mPane1ConfigButton == nullptr) {
        return;
    }
    // isHidden looks at the widget's own state, so the answer is right even while the page itself
    // is not on screen; isVisible would be false then.
    const bool shows1 = !mPane1ConfigButton->isHidden();
    const bool shows2 = mPane2WebView && !mPane2ConfigButton->isHidden() && !mPane2WebView->widget()->isHidden();
    // A button 24 high needs a strip of 24 + 2 * 4 = 32.
    const int room = mPane1ConfigButton->sizeHint().height() + 2 * kButtonGap;
    // Side by side, both panes start below one strip; one above the other,
    // pane 2 has its own strip under the divider.
    const int top = shows1 || (mPanesSideBySide && shows2) ? room : 0;
    const int pane2Strip = !mPanesSideBySide && shows2 ? room : 0;
    // Margins and strip are touched only when they differ, which spares a layout pass when nothing
    // has changed.
    if (panes->contentsMargins().top() != top) {
        panes->setContentsMargins(0, top, 0, 0);
    }
    if (mPane2ButtonRoom != nullptr && mPane2ButtonRoom->sizeHint().height() != pane2Strip) {
        mPane2ButtonRoom->changeSize(0, pane2Strip, QSizePolicy::Minimum, QSizePolicy::Fixed);
        // A layout does not notice that a spacer's size has changed, so it must be told to work
        // its sizes out again.
        panes->invalidate();
    }
    placePaneOverlays();
}

// --- Configuration buttons ---

void ScripturePageViewController::configurePaneButtons() {
    services::EditionServices* services = scripture().services();
    model::BookCollection* bc1 = currentBookCollection();
    const bool show1 = bc1 != nullptr && bc1->showsLayoutConfigButton();
    ScriptureView* view = resolveScriptureView();
    const bool contents = view != nullptr && view->readingState().displayingContents;
    const std::size_t collections = services != nullptr ? services->bookCollections().bookCollections().size() : 0;
    // Without services the count is 0, so that case ends here as well. Past this point both
    // `services` and `bc1` are known to be set.
    if (collections < 2 || !show1 || contents || services == nullptr) {
        mPane1ConfigButton->hide();
        reserveButtonRoom();
        return;
    }
    mPane1ConfigButton->show();
    styleConfigButton(*mPane1ConfigButton, bc1->firstAbbrevOrName(), services->fontManager().pane1NameFontName(bc1),
                      "ui.pane1");
    if (scripture().isTwoPaneLayout()) {
        model::BookCollection* bc2 = pane2BookCollection();
        // Pane 2's button is considered only once pane 1's is shown, and then depends on its own
        // collection.
        if (bc2 != nullptr && bc2->showsLayoutConfigButton()) {
            styleConfigButton(*mPane2ConfigButton, bc2->firstAbbrevOrName(),
                              services->fontManager().pane2NameFontName(bc2), "ui.pane2");
        }
    }
}

// An empty font name leaves the button's font alone, and a style size of 0 or less leaves the
// named font at its default size. Showing the button comes before reserveButtonRoom, which gives
// no strip to a hidden button and measures it with its new title and font.
void ScripturePageViewController::styleConfigButton(QPushButton& button, const std::string& title,
                                                    const std::string& fontName, std::string_view styleName) {
    button.setText(QString::fromStdString(title));
    services::EditionServices* services = scripture().services();
    if (!fontName.empty() && services != nullptr) {
        const double size = services->colors().styleFontSize(styleName);
        QFont font(QString::fromStdString(fontName));
        if (size > 0) {
            font.setPointSizeF(size);
        }
        button.setFont(font);
    }
    // Its rounded corners, and no outline, come with the theme's colours
    // (setColorTheme).
    button.show();
    reserveButtonRoom();
}

void ScripturePageViewController::paneConfigButtonPressed() {
    showLayoutConfigPopover();
}

// Does nothing without a navigator or when the layout scene cannot be made.
void ScripturePageViewController::showLayoutConfigPopover() {
    screens::Navigator* navigator = navigatorAround(*this);
    if (navigator == nullptr) {
        return;
    }
    std::unique_ptr<screens::Screen> screen = navigator->instantiate(model::Constants::layoutConfigControllerId);
    if (!screen) {
        return;
    }
    // The reading screen shows the new layout once it is chosen.
    if (auto* layout = dynamic_cast<layouts::LayoutEditor*>(screen.get())) {
        // A cast across to the screen side of the same object; it gives null when there is no
        // reading view around the page.
        layout->setScriptureView(dynamic_cast<screens::Screen*>(resolveScriptureView()));
    }
    // Always below the first pane's button, whichever control asked; in a
    // navigation controller, whose bar carries Cancel and OK.
    screens::PopoverAnchor anchor;
    anchor.view = mPane1ConfigButton;
    anchor.rect = mPane1ConfigButton->rect();
    anchor.arrow = screens::PopoverArrow::Up;
    // Ownership of the editor passes to the navigation controller, and that controller's to the
    // navigator, so `screen` is empty afterwards.
    navigator->presentPopover(std::make_unique<screens::NavigationController>(std::move(screen)), *this, anchor);
}

// --- Pane arrangement ---

std::string ScripturePageViewController::currentLayoutMode() const {
    services::EditionServices* services = scripture().services();
    return services != nullptr ? services->layoutSettings().storedLayoutMode() : std::string(model::Constants::layoutSingle);
}

// Sets the panes up for the stored layout mode. Single and verse by verse need one pane, so pane 2
// is folded away; a mode other than these and "two" leaves the panes as they are.
void ScripturePageViewController::arrangePanesBySizeClass() {
    const std::string mode = currentLayoutMode();
    if (mode == "single" || mode == "verse-by-verse") {
        collapsePane2();
        return;
    }
    if (mode != "two" || !mPane2WebView) {
        return;
    }
    // collapsePane2 hides this button, so it has to be brought back here. An empty title means
    // configurePaneButtons has not filled it in, and then it stays hidden.
    mPane2ConfigButton->setVisible(!mPane2ConfigButton->text().isEmpty());
    // A phone on its side (compact vertical size class) has the panes side
    // by side; otherwise one above the other. A pad's layout pass decides
    // again by the view's own shape.
    const screens::DeviceTraits traits = traitsAround(*this);
    // A phone window 800 by 400 gives true and one 400 by 800 gives false. A pad gives false here
    // whichever way it is held.
    const bool compactVertical = !traits.isPad() && !traits.isPortrait();
    setPanesSideBySide(compactVertical);
}

// Affects pads only; a phone keeps what arrangePanesBySizeClass chose. A view 1024 by 768 puts the
// panes side by side.
void ScripturePageViewController::layoutPanes() {
    if (!scripture().isTwoPaneLayout() || !mPane2WebView || !traitsAround(*this).isPad()) {
        return;
    }
    // A square view counts as upright.
    setPanesSideBySide(width() > height());
}

// Sets direction, sizes and handle for one of the two arrangements. Pane 2 must exist, which both
// callers here check first. Pane 2 gets a fixed size along the split and pane 1 takes the rest, so
// only pane 2's share has to be worked out.
void ScripturePageViewController::setPanesSideBySide(bool sideBySide) {
    const double share = lowerPanePercent();
    QWidget* pane2 = mPane2WebView->widget();
    if (auto* panes = qobject_cast<QBoxLayout*>(mPanes->layout())) {
        panes->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    if (sideBySide) {
        // The share is taken from the space inside the border. With a view 801 wide, 20 of border
        // on each side and a share of 0.5, pane 2 gets 761 * 0.5 = 380.5, cut to 380.
        mPane2Size = std::max(0, truncated((width() - leftImageWidthShown() - rightImageWidthShown()) * share));
        // The other arrangement may have fixed the height, which sets both minimum and maximum.
        // Both are released before the width is fixed; otherwise pane 2 would keep its old height.
        // The divider line needs the same below.
        pane2->setMinimumSize(0, 0);
        pane2->setMaximumHeight(QWIDGETSIZE_MAX);
        pane2->setFixedWidth(mPane2Size);
        mPaneDividerLineView->setMinimumSize(0, 0);
        mPaneDividerLineView->setMaximumHeight(QWIDGETSIZE_MAX);
        mPaneDividerLineView->setFixedWidth(kDividerLine);
        mPaneDividerButton->setFixedSize(kHandleShort, kHandleLong);
    } else {
        mPane2Size = std::max(0, truncated((height() - bottomImageHeightShown() - topImageHeightShown()) * share));
        // The reverse case: the width fixed by the side by side arrangement is released before the
        // height is fixed.
        pane2->setMinimumSize(0, 0);
        pane2->setMaximumWidth(QWIDGETSIZE_MAX);
        pane2->setFixedHeight(mPane2Size);
        mPaneDividerLineView->setMinimumSize(0, 0);
        mPaneDividerLineView->setMaximumWidth(QWIDGETSIZE_MAX);
        mPaneDividerLineView->setFixedHeight(kDividerLine);
        mPaneDividerButton->setFixedSize(kHandleLong, kHandleShort);
    }
    // Set before reserveButtonRoom is called below, which reads it to decide between one strip
    // across both panes and a separate one for pane 2.
    mPanesSideBySide = sideBySide;
    pane2->show();
    mPaneDividerLineView->show();
    const QColor handleColor = mPaneDividerLineView->palette().color(QPalette::Window);
    // Drawn again each time, because the handle changes its shape with the arrangement and takes
    // its colour from the divider line.
    mPaneDividerButton->setPixmap(handlePixmap(mPaneDividerButton->size(), handleColor));
    mPaneDividerButton->show();
    reserveButtonRoom();
}

// Pane 2 is only hidden, not destroyed, so setPanesSideBySide can bring it back. The null checks
// allow a call before the other pieces have been built.
void ScripturePageViewController::collapsePane2() {
    if (mPane2ConfigButton != nullptr) {
        mPane2ConfigButton->hide();
    }
    mPane2Size = 0;
    if (mPane2WebView) {
        mPane2WebView->widget()->hide();
    }
    if (mPaneDividerLineView != nullptr) {
        mPaneDividerLineView->hide();
    }
    if (mPaneDividerButton != nullptr) {
        mPaneDividerButton->hide();
    }
    reserveButtonRoom();
}

// The share is a fraction from 0 to 1, despite the name. Without services the panes split evenly.
double ScripturePageViewController::lowerPanePercent() const {
    services::EditionServices* services = scripture().services();
    return services != nullptr ? services->readerPreferences().lowerPanePercent() : 0.5;
}

// --- The divider drag ---

void ScripturePageViewController::mousePressEvent(QMouseEvent* event) {
    // Only a left press on the handle starts a drag; other presses go on to the base class.
    if (event->button() == Qt::LeftButton && touchesBegan(event->position().toPoint())) {
        event->accept();
        return;
    }
    screens::CommonViewController::mousePressEvent(event);
}

void ScripturePageViewController::mouseMoveEvent(QMouseEvent* event) {
    if (mDividerMoveInProgress) {
        touchesMoved(event->position().toPoint());
        event->accept();
        return;
    }
    screens::CommonViewController::mouseMoveEvent(event);
}

void ScripturePageViewController::mouseReleaseEvent(QMouseEvent* event) {
    if (mDividerMoveInProgress && event->button() == Qt::LeftButton) {
        touchesEnded(event->position().toPoint());
        event->accept();
        return;
    }
    screens::CommonViewController::mouseReleaseEvent(event);
}

void ScripturePageViewController::hideEvent(QHideEvent* event) {
    // A page taken away in the middle of a drag gives paging back.
    touchesCancelled();
    screens::CommonViewController::hideEvent(event);
}

// Starts a drag and returns true when the point is on the visible handle; otherwise nothing
// changes and the press is left to the caller.
bool ScripturePageViewController::touchesBegan(QPoint point) {
    if (!scripture().isTwoPaneLayout() || mPaneDividerButton == nullptr || !mPaneDividerButton->isVisible()) {
        return false;
    }
    // The handle's frame with its edges.
    const QRect handle(mPaneDividerButton->mapTo(this, QPoint(0, 0)), mPaneDividerButton->size());
    // Both far edges count, unlike in QRect::contains: a handle 40 wide at x = 180 takes points
    // from 180 through 220.
    const bool onHandle = point.x() >= handle.left() && point.x() <= handle.left() + handle.width() &&
                          point.y() >= handle.top() && point.y() <= handle.top() + handle.height();
    if (!onHandle) {
        return false;
    }
    if (PageViewController* pager = pagerAround(*this)) {
        // Without a data source the pager has no neighbouring pages to turn to, so a sideways drag
        // cannot become a page turn. The source is kept for endDividerDrag to give back.
        mPagerDataSourceBeforeDrag = pager->dataSource();
        pager->setDataSource(nullptr);
    }
    // moveDivider overwrites the share in the preferences at every step, so touchesCancelled needs
    // this copy to go back to.
    mShareBeforeDrag = lowerPanePercent();
    mDividerMoveInProgress = true;
    mDividerCancelWatch = true;
    // Key presses go to whichever widget has the focus, so Escape can only be caught reliably from
    // the application itself.
    qApp->installEventFilter(this);
    return true;
}

void ScripturePageViewController::touchesMoved(QPoint point) {
    if (mDividerMoveInProgress) {
        moveDivider(point, false);
    }
}

void ScripturePageViewController::touchesEnded(QPoint point) {
    if (!mDividerMoveInProgress) {
        return;
    }
    // The last point is applied with saving on; the moves before it changed the share without
    // storing it. The drag is closed only afterwards.
    moveDivider(point, true);
    endDividerDrag();
}

// Can be called at any time, as hideEvent does: without a drag it returns at once. The old share
// is put back before the layout runs, so the panes return to their earlier sizes.
void ScripturePageViewController::touchesCancelled() {
    if (!mDividerMoveInProgress) {
        return;
    }
    // The share goes back to where the drag found it; nothing is stored.
    if (services::EditionServices* services = scripture().services()) {
        services->readerPreferences().saveLowerPanePercent(mShareBeforeDrag, false);
    }
    endDividerDrag();
    viewDidLayoutSubviews();
}

// The shared end of a finished and a cancelled drag. It undoes what touchesBegan set up: paging
// comes back, and the filter leaves the application so that it no longer sees every event.
void ScripturePageViewController::endDividerDrag() {
    if (PageViewController* pager = pagerAround(*this)) {
        pager->setDataSource(mPagerDataSourceBeforeDrag);
    }
    mPagerDataSourceBeforeDrag = nullptr;
    mDividerMoveInProgress = false;
    if (mDividerCancelWatch) {
        mDividerCancelWatch = false;
        qApp->removeEventFilter(this);
    }
}

// Turns the pointer's place into pane 2's share and lays the page out again. `save` tells the
// preferences whether to store the share for good.
void ScripturePageViewController::moveDivider(QPoint point, bool save) {
    const double W = width();
    const double H = height();
    const screens::DeviceTraits traits = traitsAround(*this);
    // Has to agree with layoutPanes for pads and arrangePanesBySizeClass for phones; otherwise the
    // drag would follow the wrong axis.
    const bool sideBySide = (traits.isPad() && H < W) || (!traits.isPad() && !traits.isPortrait());
    double share = 0;
    if (sideBySide) {
        // Counted from the far edge: in a view 1000 wide a pointer at x = 700 gives pane 2 a share
        // of 0.3. A view without width gives 0 and avoids the division.
        share = W > 0 ? (W - point.x()) / W : 0; // pane 2 is on the right
    } else {
        share = H > 0 ? (H - point.y()) / H : 0; // pane 2 is below
    }
    // The mouse can leave the view while it drags; the share stays a share.
    share = std::clamp(share, 0.0, 1.0);
    if (services::EditionServices* services = scripture().services()) {
        services->readerPreferences().saveLowerPanePercent(share, save);
    }
    // setPanesSideBySide reads the share only when the panes are arranged, so a saved share shows
    // only after another layout.
    viewDidLayoutSubviews();
}

// --- The border ---

bool ScripturePageViewController::showsBorder() {
    // A border needs a book, a known chapter and a border set for that chapter. After that the
    // reader's setting decides, and an edition without the setting shows the border.
    model::Book* book = currentBook();
    if (book == nullptr || !mChapterNumber || !book->media().hasBorder(*mChapterNumber)) {
        return false;
    }
    const services::Setting* setting = scripture().settings().setting("show-border");
    return setting == nullptr || setting->boolValue();
}

// Loads the eight pictures and records in mBorderSizes how large each should be; setBorderSizes
// applies those sizes later. Without a configuration the recorded sizes stay as they were.
void ScripturePageViewController::layoutBorderImages() {
    ALSConfig* configuration = config();
    if (configuration == nullptr) {
        return;
    }
    // The window stands for the device: upright when taller than wide.
    const bool portrait = traitsAround(*this).isPortrait();
    ALCBorderImages& set = configuration->getBorderImages();
    const int tw = set.getTotalWidth();
    const int th = set.getTotalHeight();
    const double W = width();
    const double H = height();
    // The totals describe the upright page; they are exchanged otherwise.
    const auto [a, b] = portrait && tw < th ? std::pair{tw, th} : std::pair{th, tw};
    // With totals of 600 by 800, an upright page of 900 by 1200 has a scale of 1.5 both ways; on
    // its side, at 1200 by 900, the exchanged totals again give 1.5. A total of 0 gives a scale of
    // 0, and every piece is then hidden.
    const double scaleX = a > 0 ? W / a : 0;
    const double scaleY = b > 0 ? H / b : 0;
    for (const BorderPlace& place : kBorderPlaces) {
        const std::string_view key = place.key;
        // The pair holds the height first and then the width.
        const auto [h, w] = placeBorderImage(key, portrait, *borderImageView(key));
        // At a scale of 1.5 an image 50 high and 41 wide becomes 75 by 61, the fraction of 61.5
        // being dropped. For the four edges only the thickness is recorded, as their length
        // follows the page.
        const double height = std::trunc(h * scaleY);
        const double width = std::trunc(w * scaleX);
        if (key == "BT") {
            mBorderSizes.bottomImageHeight = height;
        } else if (key == "BL") {
            mBorderSizes.bottomLeftImageHeight = height;
            mBorderSizes.bottomLeftImageWidth = width;
        } else if (key == "BR") {
            mBorderSizes.bottomRightImageHeight = height;
            mBorderSizes.bottomRightImageWidth = width;
        } else if (key == "L") {
            mBorderSizes.leftImageWidth = width;
        } else if (key == "R") {
            mBorderSizes.rightImageWidth = width;
        } else if (key == "TP") {
            mBorderSizes.topImageHeight = height;
        } else if (key == "TL") {
            mBorderSizes.topLeftHeight = height;
            mBorderSizes.topLeftWidth = width;
        } else if (key == "TR") {
            mBorderSizes.topRightHeight = height;
            mBorderSizes.topRightWidth = width;
        }
    }
}

// Returns the image's own height and width, not yet scaled. The label stretches its picture to
// whatever size setBorderSizes gives it.
std::pair<double, double> ScripturePageViewController::placeBorderImage(std::string_view key, bool portrait,
                                                                       QLabel& view) {
    // An edition without the image for this place leaves the piece empty,
    // 0 wide and 0 high.
    const std::optional<QImage> image = scripture().extras().borderImage(key, portrait);
    if (!image) {
        view.clear();
        return {0.0, 0.0};
    }
    view.setScaledContents(true);
    view.setPixmap(QPixmap::fromImage(recolorBorderImage(*image)));
    return {static_cast<double>(image->height()), static_cast<double>(image->width())};
}

// Fits the drawing to the theme: white becomes the page's background and, in the dark and sepia
// themes, black becomes the text colour. Without a configuration the image comes back unchanged.
QImage ScripturePageViewController::recolorBorderImage(const QImage& image) const {
    ALSConfig* configuration = config();
    if (configuration == nullptr) {
        return image;
    }
    using services::RGBA32;
    const RGBA32 background(configuration->getViewerBackgroundColor(), 1.0F);
    const std::string theme = configuration->getCurrentColorTheme();
    const std::string text = configuration->getColorDefs().getColorStringFromName("TextColor", theme);
    // Each step works on the result of the one before; a step that cannot
    // recolour keeps what it was given. Transparent pixels stay transparent.
    QImage result = image;
    const auto recolor = [&result](RGBA32 from, RGBA32 to, int tolerance) {
        if (std::optional<QImage> changed = services::recolorImage(result, from, to, tolerance)) {
            result = std::move(*changed);
        }
    };
    const services::ThemeColors* colors =
        scripture().services() != nullptr ? &scripture().services()->colors() : nullptr;
    if (colors != nullptr && colors->isDarkTheme()) {
        // A go-between colour. White turned straight into a dark background could be taken for
        // black by the next step, and black turned first into white text would be swallowed when
        // white is replaced. So white waits as this grey until black is done, and the last step
        // uses a tolerance of 0 to pick out just that grey.
        const RGBA32 grey(197, 198, 199, 255);
        recolor(RGBA32::white, grey, 20);
        recolor(RGBA32::black, text.empty() ? RGBA32::white : RGBA32(text, 1.0F), 20);
        recolor(grey, background, 0);
    } else {
        recolor(RGBA32::white, background, 20);
        if (colors != nullptr && colors->isSepiaTheme()) {
            // Without a text colour black is replaced by black, so the lines keep their colour.
            recolor(RGBA32::black, text.empty() ? RGBA32::black : RGBA32(text, 1.0F), 20);
        }
    }
    return result;
}

// setPanesSideBySide subtracts the border as it stands at that moment, so the border has to be
// laid out before the panes for the two to match.
void ScripturePageViewController::layoutBorder() {
    if (showsBorder()) {
        layoutBorderImages();
        applyBorderConstraints();
    } else {
        hideBorderImages();
    }
}

void ScripturePageViewController::applyBorderConstraints() {
    setBorderSizes(false);
}

void ScripturePageViewController::hideBorderImages() {
    setBorderSizes(true);
}

// Applies the recorded sizes, or 0 for every piece when hidden. mBorderSizes itself is not
// cleared, so mBorderShown is what tells the rest of the page whether those sizes count.
void ScripturePageViewController::setBorderSizes(bool hidden) {
    const auto size = [hidden](double value) { return hidden ? 0 : static_cast<int>(value); };
    const auto fix = [this](std::string_view key, int w, int h) {
        QLabel* view = borderImageView(key);
        view->setFixedSize(w, h);
        // A piece without an image has size 0 and is hidden, which also covers editions that
        // supply only some of the eight.
        view->setVisible(w > 0 && h > 0);
    };
    // The edges stretch along the page: only their thickness is fixed.
    const auto fixEdge = [this](std::string_view key, int thickness, bool horizontal) {
        QLabel* view = borderImageView(key);
        // The piece was fixed to 0 by 0 when it was built, so both limits are lifted first;
        // otherwise the edge would keep a length of 0.
        view->setMinimumSize(0, 0);
        view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (horizontal) {
            view->setFixedHeight(thickness);
        } else {
            view->setFixedWidth(thickness);
        }
        view->setVisible(thickness > 0);
    };
    fixEdge("BT", size(mBorderSizes.bottomImageHeight), true);
    fix("BL", size(mBorderSizes.bottomLeftImageWidth), size(mBorderSizes.bottomLeftImageHeight));
    fix("BR", size(mBorderSizes.bottomRightImageWidth), size(mBorderSizes.bottomRightImageHeight));
    fixEdge("L", size(mBorderSizes.leftImageWidth), false);
    fixEdge("R", size(mBorderSizes.rightImageWidth), false);
    fixEdge("TP", size(mBorderSizes.topImageHeight), true);
    fix("TL", size(mBorderSizes.topLeftWidth), size(mBorderSizes.topLeftHeight));
    fix("TR", size(mBorderSizes.topRightWidth), size(mBorderSizes.topRightHeight));
    mBorderShown = !hidden;
}

// This and the next three give the border's thickness as it counts for the panes: 0 while the
// border is hidden, even though the sizes are still recorded.
double ScripturePageViewController::leftImageWidthShown() const {
    return mBorderShown ? mBorderSizes.leftImageWidth : 0;
}

double ScripturePageViewController::rightImageWidthShown() const {
    return mBorderShown ? mBorderSizes.rightImageWidth : 0;
}

double ScripturePageViewController::topImageHeightShown() const {
    return mBorderShown ? mBorderSizes.topImageHeight : 0;
}

double ScripturePageViewController::bottomImageHeightShown() const {
    return mBorderShown ? mBorderSizes.bottomImageHeight : 0;
}

// --- The illustration's motion ---

void ScripturePageViewController::startImageMotion() {
    if (!mImageMotion) {
        return;
    }
    // The motion starts only once the page has appeared. Before that the request is just noted in
    // mMotionStartPending, and a page without a motion ignores the call.
    if (mViewAppeared) {
        mMotionStartPending = false;
        mImageMotion->startTransition(true);
    } else {
        mMotionStartPending = true;
    }
}

} // namespace vellumry::reading
