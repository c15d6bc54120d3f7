#pragma once

#include "app/platform/WebViewFactory.h"

#include <QObject>
#include <QPointF>
#include <QTimer>

class QWebEngineView;

namespace vellumry::platform {

// Tells a pane's scroll events from a web view on Qt WebEngine. The page's
// own offset changes are every DidScroll; the reader's input on the view
// (wheel, scroll keys, a press of the mouse or a touch) starts a drag; the
// page comes to rest once its offset has stayed still for a moment and no
// button is held. A scroll with no input before it (a script's) comes to
// rest as a scroll animation.
class QtPaneScrollWatcher final : public QObject {
    Q_OBJECT
public:
    // The view outlives the watcher.
    explicit QtPaneScrollWatcher(QWebEngineView& view, QObject* parent = nullptr);

    void setHandler(PageWebView::ScrollHandler handler) { mHandler = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readerInput();
    void scrolled(QPointF position);
    void cameToRest();
    void report(PaneScrollEvent::Kind kind, bool willDecelerate = false);

    QWebEngineView& mView;
    PageWebView::ScrollHandler mHandler;
    QTimer mRest;
    double mOffsetY = 0;
    bool mDragging = false;
    bool mMoved = false;
    bool mButtonDown = false;
};

} // namespace vellumry::platform
