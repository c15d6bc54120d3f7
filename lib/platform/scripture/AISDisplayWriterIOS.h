#pragma once

#include "scripture/writer/ALSDisplayWriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    // A note in the rows of one collection of the verse by verse layout
    // (row 1: the second collection shown, 2: the third, ...): why its rows
    // are missing. The text is plain.
    struct RowNote {
        int32_t row = 1;
        std::string text;
    };
    // The chapter page with the notes at the top of its text, each in the
    // place and style of its collection's rows; the page as it was without
    // notes, or when it has no body.
    static std::string withRowNotes(std::string page, const std::vector<RowNote>& notes);

protected:
    // The fade function, then posYBottom, viewPortHeight, calcScrollY,
    // calcScrollHeight and checkvisible, and the keeping of the reader's
    // place across a resize.
    void writeJavaScriptForApp(std::string& builder) override;
    void addFunctionOnClickText(std::string& builder) override;
};
