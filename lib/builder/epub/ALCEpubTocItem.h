#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One table-of-contents entry: its target relative to the package folder
// (possibly with a fragment), its label and its nesting level (0 = top).
class ALCEpubTocItem {
public:
    ALCEpubTocItem() = default;
    ALCEpubTocItem(std::string_view ref, std::string_view label, int32_t nestingLevel)
        : mRef(ref), mLabel(label), mNestingLevel(nestingLevel) {}

    const std::string& getLabel() const { return mLabel; }
    void setLabel(std::string_view label) { mLabel = label; }
    const std::string& getRef() const { return mRef; }
    void setRef(std::string_view ref) { mRef = ref; }
    int32_t getNestingLevel() const { return mNestingLevel; }
    void setNestingLevel(int32_t level) { mNestingLevel = level; }

private:
    std::string mRef;
    std::string mLabel;
    int32_t mNestingLevel = 0;
};
