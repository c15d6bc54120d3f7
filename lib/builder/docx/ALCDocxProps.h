#pragma once

#include <string>
#include <string_view>

// The core document properties that the builder reads.
class ALCDocxProps {
public:
    const std::string& getTitle() const { return mTitle; }
    void setTitle(std::string_view title) { mTitle = title; }

private:
    std::string mTitle;
};
