#pragma once

#include "scripture/writer/ALSDisplayWriter.h"

#include <string>
#include <string_view>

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
    // The same page saying why the pane has no chapter; the message is
    // plain text.
    std::string getHtmlForMessage(ALSBookCollection* bookCollection, std::string_view message);

protected:
    // The fade function, then posYBottom, viewPortHeight, calcScrollY,
    // calcScrollHeight and checkvisible, and the keeping of the reader's
    // place across a resize.
    void writeJavaScriptForApp(std::string& builder) override;
    void addFunctionOnClickText(std::string& builder) override;
};
