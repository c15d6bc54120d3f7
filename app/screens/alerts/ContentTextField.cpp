/*
 * Insets the field's text by 4 pixels through Qt's text margins.
 */
#include "app/screens/alerts/ContentTextField.h"

namespace vellumry::screens::alerts {

ContentTextField::ContentTextField(QWidget* parent) : QLineEdit(parent) {
    setTextMargins(TextLeftOffset, 0, 0, 0);
}

} // namespace vellumry::screens::alerts
