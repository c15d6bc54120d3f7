#include "app/screens/framework/NavigationBar.h"

#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/ScreenLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

namespace vellumry::screens {

namespace {

// The order of the bar's layout: back button, left widget, title, right
// widget. A side without a widget holds no item, so the right widget's index
// is counted from the end.
constexpr int leftIndex = 1;
// The back button's glyph, about as large as the bars' other glyphs.
constexpr int kBackGlyphPixels = 22;

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(8, 4, 8, 4);
    mBackButton = new QToolButton(this);
    // A glyph in the bar's colour: the style's own arrow is drawn faded.
    mBackButton->setText(QStringLiteral("\u2039"));
    mBackButton->setAutoRaise(true);
    nameGlyphButton(*mBackButton, tr("Back"));
    mBackButton->setVisible(false);
    connect(mBackButton, &QToolButton::clicked, this, &NavigationBar::backRequested);
    mTitle = new QLabel(this);
    mTitle->setAlignment(Qt::AlignCenter);
    mLayout->addWidget(mBackButton);
    mLayout->addWidget(mTitle, 1);
}

QString NavigationBar::title() const {
    return mTitle->text();
}

void NavigationBar::setTitle(const QString& title) {
    mTitle->setText(title);
}

QFont NavigationBar::titleFont() const {
    return mTitle->font();
}

void NavigationBar::setTitleFont(const QFont& font) {
    mTitle->setFont(font);
}

void NavigationBar::setLeftWidget(QWidget* widget) {
    replaceSideWidget(mLeft, widget, leftIndex);
}

void NavigationBar::setRightWidget(QWidget* widget) {
    replaceSideWidget(mRight, widget, -1);
}

void NavigationBar::replaceSideWidget(QPointer<QWidget>& current, QWidget* widget, int layoutIndex) {
    if (current == widget) {
        return;
    }
    if (current) {
        // Handed back to no parent but kept alive: its screen owns it and
        // shows it again when it is the visible one once more.
        mLayout->removeWidget(current);
        current->hide();
        current->setParent(nullptr);
    }
    current = widget;
    if (widget) {
        mLayout->insertWidget(layoutIndex < 0 ? mLayout->count() : layoutIndex, widget);
        widget->show();
    }
}

void NavigationBar::setBackButtonVisible(bool visible) {
    mBackButton->setVisible(visible);
}

void NavigationBar::setAppearance(const NavigationBarAppearance& appearance) {
    mAppearance = appearance;
    QPalette colours = palette();
    if (appearance.barColor.isValid()) {
        colours.setColor(QPalette::Window, appearance.barColor);
        // A bar button under the pointer is raised in the bar's colour, so
        // that its title in the tint colour stays readable.
        colours.setColor(QPalette::Button, appearance.barColor);
    }
    if (appearance.tintColor.isValid()) {
        colours.setColor(QPalette::WindowText, appearance.tintColor);
        colours.setColor(QPalette::ButtonText, appearance.tintColor);
    }
    setPalette(colours);
    if (appearance.barColor.isValid() && appearance.tintColor.isValid()) {
        mBackButton->setStyleSheet(
            barButtonRules(QStringLiteral("QToolButton"), appearance.tintColor, appearance.barColor, kBackGlyphPixels));
    }
    // An opaque bar paints its own background; a translucent one lets the
    // window show through.
    setAutoFillBackground(!appearance.translucent);
}

} // namespace vellumry::screens
