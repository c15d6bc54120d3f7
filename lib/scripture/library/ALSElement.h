#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One SFM line as the reader understood it: its marker (without the
// backslash), the index that "c", "v" and "page" carry, and the rest of the
// text, in which inline markers stay as SFM.
class ALSElement {
public:
    ALSElement(std::string_view marker, std::string_view index, std::string_view content)
        : mMarker(marker), mIndex(index), mContent(content) {}
    ALSElement(std::string_view marker, int32_t index, std::string_view content)
        : mMarker(marker), mIndex(std::to_string(index)), mContent(content) {}
    ALSElement(std::string_view marker, std::string_view content) : mMarker(marker), mContent(content) {}

    const std::string& getMarker() const { return mMarker; }
    void setMarker(std::string_view marker) { mMarker = marker; }
    const std::string& getIndex() const { return mIndex; }
    const std::string& getContent() const { return mContent; }
    void setContent(std::string_view content) { mContent = content; }

    // Not blank.
    bool hasIndex() const;
    bool hasContent() const;

    // Joins a continuation line with one blank; a blank content is replaced.
    void appendContent(std::string_view text);
    // The same joining of a content held elsewhere.
    static void appendContinuation(std::string& content, std::string_view text);
    // Gives back the room that appending left unused, once the text is whole.
    void shrinkToFit() { mContent.shrink_to_fit(); }

    // "\marker", then " index" and " content" when not blank.
    std::string getAsString() const;

private:
    std::string mMarker;
    std::string mIndex;
    std::string mContent;
};
