#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One entry of a song list: the song's number and title.
class ALSSongItem {
public:
    ALSSongItem() = default;
    ALSSongItem(int32_t number, std::string title) : mTitle(std::move(title)), mNumber(number) {}

    const std::string& getTitle() const { return mTitle; }
    void setTitle(std::string title) { mTitle = std::move(title); }
    int32_t getNumber() const { return mNumber; }
    void setNumber(int32_t number) { mNumber = number; }

private:
    std::string mTitle;
    int32_t mNumber = 0;
};
