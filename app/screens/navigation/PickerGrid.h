#pragma once

#include <QScrollArea>
#include <QSize>

#include <vector>

class QVBoxLayout;

namespace vellumry::navigation {

class FlowLayout;

// The scrolling grid of a picker: sections one under another, each an
// optional heading above a flow of equally sized items. Mirrored, every
// flow fills its rows from the right, while headings and items read
// normally.
class PickerGrid final : public QScrollArea {
    Q_OBJECT
public:
    // Space around each flow, and between its items.
    static constexpr int kInset = 10;
    static constexpr int kSpacing = 8;

    explicit PickerGrid(QWidget* parent = nullptr);
    ~PickerGrid() override = default;
    Q_DISABLE_COPY_MOVE(PickerGrid)

    // Removes every section with its heading and items (deleted once control
    // returns to the event loop).
    void clear();
    // Starts a section under `header` (none: no heading), which the grid
    // takes; items added to the answered flow belong to the grid too.
    FlowLayout& addSection(QWidget* header, QSize itemSize);
    void setMirrored(bool mirrored);
    bool isMirrored() const { return mMirrored; }

    // The height that every section takes, with the grid's frame, at that
    // width: the grid's content size, which a popover fits itself to.
    int contentHeight(int width) const;

private:
    QWidget* mContent = nullptr;
    QVBoxLayout* mSections = nullptr;
    std::vector<FlowLayout*> mFlows;
    bool mMirrored = false;
};

} // namespace vellumry::navigation
