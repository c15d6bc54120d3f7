#pragma once

#include <QWidget>

class QLabel;

namespace vellumry::settings {

// One row of a settings list: a title, a summary line below it and, on the
// right, the row's accessory (a check mark, the disclosure mark of a row
// that opens more choices, or an empty place of the check mark's size so
// that every row's text lines up).
class SettingTableViewCell final : public QWidget {
    Q_OBJECT
public:
    enum class Accessory { None, Checkmark, DisclosureIndicator };

    // Without a summary line for the choice rows of the detail screen.
    explicit SettingTableViewCell(bool withSummary, QWidget* parent = nullptr);

    QLabel& titleLabel() { return *mTitle; }
    // nullptr on a row without a summary line.
    QLabel* summaryLabel() { return mSummary; }

    Accessory accessory() const { return mAccessory; }
    // Where the check mark or the disclosure sign stands.
    QLabel& accessoryLabel() { return *mAccessoryView; }
    // Drawn in the title's font as it stands, bold.
    void setAccessory(Accessory accessory);

private:
    QLabel* mTitle = nullptr;
    QLabel* mSummary = nullptr;
    QLabel* mAccessoryView = nullptr;
    Accessory mAccessory = Accessory::None;
};

} // namespace vellumry::settings
