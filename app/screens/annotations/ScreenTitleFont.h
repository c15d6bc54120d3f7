#pragma once

#include <QFont>
#include <QPointer>

#include <optional>

namespace vellumry::screens {
class NavigationBar;
class Screen;
} // namespace vellumry::screens

namespace vellumry::services {
class Scripture;
}

namespace vellumry::annotations {

// The edition's screen-title font on the title of the navigation bar a list
// screen stands in, for as long as the screen is shown: the font of the style
// "ui.screen-title" (else "ui.selector.book") at the style's size (20 points
// when it gives none). The bar gets its own font back when the screen goes,
// so the screens it shows afterwards keep their look.
class ScreenTitleFont {
public:
    // Without a bar, a font name or a font the desktop has, the bar keeps its font.
    void apply(screens::Screen& screen, services::Scripture& scripture);
    void restore();

    static constexpr int kDefaultSize = 20;

private:
    QPointer<screens::NavigationBar> mBar;
    std::optional<QFont> mSaved;
};

} // namespace vellumry::annotations
