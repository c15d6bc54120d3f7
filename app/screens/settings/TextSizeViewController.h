#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <QPointer>

#include <string>
#include <vector>

class QFrame;
class QPushButton;
class QSlider;

namespace vellumry::settings {

// The popover in which the reader sets the text size with a slider and,
// when the edition has more than one colour theme, picks a theme from a row
// of swatches. A size takes effect on the page shown at once and the popover
// stays; a theme takes effect and closes it. Both are stored for the next
// start ("font-size" as an integer, "theme" as text).
class TextSizeViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;

    explicit TextSizeViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~TextSizeViewController() override;

    // The reading screen that presented the popover; asked for its
    // TextAppearanceTarget side.
    void setRootViewController(screens::Screen* readingScreen) { mRootViewController = readingScreen; }
    screens::Screen* rootViewController() const { return mRootViewController; }

    QSlider& slider() { return *mSlider; }
    QFrame& textSizeView() { return *mTextSizeView; }
    const std::vector<QPushButton*>& themeButtons() const { return mThemeButtons; }

    // Applies the slider's value, cut towards zero, as the text size.
    void changeTextSize(double sliderValue);
    // Applies the theme the button names and closes the popover.
    void selectTheme(const QPushButton& button);
    // Width and height the popover asks for.
    QSize popoverContentSize() const;

private:
    void addThemeButtons();

    QPointer<screens::Screen> mRootViewController;
    QFrame* mTextSizeView = nullptr;
    QSlider* mSlider = nullptr;
    std::vector<QPushButton*> mThemeButtons;
};

} // namespace vellumry::settings
