#pragma once

#include <string>
#include <utility>

// One page element the reader has selected: its id (a verse id such as "3" or
// "3a") and, once a caller fills it, its text.
class ALSSelectedTextItem {
public:
    explicit ALSSelectedTextItem(std::string id) : mId(std::move(id)) {}

    const std::string& getId() const { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    const std::string& getText() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }
    bool hasText() const;

private:
    std::string mId;
    std::string mText;
};
