#include "app/screens/common/ButtonNames.h"

#include <QString>
#include <QWidget>

namespace vellumry::screens {

void nameInWords(QWidget& button, const QString& words) {
    button.setAccessibleName(words);
    button.setToolTip(words);
}

void nameGlyphButton(QWidget& button, const QString& words) {
    nameInWords(button, words);
    button.setFocusPolicy(Qt::TabFocus);
}

} // namespace vellumry::screens
