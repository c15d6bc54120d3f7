#include "app/screens/common/TextHeight.h"

#include <QTextDocument>
#include <QTextOption>

#include <cmath>
#include <memory>

namespace vellumry::screens {

double heightAtWidth(const QTextDocument& text, double width) {
    if (text.isEmpty()) {
        return 0;
    }
    // Laid out on a copy, so the caller's text keeps its own width.
    const std::unique_ptr<QTextDocument> copy(text.clone());
    copy->setDocumentMargin(0);
    // A word longer than the width breaks rather than running past it.
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
    copy->setTextWidth(width);
    return std::ceil(copy->size().height());
}

} // namespace vellumry::screens
