#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Where a pane is scrolled to, by element ids, so that the place can be found
// again after the page is rebuilt or in another pane.
class ALSScrollPosition {
public:
    // No ids, 0 percent, at the top.
    ALSScrollPosition() = default;
    // Scrolled to that element: previous id empty, 0 percent, not at the top.
    explicit ALSScrollPosition(std::string firstVisibleElementId);

    const std::optional<std::string>& getFirstVisiblElementId() const { return mFirstVisibleElementId; }
    void setFirstVisibleElementId(std::optional<std::string> id) { mFirstVisibleElementId = std::move(id); }
    const std::optional<std::string>& getPrevElementId() const { return mPrevElementId; }
    void setPrevElementId(std::optional<std::string> id) { mPrevElementId = std::move(id); }
    int32_t getPrevShowingPercent() const { return mPrevShowingPercent; }
    void setPrevShowingPercent(int32_t percent) { mPrevShowingPercent = percent; }
    bool isAtTop() const { return mIsAtTop; }
    void setIsAtTop(bool atTop) { mIsAtTop = atTop; }

    // Equal percents, and each id that this position holds equal (case
    // counting) to the other's. Ids absent here are not compared, so the test
    // is not symmetric; the at-top flag takes no part.
    bool equals(const ALSScrollPosition& other) const;
    // "v3, v2, 40%"; ids that are absent are left out.
    std::string description() const;

private:
    std::optional<std::string> mFirstVisibleElementId;
    std::optional<std::string> mPrevElementId;
    int32_t mPrevShowingPercent = 0;
    bool mIsAtTop = true;
};
