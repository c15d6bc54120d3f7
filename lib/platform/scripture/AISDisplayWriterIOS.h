#pragma once

#include "scripture/writer/ALSDisplayWriter.h"

#include <string>

class ALSAppLibrary;
class ALSBookCollection;

// The display writer of the application's pages on this device: its pages
// also carry the functions that measure and scroll them, and a tap on text
// is reported through the page-script bridge (addSelectedText,
// removeSelectedText) instead of by loading an address.
class AISDisplayWriterIOS : public ALSDisplayWriter {
public:
    AISDisplayWriterIOS(ALSAppLibrary& library, ALCExportType exportType) : ALSDisplayWriter(library, exportType) {}

    // An empty page in the collection's style, for a pane with no chapter.
    std::string getHtmlForBlank(ALSBookCollection* bookCollection);

protected:
    // The fade function, then posYBottom, viewPortHeight, calcScrollY,
    // calcScrollHeight and checkvisible.
    void writeJavaScriptForApp(std::string& builder) override;
    void addFunctionOnClickText(std::string& builder) override;
};
