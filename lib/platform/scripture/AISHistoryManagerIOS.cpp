#include "platform/scripture/AISHistoryManagerIOS.h"

#include "platform/scripture/ReaderDataParsing.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/history/ALSHistoryParser.h"
#include "scripture/history/ALSHistoryWriter.h"

namespace readerdata = vellumry::readerdata;

namespace {

bool checkHistoryText(std::unique_ptr<std::istream> input) {
    return readerdata::isWhole(&ALSHistoryParser::setHistory, std::move(input));
}

} // namespace

AISHistoryManagerIOS::AISHistoryManagerIOS(ALSAppLibrary& library, AICFileManagerIOS& fileManager,
                                           std::string_view assetsPath, std::string_view supportDirectoryPath)
    : mLibrary(&library), mFileManager(&fileManager), mAssetsPath(assetsPath),
      mSupportDirectoryPath(supportDirectoryPath) {}

ALSHistory AISHistoryManagerIOS::readHistoryFromFile(std::string_view name) {
    ALSHistory history;
    readHistoryFromFile(name, history);
    return history;
}

AISHistoryManagerIOS::FileState AISHistoryManagerIOS::readHistoryFromFile(std::string_view name,
                                                                          ALSHistory& history) {
    const std::optional<std::filesystem::path> path = readerdata::pathInFolder(mSupportDirectoryPath, name);
    if (!path) {
        return FileState::REFUSED;
    }
    return readerdata::read(*path, [&history](std::unique_ptr<std::istream> input) {
        return readerdata::parseInto(history, &ALSHistoryParser::setHistory, std::move(input));
    });
}

vellumry::Result AISHistoryManagerIOS::saveHistory(const ALSHistory& history, std::string_view name) {
    const std::optional<std::filesystem::path> path = readerdata::pathInFolder(mSupportDirectoryPath, name);
    if (!path) {
        return vellumry::Result::failed({}, "Refused history file name " + std::string(name));
    }
    if (history.isEmpty()) {
        return readerdata::remove(*path, checkHistoryText);
    }
    ALSHistoryWriter writer;
    return readerdata::save(*path, writer.getHistoryXml(history), checkHistoryText);
}

std::optional<std::string> AISHistoryManagerIOS::getHistoryFilenameWithPath(std::string_view name) const {
    const std::optional<std::filesystem::path> path = readerdata::pathInFolder(mSupportDirectoryPath, name);
    return path ? std::optional<std::string>(path->string()) : std::nullopt;
}
