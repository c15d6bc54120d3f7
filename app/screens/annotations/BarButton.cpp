#include "app/screens/annotations/BarButton.h"

#include "app/screens/common/ButtonNames.h"

#include <QIcon>
#include <QToolButton>

namespace vellumry::annotations {

QToolButton* barButton(QWidget& parent, const char* name, const QString& words, const char* themeIcon,
                       QStyle::StandardPixmap fallback) {
    auto* button = new QToolButton(&parent);
    button->setObjectName(QString::fromLatin1(name));
    screens::nameGlyphButton(*button, words);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon), parent.style()->standardIcon(fallback)));
    button->setAutoRaise(true);
    return button;
}

} // namespace vellumry::annotations
