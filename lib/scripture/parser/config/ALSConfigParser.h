#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ALSAppLibrary;

// Reads an app-definition file into a library with the scripture reader.
// Give it the library, then the file's bytes (setInputStream), then parse.
//
// The library must already hold the defaults of the app type the file
// declares: readAppDefinition does both steps, making the library afresh for
// that type before it reads.
class ALSConfigParser : public ALCXmlParser {
public:
    ALSConfigParser() = default;

    // Not owned.
    ALSAppLibrary* getLibrary() const { return mLibrary; }
    void setLibrary(ALSAppLibrary* library) { mLibrary = library; }
    // A platform version that style declarations may be limited to.
    const std::string& getAndroidVersion() const { return mAndroidVersion; }
    void setAndroidVersion(std::string_view version) { mAndroidVersion = version; }

    // Starts the library afresh for the app type the text declares (QVT when
    // it declares none), then reads the text into it. False, with the
    // parser's error message, when the text could not be read to its end.
    static bool readAppDefinition(ALSAppLibrary& library, std::string_view appDefinition,
                                  std::string* errorMessage = nullptr);
    // The same reading into a library just made for the app type the text
    // declares (vellumry::readAppType), which is not started afresh again.
    // What the reader left out of the text (an entity it never reads) goes
    // to `leftOut` with its line, when given.
    static bool readIntoFreshLibrary(ALSAppLibrary& library, std::string_view appDefinition,
                                     std::string* errorMessage = nullptr,
                                     std::vector<vellumry::Result>* leftOut = nullptr);

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSAppLibrary* mLibrary = nullptr;
    std::string mAndroidVersion;
    std::vector<vellumry::Result>* mLeftOut = nullptr;
};
