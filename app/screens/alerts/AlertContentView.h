#pragma once

#include <QWidget>

class QLabel;

namespace vellumry::screens::alerts {

// The built-in content of an alert: a title, a message and an area for text
// fields, stacked in a base box. The alert's metrics set the spaces below
// and measure the box; the view places its parts from them.
class AlertContentView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double TextFieldFontSize = 14;
    static constexpr double TextFieldHeight = 25;
    // Space between the base box and the view's left and right edges.
    static constexpr double HorizontalInset = 16;

    // The spaces between the parts, in points.
    struct Spaces {
        // Above and below the base box.
        double verticalSpace = 20;
        // Between the title and the message.
        double titleSpace = 4;
        // Between the message and the text-field area.
        double messageSpace = 12;
        // Height of the text-field area.
        double textViewHeight = 0;
    };

    explicit AlertContentView(QWidget* parent = nullptr);
    ~AlertContentView() override = default;
    Q_DISABLE_COPY_MOVE(AlertContentView)

    QWidget& baseView() const { return *mBaseView; }
    QLabel& titleLabel() const { return *mTitleLabel; }
    QLabel& messageLabel() const { return *mMessageLabel; }
    QWidget& textBackgroundView() const { return *mTextBackgroundView; }
    Spaces& spaces() { return mSpaces; }
    const Spaces& spaces() const { return mSpaces; }

    // Places the base box and its parts at the view's width, each label as
    // high as its text wraps to; answers the height of the base box.
    double layoutBase();

private:
    QWidget* mBaseView;
    QLabel* mTitleLabel;
    QLabel* mMessageLabel;
    QWidget* mTextBackgroundView;
    Spaces mSpaces;
};

} // namespace vellumry::screens::alerts
