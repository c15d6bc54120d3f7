#pragma once

#include <string>

namespace vellumry::platform {

// What a chapter page's scripts report to the application through the
// page-script bridge. The page calls the global functions addVersePosition,
// addSectionHeadingPosition, finishedUpdatingVersePositions,
// returnElementBottom, addSelectedText and removeSelectedText; each call
// arrives here, on the main loop, with its arguments as texts.
class ScriptingEngineExports {
public:
    virtual ~ScriptingEngineExports() = default;

    virtual void addVersePositionYTopYBottom(const std::string& id, const std::string& top,
                                             const std::string& bottom) = 0;
    virtual void addSectionHeadingPositionYTopYBottom(const std::string& id, const std::string& top,
                                                      const std::string& bottom) = 0;
    virtual void finishedUpdatingVersePositions() = 0;
    virtual void returnElementBottom(const std::string& bottom) = 0;
    virtual void addSelectedText(const std::string& id) = 0;
    virtual void removeSelectedText(const std::string& id) = 0;
};

} // namespace vellumry::platform
