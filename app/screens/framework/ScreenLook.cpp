/*
 * Turns theme colours and the menu font into palettes, style sheets and web view settings. Alert
 * texts, scroll bar thumbs and bar glyphs go through readableOn against the ground they stand on.
 * The bar functions share one pair of washes, so a glyph is fitted to the same colours the rules
 * paint. The popover border reads its background from the palette, so that colour has to be set
 * before the border is applied.
 */
#include "app/screens/framework/ScreenLook.h"

#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/services/ColorContrast.h"
#include "app/services/Scripture.h"
#include "common/config/style/ALCCommonStyleName.h"

#include <QColor>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

#include <cstdint>

namespace vellumry::screens {

std::optional<QFont> menuFont(services::Scripture& scripture, int pointSize) {
    services::EditionServices* services = scripture.services();
    if (services == nullptr) {
        return std::nullopt;
    }
    const QString family = QString::fromStdString(services->fontManager().menuFontName());
    // QFont accepts an unknown family and quietly draws with a substitute, so the name is checked
    // against the installed families first.
    if (family.isEmpty() || !QFontDatabase::families().contains(family)) {
        return std::nullopt;
    }
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

void applyMenuFontToBar(Screen& screen, services::Scripture& scripture) {
    constexpr int kBarTitleFontSize = 18;
    NavigationController* navigation = screen.navigationController();
    if (navigation == nullptr) {
        return;
    }
    if (const std::optional<QFont> font = menuFont(scripture, kBarTitleFontSize)) {
        navigation->navigationBar().setTitleFont(*font);
    }
}

void applyPopoverBorder(QWidget& container, bool darkTheme) {
    // The rule below picks the container by its object name, so a nameless one is given a name; an
    // existing name is kept.
    if (container.objectName().isEmpty()) {
        container.setObjectName(QStringLiteral("popoverContainer"));
    }
    // Clearing the sheet takes away the border of an earlier dark theme, along with any other rule
    // set directly on the container.
    if (!darkTheme) {
        container.setStyleSheet(QString());
        return;
    }
    QString background;
    // The colour is copied into the rule as text, alpha included; a later palette change shows
    // only after this function runs again.
    if (container.autoFillBackground()) {
        background = QStringLiteral(" background-color: %1;")
                         .arg(container.palette().color(container.backgroundRole()).name(QColor::HexArgb));
    }
    // The selector keeps the border off the container's children.
    container.setStyleSheet(QStringLiteral("#%1 { border: 2px solid darkgray; border-radius: 10px;%2 }")
                                .arg(container.objectName(), background));
}

AlertColours alertColours(const services::ThemeColors& colors) {
    const QColor box = colors.popupBackgroundColor();
    return {box, services::readableOn(colors.bodyTextColor(), box),
            services::readableOn(colors.textColor(ALCCommonStyleName::UI_DIALOG_BUTTON), box),
            services::readableOn(QColor(Qt::red), box)};
}

// Window and Base are both set because plain widgets fill from the first while lists and text
// fields use the second. Without auto fill a plain child widget would let its parent show through.
void setBackgroundColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QColor scrollBarThumb(const QColor& ground) {
    // The grey the thumb starts from, before it is moved to read on its track.
    const QColor grey(0x80, 0x80, 0x80);
    return services::readableOn(grey, ground.toRgb());
}

void setWebViewGround(platform::PageWebView& view, const QColor& ground) {
    // One RGB value feeds the web view, its widget and the scroll bars, so the ground does not
    // change shade where they meet.
    const QColor rgb = ground.toRgb();
    view.view().setBackgroundColor(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                                   static_cast<std::uint8_t>(rgb.blue()));
    setBackgroundColor(*view.widget(), rgb);
    setWebViewScrollBars(view.view(), rgb);
}

void setWebViewScrollBars(platform::WebView& view, const QColor& ground) {
    // QColor::rgb() puts alpha in the top byte; the mask drops it, so opaque grey 0xFF808080 is
    // passed as 0x808080.
    const auto rgb = [](const QColor& color) { return static_cast<std::uint32_t>(color.rgb() & 0xFFFFFFu); };
    view.setScrollBarColors(rgb(ground.toRgb()), rgb(scrollBarThumb(ground)));
}

// Labels draw with WindowText, buttons with ButtonText and text fields with Text, so setting all
// three serves each kind of widget.
void setTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

namespace {

// The washes of a bar's button under the pointer and held down: they lean
// from the bar's colour towards whichever of black and white stands out
// from it more, the side a readable glyph stands on.
struct BarWashes {
    QColor hover;
    QColor pressed;
};

BarWashes barWashes(const QColor& background) {
    // On a white bar black stands out more, so both washes darken it; on a black bar they lighten
    // it. A tie goes to black.
    const QColor away = services::contrastRatio(Qt::black, background) >= services::contrastRatio(Qt::white, background)
                            ? QColor(Qt::black)
                            : QColor(Qt::white);
    return {services::mixed(background, away, 0.08), services::mixed(background, away, 0.16)};
}

} // namespace

QColor barButtonGlyph(const QColor& glyph, const QColor& background) {
    const BarWashes washes = barWashes(background);
    // On the washes, which are this look's own, the glyph aims a little
    // higher, as a thin stroke does.
    constexpr double kOnWash = services::kThinStrokeContrast;
    QColor readable = services::readableOn(glyph, background);
    // Each move away from one wash moves away from the other too; twice is
    // enough for the last to settle.
    for (int pass = 0; pass < 2; ++pass) {
        // The order is hover, pressed, hover, pressed, each step starting from the colour the last
        // one left.
        for (const QColor& wash : {washes.hover, washes.pressed}) {
            readable = services::readableOn(readable, wash, kOnWash);
        }
    }
    return readable;
}

QString barButtonRules(const QString& selector, const QColor& glyph, const QColor& background, int glyphPixelSize) {
    const BarWashes washes = barWashes(background);
    const QColor readable = barButtonGlyph(glyph, background);
    // Mixed from the adjusted glyph rather than the one passed in, so the faded state keeps the
    // hue shown when enabled.
    const QColor disabled = services::mixed(background, readable, 0.45);
    const QString size = glyphPixelSize > 0 ? QStringLiteral(" font-size: %1px;").arg(glyphPixelSize) : QString();
    // The transparent border reserves the pixel that the focus ring later colours, so gaining
    // focus does not shift the layout. The states are appended to the selector text, so it has to
    // be a single selector: in a comma list only the last part would get them.
    return QStringLiteral("%1 { color: %2; background-color: transparent; border: 1px solid transparent;"
                          " border-radius: 4px; padding: 1px 6px;%6 }"
                          " %1:hover { background-color: %3; }"
                          " %1:pressed, %1:checked { background-color: %4; }"
                          " %1:focus { border-color: %2; }"
                          " %1:disabled { color: %5; }")
        .arg(selector, readable.name(), washes.hover.name(), washes.pressed.name(), disabled.name(), size);
}

} // namespace vellumry::screens
