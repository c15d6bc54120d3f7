#pragma once

// On an X display without a window manager no window becomes active by
// itself: keys and focus would go nowhere. A window manager activates each
// window that comes up, and the one below when it goes; the test programs do
// the same there.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace vellumry::test {

class ShownWindowActivation final : public QObject {
public:
    using QObject::QObject;

    // Installs itself on the application when it draws on an X display.
    static void installOnX(QApplication& application) {
        if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
            installed() = new ShownWindowActivation(&application);
            application.installEventFilter(installed());
        }
    }

    // For the life of the object, no window is activated for the program:
    // a test of what the program's own windows do on a bare display.
    class Paused {
    public:
        Paused() {
            if (installed()) {
                qApp->removeEventFilter(installed());
            }
        }
        ~Paused() {
            if (installed()) {
                qApp->installEventFilter(installed());
            }
        }
        Paused(const Paused&) = delete;
        Paused& operator=(const Paused&) = delete;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type what = event->type();
        if ((what == QEvent::Show || what == QEvent::Hide || what == QEvent::WinIdChange) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip) {
                if (what == QEvent::Show) {
                    cameUp(*widget);
                } else if (what == QEvent::Hide) {
                    wentAway(*widget);
                } else if (widget->isVisible() && !mShown.empty() && mShown.back() == widget) {
                    // Made again on the display (a web view turns its window
                    // into one that draws with OpenGL): activated again.
                    widget->activateWindow();
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void cameUp(QWidget& window) {
        std::erase(mShown, &window);
        mShown.emplace_back(&window);
        window.activateWindow();
    }

    void wentAway(QWidget& window) {
        std::erase(mShown, &window);
        std::erase_if(mShown, [](const QPointer<QWidget>& shown) { return shown.isNull() || !shown->isVisible(); });
        if (!mShown.empty()) {
            mShown.back()->activateWindow();
        }
    }

    static QPointer<ShownWindowActivation>& installed() {
        static QPointer<ShownWindowActivation> activation;
        return activation;
    }

    // The windows on the screen, the latest last.
    std::vector<QPointer<QWidget>> mShown;
};

} // namespace vellumry::test
