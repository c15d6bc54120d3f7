#pragma once

#include <QPushButton>

#include <memory>
#include <string>
#include <string_view>

class QLabel;

namespace vellumry::layouts {

// A tappable row of a layout screen that names the book collection of one
// pane: the collection's id and the label that shows its name. Each layout
// screen has a cell of its own, which answers its own label.
class CommonLayoutTableViewCell : public QPushButton {
    Q_OBJECT
public:
    explicit CommonLayoutTableViewCell(QWidget* parent = nullptr);
    ~CommonLayoutTableViewCell() override = default;
    Q_DISABLE_COPY_MOVE(CommonLayoutTableViewCell)

    const std::string& bcId() const { return mBcId; }
    void setBcId(std::string bcId) { mBcId = std::move(bcId); }
    // The label that shows the collection's name.
    virtual QLabel* rowLabel() const = 0;

protected:
    // A label filling the row, which lets clicks through to it.
    QLabel* makeLabel(const char* objectName);

private:
    std::string mBcId;
};

// The row of the single-pane screen.
class SinglePaneTableViewCell final : public CommonLayoutTableViewCell {
    Q_OBJECT
public:
    explicit SinglePaneTableViewCell(QWidget* parent = nullptr);
    QLabel* rowLabel() const override { return mLanguageNameText; }

private:
    QLabel* mLanguageNameText = nullptr;
};

// A row of the two-pane screen.
class TwoPaneTableViewCell final : public CommonLayoutTableViewCell {
    Q_OBJECT
public:
    explicit TwoPaneTableViewCell(QWidget* parent = nullptr);
    QLabel* rowLabel() const override { return mBcLabel; }

private:
    QLabel* mBcLabel = nullptr;
};

// A row of the verse-by-verse screen.
class VerseByVerseTableViewCell final : public CommonLayoutTableViewCell {
    Q_OBJECT
public:
    explicit VerseByVerseTableViewCell(QWidget* parent = nullptr);
    QLabel* rowLabel() const override { return mLanguageLabel; }

private:
    QLabel* mLanguageLabel = nullptr;
};

// The cell of that identifier (the Constants' "SinglePaneSettingCell",
// "TwoPaneSettingCell", "VerseByVerseSettingCell"); nullptr for an
// identifier no layout screen uses.
std::unique_ptr<CommonLayoutTableViewCell> makeLayoutCell(std::string_view identifier);

// A row of the book-collection list: one collection's name and id, or the
// row of no collection ("-").
class BCListTableViewCell final : public QPushButton {
    Q_OBJECT
public:
    explicit BCListTableViewCell(QWidget* parent = nullptr);
    ~BCListTableViewCell() override = default;
    Q_DISABLE_COPY_MOVE(BCListTableViewCell)

    const std::string& bcId() const { return mBcId; }
    void setBcId(std::string bcId) { mBcId = std::move(bcId); }
    QLabel* bcNameLabel() const { return mBcNameLabel; }

private:
    std::string mBcId;
    QLabel* mBcNameLabel = nullptr;
};

} // namespace vellumry::layouts
