#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The vertical position of one page element, in the page's own units,
// growing downwards.
class ALSElementPosition {
public:
    ALSElementPosition(std::string id, int32_t pos) : mId(std::move(id)), mPos(pos) {}

    const std::string& getId() const { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    int32_t getPos() const { return mPos; }
    void setPos(int32_t pos) { mPos = pos; }

private:
    std::string mId;
    int32_t mPos = 0;
};
