#pragma once

#include <string>
#include <string_view>

// One extra key of the search screen: the text it inserts and the label it
// shows.
class ALCInputButton {
public:
    // From the stored form "value" or "value|label". A text that begins with
    // "|" is taken whole, so that "|" itself can be a key.
    explicit ALCInputButton(std::string_view text);

    const std::string& getStringValue() const { return mStringValue; }
    void setStringValue(std::string_view value) { mStringValue = value; }
    const std::string& getDisplayForm() const { return mDisplayForm; }
    void setDisplayForm(std::string_view displayForm) { mDisplayForm = displayForm; }

private:
    std::string mStringValue;
    std::string mDisplayForm;
};
