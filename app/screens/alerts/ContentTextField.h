#pragma once

#include <QLineEdit>

namespace vellumry::screens::alerts {

// A text field of an alert's built-in content: its text starts a few points
// in from the left edge.
class ContentTextField final : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int TextLeftOffset = 4;

    explicit ContentTextField(QWidget* parent = nullptr);
    ~ContentTextField() override = default;
    Q_DISABLE_COPY_MOVE(ContentTextField)
};

} // namespace vellumry::screens::alerts
