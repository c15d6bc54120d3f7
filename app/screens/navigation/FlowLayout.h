#pragma once

#include <QLayout>
#include <QList>
#include <QSize>

namespace vellumry::navigation {

// Lays items of one fixed size out in rows, as a collection view's flow
// layout does: each row holds as many items as fit the width, and the rows
// wrap. Mirrored, the rows fill from the right edge; the items themselves
// are not mirrored, so what they show reads normally. An item width of 0
// makes every item as wide as the row (a list).
class FlowLayout final : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;
    Q_DISABLE_COPY_MOVE(FlowLayout)

    void setItemSize(QSize size);
    QSize itemSize() const { return mItemSize; }
    void setMirrored(bool mirrored);
    bool isMirrored() const { return mMirrored; }

    // --- QLayout ---
    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(mItems.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in the rectangle (only measures without `apply`);
    // answers the height the rows take.
    int layOut(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> mItems;
    QSize mItemSize{50, 50};
    bool mMirrored = false;
};

} // namespace vellumry::navigation
