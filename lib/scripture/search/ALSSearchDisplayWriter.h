#pragma once

#include "scripture/writer/ReaderListPageWriter.h"

#include <cstddef>
#include <string>
#include <string_view>

class ALSAppLibrary;
class ALSBookCollection;
class ALSConfig;
class ALSSearchResult;

// Writes the two pages of the search screen: the entry page (a text field, a
// search button and the whole-word and accent options) and the results page
// (one link per hit of the library's result list, and a script that appends
// further hits). The pages reach the host through addresses: "S-" and the
// encoded phrase to search, "C-chk-whole-words" and "C-chk-accents" to toggle
// an option, "R-" and a number to open a result; the host shows an option's
// new state by calling the page's changeCheckbox(id, value). A result's text
// is escaped as the chapter page escapes it, only its match marks being
// markup, and the results page's policy lets only its own script run, so
// that no handler in the edition's text can.
class ALSSearchDisplayWriter : public ReaderListPageWriter {
public:
    explicit ALSSearchDisplayWriter(ALSAppLibrary& library) : ReaderListPageWriter(library) {}

    ALSConfig& getConfig() const;
    // The run-time value "layout-direction" is 1, read at each call.
    bool isAppLayoutDirectionRtl() const;

    // Each call starts a new page.
    std::string getHtmlForSearchEntryScreen(ALSBookCollection* collection);
    std::string getHtmlForSearchResults(ALSBookCollection* collection);
    // The link of the result at position n of the list, on one line.
    std::string getHtmlForSearchResult(const ALSSearchResult& result, ALSBookCollection* collection,
                                       std::size_t n);

    void writeCssForSearchEntry(ALSBookCollection* collection);
    void writeCssForSearchResults();
    // The entry page's script element, added to the page.
    void addJavascriptForSearchEntry();
    std::string searchEntryScript() const;
    // The checkbox image for the current colour theme.
    std::string_view getCheckboxImageFilename(bool checked) const;
    // Sizes in scaled points ("18sp") written as pixels.
    static std::string spToPx(std::string_view text);

private:
    // The declarations of the merged style of that name for the collection,
    // colours resolved for the current theme, sizes in pixels.
    std::string mergedDeclarations(std::string_view styleName, ALSBookCollection* collection) const;
    void addCheckboxBlock(std::string_view link, std::string_view imageId, bool checked, std::string_view onClick,
                          std::string_view labelStringId);
};
