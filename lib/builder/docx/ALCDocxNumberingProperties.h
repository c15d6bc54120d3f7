#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The list numbering of one paragraph: its numbering instance and level.
class ALCDocxNumberingProperties {
public:
    void clear() {
        mIndentLevel = 0;
        mNumId.clear();
    }
    int32_t getIndentLevel() const { return mIndentLevel; }
    void setIndentLevel(int32_t level) { mIndentLevel = level; }
    const std::string& getNumId() const { return mNumId; }
    void setNumId(std::string_view numId) { mNumId = numId; }

private:
    int32_t mIndentLevel = 0;
    std::string mNumId;
};
