#pragma once

#include "builder/epub/ALCEpubSmilItem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ALSTimings;

// The media-overlay (SMIL) document of one chapter page: the clips that tie
// the page's text to its recorded audio.
class ALCEpubSmil {
public:
    ALCEpubSmilItem& addItem(std::string_view textSource, std::string_view audioSource, int32_t clipBegin,
                             int32_t clipEnd);
    const std::vector<ALCEpubSmilItem>& getSmilItems() const { return mSmilItems; }
    std::vector<ALCEpubSmilItem>& getSmilItems() { return mSmilItems; }
    const std::string& getTextFilename() const { return mTextFilename; }
    void setTextFilename(std::string_view filename) { mTextFilename = filename; }

    // One clip per timing: the page's file name, "#" and the timing's label
    // as text source, the audio file as audio source. The text file name is
    // the page's file name; a caller whose page names its chapter element
    // sets it to "page#id" afterwards.
    static ALCEpubSmil fromTimings(std::string_view pageFilename, std::string_view audioFilename,
                                   const ALSTimings& timings);

    // The document as lines, without line ends or XML declaration. EPUB asks
    // the sequence's text reference for a fragment, so a valid document has
    // a text file name such as "c1.xhtml#chapter" that names the page's
    // element holding the chapter.
    std::vector<std::string> getSmilFileLines() const;
    // Seconds: "2" for 2000, "1.5" for 1500, "12.345" for 12345.
    static std::string formatAsSeconds(int32_t milliseconds);

private:
    std::string mTextFilename;
    std::vector<ALCEpubSmilItem> mSmilItems;
};
