#include "app/screens/annotations/BarButton.h"

#include "app/icons/BuiltInImages.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/ScreenLook.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <optional>
#include <utility>

namespace vellumry::annotations {

namespace {

// A tool button drawn as the bar it stands on draws its glyph buttons: its
// picture takes the colour of the bar's titles, moved as far as it must to
// read on the bar and on the button's washes, whatever colours the
// desktop's or the style's picture has.
class GlyphIconButton final : public QToolButton {
public:
    GlyphIconButton(QWidget& parent, QIcon shape) : QToolButton(&parent), mShape(std::move(shape)) { setIcon(mShape); }

protected:
    // Shown, it stands on its bar (the screen puts it there before).
    void showEvent(QShowEvent* event) override {
        followBar();
        QToolButton::showEvent(event);
    }

private:
    // The bar's colours come through the button's parent; its own palette
    // is the style rules'.
    void followBar() {
        const QWidget* bar = parentWidget();
        if (bar == nullptr) {
            return;
        }
        const QColor ground = bar->palette().color(QPalette::Window);
        const QColor title = bar->palette().color(QPalette::ButtonText);
        if (ground == mGround && title == mTitle) {
            return;
        }
        mGround = ground;
        mTitle = title;
        setStyleSheet(screens::barButtonRules(QStringLiteral("QToolButton"), title, ground));
        paintIcon(screens::barButtonGlyph(title, ground));
    }

    void paintIcon(const QColor& colour) {
        QIcon painted;
        // At the screen's scale and at twice it.
        for (const int scale : {1, 2}) {
            QPixmap picture = mShape.pixmap(iconSize() * scale);
            if (picture.isNull()) {
                continue;
            }
            QPainter painter(&picture);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(picture.rect(), colour);
            painter.end();
            painted.addPixmap(picture);
        }
        setIcon(painted);
    }

    QIcon mShape;
    QColor mGround;
    QColor mTitle;
};

} // namespace

namespace {

QToolButton* glyphButton(QWidget& parent, const char* name, const QString& words, QIcon shape) {
    auto* button = new GlyphIconButton(parent, std::move(shape));
    button->setObjectName(QString::fromLatin1(name));
    screens::nameGlyphButton(*button, words);
    button->setAutoRaise(true);
    return button;
}

// The drawing at the sizes the button paints it (see paintIcon).
QIcon ownIcon(const char* picture, QSize size) {
    QIcon icon;
    for (const int scale : {1, 2}) {
        if (std::optional<QImage> drawing = icons::builtInImage(QString::fromLatin1(picture), size * scale)) {
            icon.addPixmap(QPixmap::fromImage(*drawing));
        }
    }
    return icon;
}

} // namespace

QToolButton* barButton(QWidget& parent, const char* name, const QString& words, const char* themeIcon,
                       QStyle::StandardPixmap fallback) {
    return glyphButton(parent, name, words,
                       QIcon::fromTheme(QString::fromLatin1(themeIcon), parent.style()->standardIcon(fallback)));
}

QToolButton* barButton(QWidget& parent, const char* name, const QString& words, const char* ownPicture) {
    // The size a tool button gives its icon.
    const int side = parent.style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, &parent);
    return glyphButton(parent, name, words, ownIcon(ownPicture, QSize(side, side)));
}

} // namespace vellumry::annotations
