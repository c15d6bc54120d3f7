#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::platform {
class WebView;
}

namespace vellumry::services {

class Scripture;

// Finds, measures, scrolls to and colours the elements of a chapter page
// through the scripts sent into it. Script answers come later, on the main
// loop; the view must outlive the operation. Main thread only.
class ElementScripts {
public:
    using OffsetDone = std::function<void(int32_t offset)>;
    using HeightDone = std::function<void(std::optional<int32_t> height)>;
    using ValueDone = std::function<void(const std::string& value)>;
    // The bottom of the element the page reported while locating it (see
    // ScriptingEngine::lastElementBottom), asked once the element is located.
    using ReportedBottom = std::function<int32_t()>;

    // `scripture` owns the scripts.
    explicit ElementScripts(Scripture& scripture) : mScripture(scripture) {}
    ElementScripts(const ElementScripts&) = delete;
    ElementScripts& operator=(const ElementScripts&) = delete;

    // Scrolls to the element unless it is in view or missing; a section
    // heading above it comes along when both fit in the view. Nothing
    // happens for an unknown collection or a view height that is no number.
    // `asked` (may be empty) runs once the scroll has been sent to the page,
    // or once it is clear that none will be, so that what it sends next runs
    // after the scroll; `sentTo` (may be empty) hears the offset it was sent
    // to first.
    void scrollToElement(std::string_view bookCollectionId, std::string_view elementId, platform::WebView& webView,
                         bool animated, ReportedBottom reportedBottom, std::function<void()> asked = nullptr,
                         std::function<void(int32_t offset)> sentTo = nullptr);
    // The usable height of the view; none when the page answers no finite
    // number in integer range.
    void windowHeight(platform::WebView& webView, HeightDone done);
    // The element's top when its bottom is out of view; 0 when it is in view
    // or missing. The page reports the bottom to its bridge meanwhile.
    void locateElement(std::string_view elementId, platform::WebView& webView, OffsetDone done);
    // Sets the background of every part of the element to the CSS colour.
    void colorElement(std::string_view elementId, platform::WebView& webView, std::string_view color,
                      ValueDone done = nullptr);
    // Gives every part of the element the page's own background again.
    void clearElementColor(std::string_view elementId, platform::WebView& webView, ValueDone done = nullptr);
    // Fades every part of the element from the highlight colour to the
    // viewer background over three seconds, then clears its colour. When
    // either colour is not a six-digit hex code the colour is cleared at once.
    void fadeElement(std::string_view elementId, platform::WebView& webView, ValueDone done = nullptr);

private:
    Scripture& mScripture;
};

} // namespace vellumry::services
