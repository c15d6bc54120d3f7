#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace vellumry::platform {

class ScriptingEngineExports;

// How long a reader's click or key may be followed by the navigation it
// leads to (a tapped link): the engine's own user activation lasts as long.
// The engine hands the navigation over later than the click, the later the
// busier the machine.
inline constexpr std::chrono::milliseconds kReaderGestureLifespan{5000};

// A web view that shows one page of the edition. Every request the page
// makes goes to its base folder; every navigation the page asks for after a
// reader's gesture (a tapped link, the page's own script acting on a tap) is
// handed to the navigation handler as an address and loads nothing. A
// navigation or window that a script starts by itself is refused. Scripts run asynchronously: their result
// comes later, on the main loop. A view that has gone reports nothing more,
// so a callback may use the view it was given to.
class WebView {
public:
    struct ScriptResult {
        bool ok = true;
        // The script's value as text: a number as its shortest decimal form,
        // a flag as "true" or "false", nothing (undefined, null) as "".
        std::string value;
        // What the script threw, when ok is false.
        std::string error;
    };
    using LoadDone = std::function<void(bool ok)>;
    using ScriptDone = std::function<void(const ScriptResult& result)>;
    using NavigationHandler = std::function<void(const std::string& address)>;

    virtual ~WebView() = default;

    // Shows the page, whose relative addresses (style sheet, fonts, pictures)
    // resolve to files inside the base folder. `done` says whether the page
    // loaded; a load replaced by another before it finished reports false.
    virtual void loadHtml(std::string html, std::filesystem::path baseFolder, LoadDone done) = 0;
    // Runs the script in the page's own script context (where the page's
    // functions live) and reports its value.
    virtual void runScript(std::string script, ScriptDone done) = 0;
    virtual void setNavigationHandler(NavigationHandler handler) = 0;
    // The receiver of the page's bridge calls; not owned, none to drop them.
    virtual void setScriptingEngine(ScriptingEngineExports* exports) = 0;
    // What the view shows where the page draws nothing, and before the
    // page's own style has loaded: opaque, as red, green and blue.
    virtual void setBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    // The page's scroll bars: a track of `track` and a thumb of `thumb`, as
    // 0xRRGGBB, on the page shown and on every page the view loads from now
    // on, whatever the page's own style says.
    virtual void setScrollBarColors(std::uint32_t track, std::uint32_t thumb) = 0;
    // Each page the view loads from now on draws its ground alone, though it
    // is laid out and measured as usual, until `showContent` is called for
    // it: a page moved once it has loaded is never seen where it started.
    virtual void hideContentOfEachPage() = 0;
    // The page draws its content, once the scripts asked for before have run.
    virtual void showContent() = 0;
    // Shows the content of the page just loaded once `check.script` has run:
    // a function expression, run in the application's own script world,
    // where the page's scripts cannot reach it, and handed two functions:
    // `show`, which draws the content, and `fallBack`, which first runs
    // `check.fallback` (a function expression that makes the content read by
    // the program's own means) and then draws it. The view falls back by
    // itself when the check throws, and when the content is still hidden
    // `check.wait` after it was asked for (a check that never answers or
    // never ran): the page never stays blank. The promise holds for the page
    // the view loads last, whatever comes between: a page loaded after this
    // one, before its own check is asked for (or when none is), is held to
    // it with time of its own, and a script that reached another page than
    // the one it was for is run again.
    struct ContentCheck {
        std::string script;
        std::string fallback;
        std::chrono::milliseconds wait{};
    };
    virtual void showContentAfter(ContentCheck check) = 0;
};

} // namespace vellumry::platform
