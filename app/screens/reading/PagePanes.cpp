#include "app/screens/reading/PagePanes.h"

#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/layouts/LayoutEditor.h"
#include "app/screens/reading/PageBorder.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScreenAround.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/ColorContrast.h"
#include "app/services/EditionServices.h"
#include "app/services/FontManager.h"
#include "app/services/LayoutSettings.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

namespace vellumry::reading {

namespace {

// The divider line's thickness and its handle's sizes, in points.
constexpr int kDividerLine = 2;
constexpr int kHandleLong = 40;
constexpr int kHandleShort = 20;
// The page's own scroll bar runs down the pane's trailing edge.
constexpr int kScrollBarClearance = 20;
// Between a configuration button and the edges of the strip it sits in.
constexpr int kButtonGap = 4;

int truncated(double value) {
    return static_cast<int>(std::trunc(value));
}

void setBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// The pane's name in the theme's colour, moved only as far as it must to
// read on the button: as far as thin strokes need, whose smoothed edges
// never show the full colour of the text.
void colourConfigButton(QPushButton& button, const QColor& text, const QColor& background, const QColor& border) {
    const QColor readable = services::readableOn(text, background, services::kThinStrokeContrast);
    button.setStyleSheet(QStringLiteral("QPushButton { color: %1; background-color: %2; border: 0px solid %3; "
                                        "border-radius: 5px; padding: 1px 6px; }")
                             .arg(readable.name(), background.name(), border.name()));
}

// The handle: a small rounded bar across the divider line.
QPixmap handlePixmap(QSize size, const QColor& color) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 4, 4);
    return pixmap;
}

} // namespace

PagePanes::PagePanes(ScripturePageViewController& page, platform::WebViewFactory& webViews)
    : mPage(page), mWebViews(webViews) {}

PagePanes::~PagePanes() = default;

QWidget* PagePanes::build() {
    mWebView = mWebViews.createWebView();
    // Pane 2 only gets a page in the two-pane layout (a change of layout
    // rebuilds the pages), so only there does it get a view of its own: a web
    // view costs a browser context.
    if (mPage.scripture().isTwoPaneLayout()) {
        mPane2WebView = mWebViews.createWebView();
    }
    mPanes = new QWidget(&mPage);
    auto* panes = new QBoxLayout(QBoxLayout::TopToBottom, mPanes);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    mPane1ConfigButton = new QPushButton(mPanes);
    mPane1ConfigButton->hide();
    mPane2ConfigButton = new QPushButton(mPanes);
    mPane2ConfigButton->hide();
    mPaneDividerLineView = new QFrame(mPanes);
    mPaneDividerLineView->setFixedHeight(1);
    panes->addWidget(mWebView->widget(), 1);
    panes->addWidget(mPaneDividerLineView);
    if (mPane2WebView) {
        // The strip for pane 2's button when the panes are one above the other.
        mPane2ButtonRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        panes->addItem(mPane2ButtonRoom);
        panes->addWidget(mPane2WebView->widget(), 1);
        mPane2WebView->widget()->installEventFilter(this);
    }
    mWebView->widget()->installEventFilter(this);
    mPaneDividerButton = new QLabel(mPanes);
    mPaneDividerButton->setObjectName(QStringLiteral("paneDividerButton"));
    mPaneDividerButton->hide();
    mPaneDividerLineView->installEventFilter(this);
    connect(mPane1ConfigButton, &QPushButton::clicked, this, &PagePanes::showLayoutConfigPopover);
    connect(mPane2ConfigButton, &QPushButton::clicked, this, &PagePanes::showLayoutConfigPopover);
    return mPanes;
}

platform::PageWebView* PagePanes::pane(bool pane1) const {
    return pane1 ? mWebView.get() : mPane2WebView.get();
}

platform::WebView* PagePanes::webView() const {
    return mWebView ? &mWebView->view() : nullptr;
}

platform::WebView* PagePanes::pane2WebView() const {
    return mPane2WebView ? &mPane2WebView->view() : nullptr;
}

QWidget* PagePanes::webViewWidget() const {
    return mWebView ? mWebView->widget() : nullptr;
}

QWidget* PagePanes::pane2WebViewWidget() const {
    return mPane2WebView ? mPane2WebView->widget() : nullptr;
}

std::optional<bool> PagePanes::isPane1(const platform::WebView& view) const {
    if (mPane2WebView && &mPane2WebView->view() == &view) {
        return false;
    }
    if (mWebView && &mWebView->view() == &view) {
        return true;
    }
    return std::nullopt;
}

void PagePanes::setOpacity(bool pane1, double alpha) {
    (pane1 ? mWebViewAlpha : mPane2WebViewAlpha) = alpha;
    if (platform::PageWebView* shown = pane(pane1)) {
        shown->setOpacity(alpha);
    }
}

void PagePanes::applyColorTheme(const QColor& background) {
    services::Scripture& scripture = mPage.scripture();
    const services::ThemeColors& colors = scripture.services()->colors();
    screens::setWebViewGround(*mWebView, background);
    model::BookCollection* bc1 = paneCollection(scripture, true);
    colourConfigButton(*mPane1ConfigButton, colors.textColor("ui.pane1.name", bc1),
                       colors.backgroundColor("ui.pane1", bc1), colors.borderColor("ui.pane1", bc1));
    if (scripture.isTwoPaneLayout() && mPane2WebView) {
        model::BookCollection* bc2 = paneCollection(scripture, false);
        colourConfigButton(*mPane2ConfigButton, colors.textColor("ui.pane2.name", bc2),
                           colors.backgroundColor("ui.pane2", bc2), colors.borderColor("ui.pane2", bc2));
        // The view takes the page's background; the page itself draws
        // pane 2's own, where its scroll bar stands.
        screens::setWebViewGround(*mPane2WebView, background);
        const QColor pane2Ground = colors.backgroundColor("ui.pane2", bc2);
        if (pane2Ground.isValid() && pane2Ground.alpha() == 255) {
            screens::setWebViewScrollBars(mPane2WebView->view(), pane2Ground);
        }
        setBackground(*mPaneDividerLineView, colors.borderColor("ui.pane1", bc1));
    }
}

bool PagePanes::eventFilter(QObject* watched, QEvent* event) {
    // The buttons and the handle follow the panes and the divider wherever
    // a layout pass moves them, in every layout.
    const bool moved =
        event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show;
    if (moved && (watched == mPaneDividerLineView || watched == webViewWidget() || watched == pane2WebViewWidget())) {
        placePaneOverlays();
    }
    return QObject::eventFilter(watched, event);
}

void PagePanes::placePaneOverlays() {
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
        button->adjustSize();
        const QRect area = pane->geometry();
        button->move(area.right() - button->width() - kScrollBarClearance,
                     std::max(0, area.top() - kButtonGap - button->height()));
        button->raise();
    };
    placeButton(mPane1ConfigButton, mWebView ? mWebView->widget() : nullptr);
    placeButton(mPane2ConfigButton, mPane2WebView ? mPane2WebView->widget() : nullptr);
}

void PagePanes::reserveButtonRoom() {
    auto* panes = mPanes != nullptr ? qobject_cast<QBoxLayout*>(mPanes->layout()) : nullptr;
    if (panes == nullptr || mPane1ConfigButton == nullptr) {
        return;
    }
    const bool shows1 = !mPane1ConfigButton->isHidden();
    const bool shows2 = mPane2WebView && !mPane2ConfigButton->isHidden() && !mPane2WebView->widget()->isHidden();
    const int room = mPane1ConfigButton->sizeHint().height() + 2 * kButtonGap;
    // Side by side, both panes start below one strip; one above the other,
    // pane 2 has its own strip under the divider.
    const int top = shows1 || (mPanesSideBySide && shows2) ? room : 0;
    const int pane2Strip = !mPanesSideBySide && shows2 ? room : 0;
    if (panes->contentsMargins().top() != top) {
        panes->setContentsMargins(0, top, 0, 0);
    }
    if (mPane2ButtonRoom != nullptr && mPane2ButtonRoom->sizeHint().height() != pane2Strip) {
        mPane2ButtonRoom->changeSize(0, pane2Strip, QSizePolicy::Minimum, QSizePolicy::Fixed);
        panes->invalidate();
    }
    placePaneOverlays();
}

// --- Configuration buttons ---

void PagePanes::configurePaneButtons() {
    services::EditionServices* services = mPage.scripture().services();
    model::BookCollection* bc1 = paneCollection(mPage.scripture(), true);
    const bool show1 = bc1 != nullptr && bc1->showsLayoutConfigButton();
    ScriptureView* view = mPage.scriptureView();
    const bool contents = view != nullptr && view->readingState().displayingContents;
    const std::size_t collections = services != nullptr ? services->bookCollections().bookCollections().size() : 0;
    if (collections < 2 || !show1 || contents || services == nullptr) {
        mPane1ConfigButton->hide();
        reserveButtonRoom();
        return;
    }
    mPane1ConfigButton->show();
    styleConfigButton(*mPane1ConfigButton, bc1->firstAbbrevOrName(), services->fontManager().pane1NameFontName(bc1),
                      "ui.pane1");
    if (mPage.scripture().isTwoPaneLayout()) {
        model::BookCollection* bc2 = paneCollection(mPage.scripture(), false);
        if (bc2 != nullptr && bc2->showsLayoutConfigButton()) {
            styleConfigButton(*mPane2ConfigButton, bc2->firstAbbrevOrName(),
                              services->fontManager().pane2NameFontName(bc2), "ui.pane2");
        }
    }
}

void PagePanes::styleConfigButton(QPushButton& button, const std::string& title, const std::string& fontName,
                                  std::string_view styleName) {
    button.setText(QString::fromStdString(title));
    services::EditionServices* services = mPage.scripture().services();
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

void PagePanes::showLayoutConfigPopover() {
    screens::Navigator* navigator = screens::navigatorAround(mPage);
    if (navigator == nullptr) {
        return;
    }
    std::unique_ptr<screens::Screen> screen = navigator->instantiate(model::Constants::layoutConfigControllerId);
    if (!screen) {
        return;
    }
    // The reading screen shows the new layout once it is chosen.
    if (auto* layout = dynamic_cast<layouts::LayoutEditor*>(screen.get())) {
        ScriptureView* view = mPage.scriptureView();
        layout->setScriptureView(view != nullptr ? view->readingScreen() : nullptr);
    }
    // Always below the first pane's button, whichever control asked; in a
    // navigation controller, whose bar carries Cancel and OK.
    screens::PopoverAnchor anchor;
    anchor.view = mPane1ConfigButton;
    anchor.rect = mPane1ConfigButton->rect();
    anchor.arrow = screens::PopoverArrow::Up;
    navigator->presentPopover(std::make_unique<screens::NavigationController>(std::move(screen)), mPage, anchor);
}

// --- Pane arrangement ---

std::string PagePanes::currentLayoutMode() const {
    services::EditionServices* services = mPage.scripture().services();
    return services != nullptr ? services->layoutSettings().storedLayoutMode()
                               : std::string(model::Constants::layoutSingle);
}

bool PagePanes::showsContents() const {
    ScriptureView* view = mPage.scriptureView();
    return view != nullptr && view->readingState().displayingContents;
}

void PagePanes::arrangePanesBySizeClass() {
    const std::string mode = currentLayoutMode();
    if (mode == "single" || mode == "verse-by-verse" || showsContents()) {
        collapsePane2();
        return;
    }
    if (mode != "two" || !mPane2WebView) {
        return;
    }
    mPane2ConfigButton->setVisible(!mPane2ConfigButton->text().isEmpty());
    // A phone on its side (compact vertical size class) has the panes side
    // by side; otherwise one above the other. A pad's layout pass decides
    // again by the view's own shape.
    const screens::DeviceTraits traits = traitsAround(mPage);
    const bool compactVertical = !traits.isPad() && !traits.isPortrait();
    setPanesSideBySide(compactVertical);
}

void PagePanes::layoutPanes() {
    if (!mPage.scripture().isTwoPaneLayout() || !mPane2WebView || !traitsAround(mPage).isPad()) {
        return;
    }
    // The contents fill the page: a second pane beside them would stand empty.
    if (showsContents()) {
        collapsePane2();
        return;
    }
    // A square view counts as upright.
    setPanesSideBySide(mPage.width() > mPage.height());
}

void PagePanes::setPanesSideBySide(bool sideBySide) {
    const double share = lowerPanePercent();
    const PageBorder& border = mPage.border();
    QWidget* pane2 = mPane2WebView->widget();
    if (auto* panes = qobject_cast<QBoxLayout*>(mPanes->layout())) {
        panes->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    if (sideBySide) {
        mPane2Size = std::max(
            0, truncated((mPage.width() - border.leftImageWidthShown() - border.rightImageWidthShown()) * share));
        pane2->setMinimumSize(0, 0);
        pane2->setMaximumHeight(QWIDGETSIZE_MAX);
        pane2->setFixedWidth(mPane2Size);
        mPaneDividerLineView->setMinimumSize(0, 0);
        mPaneDividerLineView->setMaximumHeight(QWIDGETSIZE_MAX);
        mPaneDividerLineView->setFixedWidth(kDividerLine);
        mPaneDividerButton->setFixedSize(kHandleShort, kHandleLong);
    } else {
        mPane2Size = std::max(
            0, truncated((mPage.height() - border.bottomImageHeightShown() - border.topImageHeightShown()) * share));
        pane2->setMinimumSize(0, 0);
        pane2->setMaximumWidth(QWIDGETSIZE_MAX);
        pane2->setFixedHeight(mPane2Size);
        mPaneDividerLineView->setMinimumSize(0, 0);
        mPaneDividerLineView->setMaximumWidth(QWIDGETSIZE_MAX);
        mPaneDividerLineView->setFixedHeight(kDividerLine);
        mPaneDividerButton->setFixedSize(kHandleLong, kHandleShort);
    }
    mPanesSideBySide = sideBySide;
    pane2->show();
    mPaneDividerLineView->show();
    const QColor handleColor = mPaneDividerLineView->palette().color(QPalette::Window);
    mPaneDividerButton->setPixmap(handlePixmap(mPaneDividerButton->size(), handleColor));
    mPaneDividerButton->show();
    reserveButtonRoom();
}

void PagePanes::collapsePane2() {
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

double PagePanes::lowerPanePercent() const {
    services::EditionServices* services = mPage.scripture().services();
    return services != nullptr ? services->readerPreferences().lowerPanePercent() : 0.5;
}

} // namespace vellumry::reading
