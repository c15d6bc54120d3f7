#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace vellumry::screens {

// How a navigation bar is coloured. An unstyled bar keeps the platform's
// look: translucent, default style, no colours of its own.
struct NavigationBarAppearance {
    QColor barColor;  // the bar's background
    QColor tintColor; // its buttons and title
    bool translucent = true;
    bool blackStyle = false;

    bool operator==(const NavigationBarAppearance&) const = default;
};

// The bar on top of a navigation controller: a back button while there is a
// screen to go back to, the visible screen's left button, its title, and its
// right button.
class NavigationBar final : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);
    ~NavigationBar() override = default;
    Q_DISABLE_COPY_MOVE(NavigationBar)

    QString title() const;
    void setTitle(const QString& title);
    QFont titleFont() const;
    void setTitleFont(const QFont& font);
    // The widgets stay owned by their screen; the bar only shows them.
    // nullptr clears a side.
    void setLeftWidget(QWidget* widget);
    void setRightWidget(QWidget* widget);
    QWidget* leftWidget() const { return mLeft; }
    QWidget* rightWidget() const { return mRight; }

    QToolButton& backButton() { return *mBackButton; }
    void setBackButtonVisible(bool visible);

    const NavigationBarAppearance& appearance() const { return mAppearance; }
    void setAppearance(const NavigationBarAppearance& appearance);

signals:
    void backRequested();

private:
    // Takes `widget` into the bar's layout in place of `current`.
    void replaceSideWidget(QPointer<QWidget>& current, QWidget* widget, int layoutIndex);

    // Widgets.
    QHBoxLayout* mLayout = nullptr;
    QToolButton* mBackButton = nullptr;
    QLabel* mTitle = nullptr;
    QPointer<QWidget> mLeft;
    QPointer<QWidget> mRight;
    // State.
    NavigationBarAppearance mAppearance;
};

} // namespace vellumry::screens
