#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QColor;
class QFrame;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

namespace vellumry::platform {
class PageWebView;
class WebView;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::reading {

class ScripturePageViewController;

// The chapter page's panes: their web views (pane 2's only in the two-pane
// layout), pane 2's share of the space and whether the panes stand side by
// side, the divider line with its handle, and the panes' configuration
// buttons. A QObject to follow the panes' moves with the buttons and the
// handle.
class PagePanes final : public QObject {
    Q_OBJECT
public:
    // The page outlives its panes; the factory outlives the page.
    PagePanes(ScripturePageViewController& page, platform::WebViewFactory& webViews);
    ~PagePanes() override;
    Q_DISABLE_COPY_MOVE(PagePanes)

    // Makes the views: the web views, and the widget of the panes with the
    // divider and the buttons, a child of the page.
    QWidget* build();
    // None before the views are built; pane 2 has a view only in the
    // two-pane layout.
    platform::PageWebView* pane(bool pane1) const;
    platform::WebView* webView() const;
    platform::WebView* pane2WebView() const;
    QWidget* webViewWidget() const;
    QWidget* pane2WebViewWidget() const;
    // The pane whose view this is; none when it is neither pane's.
    std::optional<bool> isPane1(const platform::WebView& webView) const;
    // The opacity a pane shows at, 0 until its page has loaded.
    double webViewAlpha() const { return mWebViewAlpha; }
    double pane2WebViewAlpha() const { return mPane2WebViewAlpha; }
    void setOpacity(bool pane1, double alpha);
    QPushButton* pane1ConfigButton() const { return mPane1ConfigButton; }
    QPushButton* pane2ConfigButton() const { return mPane2ConfigButton; }
    QFrame* paneDividerLineView() const { return mPaneDividerLineView; }
    QLabel* paneDividerButton() const { return mPaneDividerButton; }
    // The theme's background behind the panes and its colours on the
    // buttons and the divider.
    void applyColorTheme(const QColor& background);

    // The stored layout mode ("single", "two", "verse-by-verse").
    std::string currentLayoutMode() const;
    // Shows and titles the panes' configuration buttons, or hides pane 1's.
    void configurePaneButtons();
    void styleConfigButton(QPushButton& button, const std::string& title, const std::string& fontName,
                           std::string_view styleName);
    void showLayoutConfigPopover();
    // Pane 2's size and the divider's for the layout mode and the device.
    void arrangePanesBySizeClass();
    // On a pad: the panes side by side in a wide view, else one above the other.
    void layoutPanes();
    void collapsePane2();
    // Pane 2's width (side by side) or height, as last laid out; 0 collapsed.
    int pane2Size() const { return mPane2Size; }
    bool panesSideBySide() const { return mPanesSideBySide; }
    // Pane 2's stored share of the space.
    double lowerPanePercent() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page shows the edition's contents, not a chapter.
    bool showsContents() const;
    void placePaneOverlays();
    // Keeps a strip above each pane whose configuration button shows, for
    // the button to sit in, and places the buttons there.
    void reserveButtonRoom();
    void setPanesSideBySide(bool sideBySide);

    ScripturePageViewController& mPage;
    platform::WebViewFactory& mWebViews;
    std::unique_ptr<platform::PageWebView> mWebView;
    std::unique_ptr<platform::PageWebView> mPane2WebView;
    double mWebViewAlpha = 1.0;
    double mPane2WebViewAlpha = 1.0;
    QWidget* mPanes = nullptr;
    // Owned by the panes' layout.
    QSpacerItem* mPane2ButtonRoom = nullptr;
    QPushButton* mPane1ConfigButton = nullptr;
    QPushButton* mPane2ConfigButton = nullptr;
    QFrame* mPaneDividerLineView = nullptr;
    QLabel* mPaneDividerButton = nullptr;
    int mPane2Size = 0;
    bool mPanesSideBySide = false;
};

} // namespace vellumry::reading
