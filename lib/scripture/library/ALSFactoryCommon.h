#pragma once

#include "scripture/contents/ALSLoadContentsResult.h"

#include <string>
#include <string_view>
#include <vector>

class ALCFileManagerCommon;
class ALSAppLibrary;
class ALSBook;
class ALSBookCollection;
class ALSDisplayWriter;

// The loading steps every platform's book factory shares: finding the app
// definition among the assets, preparing the library for its kind,
// installing the interface strings, reading the contents menu and choosing
// the book shown first. It holds no state.
class ALSFactoryCommon {
public:
    // The name of the app definition among the asset names ("Config.xml",
    // exactly); "" when there is none.
    static std::string getConfigFilename(const std::vector<std::string>& names);
    // Starts the library afresh for the kind the app definition declares, so
    // that the defaults of that kind are in place before it is read. A text
    // that declares no kind gives the default kind.
    static void initLibraryForAppDefinition(ALSAppLibrary& library, std::string_view appDefinition);
    // Makes the configuration's interface strings the ones every later
    // lookup of this library answers from.
    static void setMappings(ALSAppLibrary& library);
    // The book of that id in the current collection, else the configured
    // start book, else the first book; nullptr when there is none.
    static ALSBook* getBookToShowFirst(ALSAppLibrary& library, std::string_view bookId);
    // Loads the book from an SFM file outside the assets (a full path).
    // False, with the book left as it was, when there is no such file.
    static bool loadBookFromExternalFile(std::string_view path, ALSBook& book, ALSAppLibrary& library);
    // Rebuilds the collection's glossary from its glossary book by having the
    // display writer write the book; nothing without a writer.
    static void parseGlossary(ALSBookCollection* collection, ALSBook* book, ALSDisplayWriter* displayWriter);
    // Reads the contents file the app definition names into the library's
    // contents menu, gunzipped when the edition's data are compressed. An
    // edition without a contents file succeeds; a missing or empty file
    // fails without a message; a file that cannot be read as a contents file
    // fails with "Could not process contents file: ", its name and the
    // reason. What was read before a failure stays in the menu.
    static ALSLoadContentsResult loadContentsFromAssetsFile(const ALCFileManagerCommon& fileManager,
                                                            ALSAppLibrary& library);

    ALSFactoryCommon() = delete;
};
