#include "app/screens/alerts/AlertContentView.h"

#include "app/screens/alerts/AlertViews.h"
#include "app/screens/alerts/WrappingLabel.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace vellumry::screens::alerts {

namespace {

// Names in the text (a folder, a file) wrap inside when they are wider than
// the box.
QLabel* makeLabel(QWidget& parent, int pixelSize, bool bold) {
    auto* label = new WrappingLabel(&parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// A label without text takes no room.
double labelHeight(const QLabel& label, int width) {
    return label.text().isEmpty() ? 0.0 : static_cast<double>(label.heightForWidth(width));
}

} // namespace

AlertContentView::AlertContentView(QWidget* parent)
    : QWidget(parent), mBaseView(new QWidget(this)), mTitleLabel(makeLabel(*mBaseView, 17, true)),
      mMessageLabel(makeLabel(*mBaseView, 13, false)), mTextBackgroundView(new QWidget(mBaseView)) {
    // The controller moves this colour to its scroll areas and clears it.
    setBackgroundColor(*this, QColor(Qt::white));
    // Nothing has a size until the controller lays the content out.
    resize(0, 0);
    layoutBase();
}

double AlertContentView::layoutBase() {
    const double width = std::max(0.0, static_cast<double>(this->width()) - 2 * HorizontalInset);
    const int labelWidth = static_cast<int>(std::lround(width));
    const double titleHeight = labelHeight(*mTitleLabel, labelWidth);
    const double messageTop = titleHeight + mSpaces.titleSpace;
    const double messageHeight = labelHeight(*mMessageLabel, labelWidth);
    const double textTop = messageTop + messageHeight + mSpaces.messageSpace;
    const double baseHeight = textTop + mSpaces.textViewHeight;
    place(*mTitleLabel, QRectF(0, 0, width, titleHeight));
    place(*mMessageLabel, QRectF(0, messageTop, width, messageHeight));
    place(*mTextBackgroundView, QRectF(0, textTop, width, mSpaces.textViewHeight));
    place(*mBaseView, QRectF(HorizontalInset, mSpaces.verticalSpace, width, baseHeight));
    return baseHeight;
}

} // namespace vellumry::screens::alerts
