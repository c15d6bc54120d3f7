/*
 * Builds a popover whose slider drives the text size and whose swatches pick a colour theme. The
 * constructor takes the range, the current size and the themes from the edition, and connects the
 * slider only once it is set up. A slider move runs changeTextSize, which updates the
 * configuration, then the stored setting, then the page of the reading screen. A swatch click runs
 * selectTheme, which stores the theme, has the reading screen change to it and dismisses the
 * popover.
 */
#include "app/screens/settings/TextSizeViewController.h"

#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/settings/ReadingScreenLinks.h"
#include "app/screens/settings/SettingsLook.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"

#include <QFrame>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace vellumry::settings {

namespace {

// The slider's place in its container, and the container's in the popover.
constexpr QRect kSliderFrame(10, 10, TextSizeViewController::kWidth - 20, 30);
constexpr int kButtonGap = 10;
constexpr int kButtonHeight = 30;
// Below the slider when there are theme buttons: the row and a gap under it.
constexpr int kButtonRowSpace = kButtonHeight + kButtonGap;

} // namespace

TextSizeViewController::TextSizeViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    mTextSizeView = new QFrame(this);
    mTextSizeView->setObjectName(QStringLiteral("textSizeView"));
    // QRect::bottom() is top + height - 1, so the + 1 gives the full height: 10 + 30 = 40.
    mTextSizeView->setGeometry(0, 0, kWidth, kSliderFrame.bottom() + 1);
    mSlider = new QSlider(Qt::Horizontal, mTextSizeView);
    mSlider->setGeometry(kSliderFrame);

    services::EditionServices* services = scripture().services();
    // The slider and its container exist by now, so their accessors stay valid even when there is
    // no edition to read from.
    if (services == nullptr || config() == nullptr) {
        return;
    }
    applyPopoverBorder(*mTextSizeView, services->colors().themes().isDarkTheme());
    // Must precede the size calls: popoverContentSize counts the button row only once
    // mThemeButtons is filled.
    addThemeButtons();
    setPreferredContentSize(popoverContentSize());
    setFixedSize(popoverContentSize());
    // The range goes first because QSlider clamps its value to it; both precede the connect, so
    // that opening the popover stores nothing.
    mSlider->setRange(config()->getMinFontSize(), config()->getMaxFontSize());
    mSlider->setValue(config()->getFontSize());
    setBackgroundColor(*this, services->colors().popupBackgroundColor());
    connect(mSlider, &QSlider::valueChanged, this, [this](int value) { changeTextSize(value); });
}

TextSizeViewController::~TextSizeViewController() = default;

void TextSizeViewController::addThemeButtons() {
    const services::ThemeColors& colors = scripture().services()->colors();
    const std::vector<std::string> themes = colors.themes().availableColorThemes();
    if (themes.size() < 2) {
        return;
    }
    const int count = static_cast<int>(themes.size());
    // Each button has a gap before it and the last one also after it. Three themes give (300 - 4 *
    // 10) / 3 = 86; the 2 pixels left over stay at the right.
    const int width = (kWidth - (count + 1) * kButtonGap) / count;
    const int top = mSlider->geometry().top() + mSlider->geometry().height();
    for (int index = 0; index < count; ++index) {
        const std::string& theme = themes[static_cast<std::size_t>(index)];
        // A child of the popover, not of mTextSizeView, which ends where this row starts and would
        // clip it.
        auto* button = new QPushButton(QString::fromStdString(theme), this);
        button->setGeometry(kButtonGap + index * (width + kButtonGap), top, width, kButtonHeight);
        // The name only identifies the theme; the swatch shows its page colour.
        button->setStyleSheet(QStringLiteral("QPushButton { color: transparent; background-color: %1; "
                                             "border: 1px solid gray; }")
                                  .arg(colors.backgroundColorForTheme(theme).name()));
        connect(button, &QPushButton::clicked, this, [this, button] { selectTheme(*button); });
        mThemeButtons.push_back(button);
    }
}

QSize TextSizeViewController::popoverContentSize() const {
    const int sliderBottom = mSlider->geometry().top() + mSlider->geometry().height();
    // 40 with the slider alone, 40 + 40 = 80 with a row of buttons.
    return {kWidth, sliderBottom + (mThemeButtons.empty() ? 0 : kButtonRowSpace)};
}

void TextSizeViewController::changeTextSize(double sliderValue) {
    if (config() == nullptr) {
        return;
    }
    const auto size = static_cast<int32_t>(std::trunc(sliderValue));
    config()->setFontSize(size);
    context().settings().setInteger(model::Constants::fontSizeKey, size);
    {
        // Resting the slider on the size is no new move.
        const QSignalBlocker quiet(mSlider);
        // Unblocked, a value other than the slider's would emit valueChanged and enter this method
        // again.
        mSlider->setValue(config()->getFontSize());
    }
    if (auto* reading = screens::requestsOf<TextAppearanceTarget>(mRootViewController.data())) {
        reading->applyFontSizeToCurrentPage();
        reading->setFontSizeChanged(true);
    }
}

void TextSizeViewController::selectTheme(const QPushButton& button) {
    // The transparent button text carries the theme's name, so it must stay exactly as the edition
    // gives it.
    const std::string theme = button.text().toStdString();
    context().settings().setText(model::Constants::themeKey, theme);
    if (auto* reading = screens::requestsOf<TextAppearanceTarget>(mRootViewController.data())) {
        reading->changeColorTheme(theme);
    }
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(*this);
    }
}

} // namespace vellumry::settings
