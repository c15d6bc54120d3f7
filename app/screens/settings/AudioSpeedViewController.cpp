#include "app/screens/settings/AudioSpeedViewController.h"

#include "app/model/Constants.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/settings/SettingsLook.h"
#include "app/services/Scripture.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace vellumry::settings {

namespace {

constexpr std::string_view kAudioSpeedKey = "audio-speed";
constexpr int kLabelFontSize = 17;

} // namespace

AudioSpeedViewController::AudioSpeedViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mAudioSpeedView = new QFrame(this);
    mAudioSpeedView->setObjectName(QStringLiteral("audioSpeedView"));
    auto* inner = new QVBoxLayout(mAudioSpeedView);
    inner->setContentsMargins(16, 10, 16, 10);
    mAudioSettingLabel = new QLabel(mAudioSpeedView);
    mAudioSettingLabel->setAlignment(Qt::AlignCenter);
    inner->addWidget(mAudioSettingLabel);
    layout->addWidget(mAudioSpeedView);

    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    const services::ThemeColors& colors = services->colors();
    applyPopoverBorder(*mAudioSpeedView, colors.themes().isDarkTheme());
    setBackgroundColor(*this, colors.popupBackgroundColor());
    setBackgroundColor(*mAudioSettingLabel, colors.popupBackgroundColor());
    setTextColor(*mAudioSettingLabel, colors.searchEntryTextColor());
    mAudioSettingLabel->setText(
        QString::fromStdString(services->texts().localizedString("Settings_Audio_Speed") + ": " + audioSpeedText()));
    if (const std::optional<QFont> font = menuFont(scripture(), kLabelFontSize)) {
        mAudioSettingLabel->setFont(*font);
    }
}

AudioSpeedViewController::~AudioSpeedViewController() = default;

std::string AudioSpeedViewController::audioSpeedText() const {
    const services::Setting* setting = scripture().settings().setting(kAudioSpeedKey);
    const std::string text = setting != nullptr ? setting->currentValue() + "x" : "1.0x";
    services::EditionServices* services = scripture().services();
    if (text == "1.0x" && services != nullptr) {
        return services->texts().localizedString("Settings_Audio_Speed_Normal");
    }
    return text;
}

void AudioSpeedViewController::mousePressEvent(QMouseEvent* event) {
    // Taken here so that the release comes here too.
    event->accept();
}

void AudioSpeedViewController::mouseReleaseEvent(QMouseEvent* event) {
    // The label lets clicks through, so a click anywhere on the popover counts.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        viewTapped();
        return;
    }
    screens::CommonViewController::mouseReleaseEvent(event);
}

void AudioSpeedViewController::viewTapped() {
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    // The return dismisses the popover on its way; without a screen to
    // return to, the popover just closes.
    if (!shown->performSegue(model::Constants::audioLabelPressed, *this)) {
        shown->dismiss(*this);
    }
}

} // namespace vellumry::settings
