#pragma once

#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISScriptureFactoryIOS.h"
#include "platform/scripture/Edition.h"

#include <filesystem>
#include <memory>

class ALSAppLibrary;
class ALSBook;
class ALSBookCollection;

namespace vellumry::test {

// The sample edition opened as the application opens it, with a scripture
// factory over its files, its first collection and John at hand. When it
// does not open, the current test fails and only `edition` is set (to null).
class OpenedSampleEdition {
public:
    explicit OpenedSampleEdition(const std::filesystem::path& assets);

    std::unique_ptr<Edition> edition;
    ALSAppLibrary* library = nullptr;
    AICFileManagerIOS files;
    AISScriptureFactoryIOS factory;
    ALSBookCollection* collection = nullptr;
    ALSBook* john = nullptr;
};

} // namespace vellumry::test
