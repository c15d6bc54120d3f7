#pragma once

#include <QLabel>

class QTextLayout;

namespace vellumry::screens::alerts {

// A label of plain text that wraps at blanks and, where one word (a folder
// path, a long file name) is wider than the label, inside the word, so that
// every character shows. QLabel wraps at blanks only: a word wider than the
// label runs past both of its edges and is cut there.
class WrappingLabel final : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent = nullptr);
    ~WrappingLabel() override = default;
    Q_DISABLE_COPY_MOVE(WrappingLabel)

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of that width; answers their height.
    qreal layOut(QTextLayout& layout, qreal width) const;
};

} // namespace vellumry::screens::alerts
