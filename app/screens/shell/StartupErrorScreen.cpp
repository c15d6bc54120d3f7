/*
 * Builds the message that names the folder and the reason, and shows it centred and wrapped in a
 * single label.
 */
#include "app/screens/shell/StartupErrorScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include <filesystem>

namespace vellumry::shell {

namespace {
// "/editions/web/" as "/editions/web", so that a full stop can follow it.
std::string withoutTrailingSeparator(const std::string& folder) {
    // A path that ends in a separator has no file name, and its parent is the same path without
    // the separator; "/" stays "/".
    const std::filesystem::path path(folder);
    return (path.has_filename() ? path : path.parent_path()).string();
}
} // namespace

// Both values go into one `arg` call, so a "%2" inside the folder's name is not replaced by the
// reason.
StartupErrorScreen::StartupErrorScreen(const std::string& assetsFolder, const std::string& reason, QWidget* parent)
    : screens::Screen(parent), mMessage(QStringLiteral("Vellumry cannot open the edition in %1.\n\n%2")
                                            .arg(QString::fromStdString(withoutTrailingSeparator(assetsFolder)),
                                                 QString::fromStdString(reason))) {
    auto* label = new QLabel(mMessage, this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Lets the reader select the message and copy it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

} // namespace vellumry::shell
