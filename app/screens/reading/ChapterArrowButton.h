#pragma once

#include <QToolButton>

namespace vellumry::reading {

// A chapter arrow of the navigation bar: a chevron drawn in the colour of
// the bar's titles, tall enough to see at a glance whatever the font's ‹ and
// › look like, on the button's usual panel. Its text ("‹" or "›") stays, so
// that the button keeps the size a text button of the bar has.
class ChapterArrowButton final : public QToolButton {
public:
    enum class Direction { Previous, Next };
    // The chevron's height from tip to tip, and its stroke, in pixels.
    static constexpr double kChevronHeight = 14.0;
    static constexpr double kChevronStroke = 2.5;

    ChapterArrowButton(Direction direction, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction mDirection;
};

} // namespace vellumry::reading
