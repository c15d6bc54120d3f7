#pragma once

#include <QPushButton>

namespace vellumry::screens::alerts {

// The button of one alert action: flat, with a thin light-grey line along
// its top edge, and along its left edge when it stands right of another.
class AlertButton final : public QPushButton {
    Q_OBJECT
public:
    explicit AlertButton(QWidget* parent = nullptr);
    ~AlertButton() override = default;
    Q_DISABLE_COPY_MOVE(AlertButton)

    bool hasLeadingSeparator() const { return mLeadingSeparator != nullptr; }
    void setLeadingSeparator(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSeparators();

    QWidget* mTopSeparator;
    QWidget* mLeadingSeparator = nullptr;
};

} // namespace vellumry::screens::alerts
