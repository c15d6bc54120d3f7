#include "app/screens/reading/UnavailableScreen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vellumry::reading {

UnavailableScreen::UnavailableScreen(std::string_view sceneId, QWidget* parent) : screens::Screen(parent) {
    setSceneId(std::string(sceneId));
    setNavigationTitle(QString::fromUtf8(sceneId.data(), static_cast<qsizetype>(sceneId.size())));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(message(), this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}

QString UnavailableScreen::message() {
    return tr("This screen is not available in this version.");
}

} // namespace vellumry::reading
