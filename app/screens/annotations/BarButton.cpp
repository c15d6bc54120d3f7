#include "app/screens/annotations/BarButton.h"

#include <QIcon>
#include <QToolButton>

namespace vellumry::annotations {

QToolButton* barButton(QWidget& parent, const char* name, const char* themeIcon, QStyle::StandardPixmap fallback) {
    auto* button = new QToolButton(&parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon), parent.style()->standardIcon(fallback)));
    button->setAutoRaise(true);
    return button;
}

} // namespace vellumry::annotations
