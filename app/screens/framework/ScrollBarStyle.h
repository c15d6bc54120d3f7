#pragma once

#include <QProxyStyle>

namespace vellumry::screens {

// The program's style with every scroll bar drawn as a chapter page draws
// its own: a track of the ground of what the bar scrolls (the background of
// the scroll area's view, which a themed list gives it) and a rounded thumb
// that reads on it at 4.5:1, without arrow buttons. Everything else is the
// style it stands in for.
class ScrollBarStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // `base` (owned; none: the desktop's default style) draws everything else.
    explicit ScrollBarStyle(QStyle* base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
};

// Makes the application's style draw its scroll bars so, keeping the style
// it has for everything else; once is enough.
void useThemedScrollBars();

} // namespace vellumry::screens
