// The vellumry program: one window on one edition.

#include "app/platform/AudioService.h"
#include "app/platform/Folders.h"
#include "app/platform/OnFirstUseAudioPlayer.h"
#include "app/platform/qt/DBusIdleInhibitor.h"
#include "app/platform/qt/DesktopUrlOpener.h"
#include "app/platform/qt/JsonFileSettingsStore.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtAudioPlayer.h"
#include "app/platform/qt/QtDownloader.h"
#include "app/platform/qt/QtFontRegistry.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtReachability.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/platform/qt/SingleInstance.h"
#include "app/platform/qt/StandardFolders.h"
#include "app/screens/shell/AppWindow.h"
#include "app/screens/shell/LaunchArguments.h"
#include "app/screens/shell/SettingsSaves.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/SettingsInWords.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"

#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using vellumry::shell::CommandLine;

// How long --check-start waits for the first page before it gives up.
constexpr int kCheckStartTimeoutMs = 60'000;

// What a window that only reads the reader's data tells the reader, with
// why the other window did not take over.
std::string readOnlyReason(const std::string& handOverFailure) {
    return "This edition is already open in another window, which keeps its bookmarks, notes, history and settings. " +
           handOverFailure + ", so this one shows them but saves no change.";
}
// Why a check of the edition saves nothing.
constexpr const char* kCheckOnlyReason = "This start only checks the edition: it saves none of the reader's data.";

void setDefault(const char* name, const char* value) {
    if (!qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
}

// The bundled sample edition: installed beside the program, or in the source
// tree when the program runs from its build folder.
std::filesystem::path sampleAssets() {
    const std::filesystem::path installed =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "vellumry" /
        "assets";
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) {
        return std::filesystem::weakly_canonical(installed, error);
    }
    return VELLUMRY_SOURCE_SAMPLE_ASSETS;
}

std::filesystem::path assetsFolder(const CommandLine& commandLine) {
    if (commandLine.assetsFolder.empty()) {
        return sampleAssets();
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(commandLine.assetsFolder, error);
    return error ? commandLine.assetsFolder : absolute.lexically_normal();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    std::cout << vellumry::shell::launchLine(arguments) << std::endl;

    // Known before Qt starts, which then runs offscreen.
    if (std::ranges::find(arguments, "--check-start") != arguments.end()) {
        setDefault("QT_QPA_PLATFORM", "offscreen");
    }
    // Audio plays on GStreamer, whose own sink keeps to the clock on a
    // machine without a sound device (Qt's other engine cannot play there).
    setDefault("QT_MEDIA_BACKEND", "gstreamer");
    // Chromium's sandbox cannot start for the root user.
    if (geteuid() == 0) {
        setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    vellumry::platform::PageProfile::prepareEngine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt takes its own arguments (-style, -platform ...) out of argv; what it
    // leaves must be ours.
    QApplication application(argc, argv);
    const auto parsed = vellumry::shell::parseCommandLine(std::vector<std::string>(argv, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "vellumry: " << *error << "\nusage: vellumry [--assets DIR] [--check-start] [Qt options]\n";
        return 2;
    }
    const CommandLine& commandLine = std::get<CommandLine>(parsed);
    QApplication::setApplicationName(QStringLiteral("vellumry"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vellumry"));

    const std::filesystem::path assets = assetsFolder(commandLine);
    vellumry::platform::QtMainLoop loop;
    // The edition's own data and configuration folders.
    vellumry::platform::Folders folders = vellumry::platform::standardFolders(assets);
    // One writer per edition. A later start on the same edition hands its
    // arguments to the writer and ends; a --check-start run shows its own
    // page instead. A start on another edition has its own lock.
    vellumry::platform::SingleInstance instance(folders.data());
    switch (instance.claim(arguments, !commandLine.checkStart)) {
    case vellumry::platform::SingleInstance::Claim::HandedOver:
        std::cout << "vellumry: this edition is already open, that window comes to the front" << std::endl;
        return 0;
    case vellumry::platform::SingleInstance::Claim::ReadOnly:
        folders.setDataReadOnly(readOnlyReason(instance.handOverFailure()));
        break;
    case vellumry::platform::SingleInstance::Claim::Writer:
        // A check of the edition writes none of the reader's data, and
        // leaves the earlier data where it is.
        if (commandLine.checkStart) {
            folders.setDataReadOnly(kCheckOnlyReason);
        }
        break;
    }
    // The earlier data goes to an edition that opens, never to a mistyped
    // folder or a broken edition.
    std::vector<std::string> earlierDataNotices;
    if (!folders.dataReadOnly() && vellumry::platform::earlierReaderDataWaits(folders)) {
        if (const vellumry::Result opens = vellumry::services::Scripture::checkEditionOpens(assets); opens) {
            earlierDataNotices = vellumry::platform::takeOverEarlierReaderData(folders);
        } else {
            vellumry::log::write("Earlier reader data stays where it is, this edition does not open: " +
                                 opens.describe());
        }
    }
    vellumry::platform::JsonFileSettingsStore settings(loop, folders.settingsFile(), folders.dataReadOnly());
    bool contentsMenuEnabled = true;
    if (vellumry::shell::testArgumentsAllowed() && !folders.dataReadOnly()) {
        contentsMenuEnabled = vellumry::shell::applyTestArguments(arguments, settings, folders);
    }
    vellumry::platform::QtFontRegistry fonts(assets);
    vellumry::platform::QtReachability reachability;
    const std::filesystem::path annotations = folders.supportFolder("Annotations").value_or(std::filesystem::path());
    // Made when audio first plays: the audio engine would delay the first page.
    const auto makeAudioPlayer = [&loop] { return std::make_unique<vellumry::platform::QtAudioPlayer>(loop); };
    vellumry::platform::OnFirstUseAudioPlayer audioPlayer(makeAudioPlayer);
    vellumry::platform::OnFirstUseAudioPlayer backgroundAudioPlayer(makeAudioPlayer);
    vellumry::platform::QtDownloader downloader(loop);
    // Every web view of the run shares this profile; it goes after the window
    // and its views, before the application object.
    vellumry::platform::PageProfile pageProfile;
    vellumry::platform::QtWebViewFactory webViews(loop, pageProfile);
    // No client of the outside audio service is built in.
    vellumry::platform::UnavailableAudioService audioService(loop);
    vellumry::platform::QtAnimator animator;
    vellumry::platform::DesktopUrlOpener urlOpener;
    vellumry::services::AppContext context({loop, settings, fonts, audioPlayer, backgroundAudioPlayer, downloader,
                                            folders, reachability, webViews, audioService, animator, urlOpener},
                                           annotations);
    context.setContentsMenuEnabled(contentsMenuEnabled);
    for (const std::string& notice : earlierDataNotices) {
        context.readerDataSaves().tellReader(notice);
    }

    vellumry::shell::linkSettingsSaves(settings, context);

    vellumry::platform::DBusIdleInhibitor idleInhibitor;
    context.setIdleInhibitor(idleInhibitor);

    vellumry::shell::AppWindow window(context);
    QObject::connect(&instance, &vellumry::platform::SingleInstance::argumentsReceived, &window,
                     [&window] { window.bringToFront(); });
    int status = 0;
    if (commandLine.checkStart) {
        QObject::connect(&window, &vellumry::shell::AppWindow::startFinished, &application, [&](bool pageShown) {
            if (pageShown) {
                // The start-up benchmark reads this line as the moment the page showed.
                std::cout << "first page shown" << std::endl;
            } else {
                std::cerr << "vellumry: " << window.startFailure().value_or("the first chapter's page did not load")
                          << '\n';
            }
            status = pageShown ? 0 : 1;
            // The check ends the run itself: a quit would first close the
            // window, which asks the reader about changes that wait, and a
            // check saves none of them and has no reader to answer.
            QCoreApplication::exit(status);
        });
        QTimer::singleShot(kCheckStartTimeoutMs, &application, [&] {
            std::cerr << "vellumry: the first chapter's page did not load in time\n";
            status = 1;
            QCoreApplication::exit(status);
        });
    }
    window.show();
    const int exitCode = QApplication::exec();
    // The window's close wrote the settings, and asked about any that could
    // not be stored; what changed while it went is written now, and a
    // failure of that said where the run was started.
    settings.flush();
    if (!settings.lastSaveSucceeded() && !settings.unsavedKeys().empty() && !folders.dataReadOnly()) {
        std::cerr << "vellumry: the last changes to your settings could not be saved ("
                  << vellumry::services::settingsInWords(context.scripture(), settings, settings.unsavedKeys())
                  << ")\n";
    }
    vellumry::shell::unlinkSettingsSaves(settings, context);
    return commandLine.checkStart ? status : exitCode;
}
