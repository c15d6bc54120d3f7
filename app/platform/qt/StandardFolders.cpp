#include "app/platform/qt/StandardFolders.h"

#include "app/platform/EarlierReaderData.h"
#include "app/platform/EditionFolders.h"
#include "app/platform/qt/SettingsFileMerge.h"
#include "app/platform/qt/SingleInstance.h"
#include "common/utils/Log.h"
#include "platform/scripture/Edition.h"
#include "platform/scripture/EditionPlaces.h"

#include <QLockFile>
#include <QStandardPaths>
#include <QString>

#include <memory>
#include <system_error>

namespace vellumry::platform {

namespace {

// Moving folders takes a moment; a run of the earlier program holds the lock
// for as long as it runs.
constexpr int kLockWaitMs = 2'000;

std::filesystem::path location(QStandardPaths::StandardLocation kind) {
    return std::filesystem::path(QStandardPaths::writableLocation(kind).toStdString());
}

EarlierReaderData earlierReaderData(readerdata::AnnotationPlaceCheck placeCheck = {}) {
    return EarlierReaderData(location(QStandardPaths::AppDataLocation), location(QStandardPaths::AppConfigLocation),
                             mergeSettingsFiles, std::move(placeCheck));
}

} // namespace

Folders standardFolders(std::filesystem::path assets) {
    return editionFolders(std::move(assets), location(QStandardPaths::AppDataLocation),
                          location(QStandardPaths::AppConfigLocation));
}

bool earlierReaderDataWaits(const Folders& edition) {
    const EarlierReaderData earlier = earlierReaderData();
    return earlier.remains() || earlier.waitsToMerge(edition);
}

std::vector<std::string> takeOverEarlierReaderData(const Folders& edition) {
    const std::filesystem::path dataRoot = location(QStandardPaths::AppDataLocation);
    // Annotations on places the edition does not have are kept apart: the
    // edition, opened for this alone, tells which.
    Expected<std::unique_ptr<Edition>> opened = Edition::open(edition.assets());
    std::unique_ptr<EditionPlaces> places;
    if (opened) {
        places = std::make_unique<EditionPlaces>(**opened);
    } else {
        log::write("Earlier annotations are merged without looking at their places: " + opened.error().describe());
    }
    const EarlierReaderData earlier =
        earlierReaderData(places ? readerdata::AnnotationPlaceCheck(
                                       [&places](const ALSAnnotation& annotation) { return places->lacks(annotation); })
                                 : readerdata::AnnotationPlaceCheck());
    if (!earlier.remains()) {
        return earlier.mergeWaiting(edition);
    }
    std::error_code error;
    std::filesystem::create_directories(dataRoot, error);
    QLockFile lock(QString::fromStdString((dataRoot / SingleInstance::kLockFileName).string()));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(kLockWaitMs)) {
        log::write(lock.error() == QLockFile::LockFailedError
                       ? "Earlier reader data stays where it is while another run of the program uses it: " +
                             dataRoot.string()
                       : "Earlier reader data stays where it is, its folder cannot be locked: " + dataRoot.string());
        return earlier.mergeWaiting(edition);
    }
    return earlier.takeOver(edition);
}

} // namespace vellumry::platform
