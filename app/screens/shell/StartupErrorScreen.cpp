#include "app/screens/shell/StartupErrorScreen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vellumry::shell {

StartupErrorScreen::StartupErrorScreen(const std::string& assetsFolder, const std::string& reason, QWidget* parent)
    : screens::Screen(parent),
      mMessage(QStringLiteral("Vellumry cannot open the edition in %1.\n\n%2")
                   .arg(QString::fromStdString(assetsFolder), QString::fromStdString(reason))) {
    auto* label = new QLabel(mMessage, this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

} // namespace vellumry::shell
