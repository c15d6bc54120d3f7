// The scripts sent into a chapter page to find, measure, scroll to and
// colour its elements.
#include "app/services/ElementScripts.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/WebView.h"
#include "app/services/PageScripts.h"
#include "app/services/Scripture.h"
#include "common/utils/ALCColorUtils.h"
#include "scripture/config/ALSConfig.h"

#include <utility>

namespace vellumry::services {
namespace {

// Adapts a caller's value callback to the view's result callback. `done` may be empty, as it is by
// default in the colour methods, and is then skipped, since calling it would throw.
platform::WebView::ScriptDone passValue(ElementScripts::ValueDone done) {
    return [done = std::move(done)](const platform::WebView::ScriptResult& result) {
        if (done) {
            done(result.value);
        }
    };
}

} // namespace

// Sends two questions to the page in turn, the element's top and then the view's height, and works
// out the target only when both are known. The collection is looked up again by its id in the last
// step, so no pointer to it is held while the page answers.
void ElementScripts::scrollToElement(std::string_view bookCollectionId, std::string_view elementId,
                                     platform::WebView& webView, bool animated, ReportedBottom reportedBottom,
                                     std::function<void()> asked, std::function<void(int32_t offset)> sentTo) {
    // Whichever way the scroll ends, `asked` runs once.
    const auto done = [asked = std::move(asked)]() {
        if (asked) {
            asked();
        }
    };
    // Ends before any script is sent, but still runs `asked`, so work queued behind the scroll
    // goes on.
    if (mScripture.bookCollection(bookCollectionId) == nullptr) {
        done();
        return;
    }
    // The callback is mutable so that it can move reportedBottom and sentTo on into the second
    // one; it can therefore serve only one answer.
    locateElement(
        elementId, webView,
        [this, collectionId = std::string(bookCollectionId), &webView, animated,
         reportedBottom = std::move(reportedBottom), done, sentTo = std::move(sentTo)](int32_t top) mutable {
            if (top <= 0) {
                done();
                return; // in view or missing
            }
            windowHeight(webView, [this, collectionId, &webView, animated, top, reportedBottom = std::move(reportedBottom),
                                   done, sentTo = std::move(sentTo)](std::optional<int32_t> height) {
                if (height) {
                    // The page reported the element's bottom while it was
                    // located; the height's answer comes after that report.
                    const model::BookCollection* collection = mScripture.bookCollection(collectionId);
                    // Without a collection, a current book or heading positions, `headings` stays
                    // null and the target is worked out without them.
                    const model::Book* book = collection != nullptr ? collection->currentBook() : nullptr;
                    const ALSElementPositions* headings =
                        book != nullptr && book->positions().sectionHeadingsPositions()
                            ? &*book->positions().sectionHeadingsPositions()
                            : nullptr;
                    // A caller that gives no reportedBottom is treated as having a bottom of 0.
                    const int32_t bottom = reportedBottom ? reportedBottom() : 0;
                    const int32_t target = scrollTarget(top, bottom, *height, headings);
                    if (sentTo) {
                        sentTo(target);
                    }
                    mScripture.scrollTo(target, webView, animated);
                }
                // Stands outside the height test, so that `asked` also runs when the page gave no
                // usable height and no scroll was sent.
                done();
            });
        });
}

void ElementScripts::windowHeight(platform::WebView& webView, HeightDone done) {
    webView.runScript(windowHeightScript(), [done = std::move(done)](const platform::WebView::ScriptResult& result) {
        if (done) {
            done(readWindowHeight(result.value));
        }
    });
}

void ElementScripts::locateElement(std::string_view elementId, platform::WebView& webView, OffsetDone done) {
    webView.runScript(locateElementScript(elementId),
                      [done = std::move(done)](const platform::WebView::ScriptResult& result) {
                          if (done) {
                              done(readLocatedOffset(result.value));
                          }
                      });
}

void ElementScripts::colorElement(std::string_view elementId, platform::WebView& webView, std::string_view color,
                                  ValueDone done) {
    webView.runScript(colorElementScript(elementId, color), passValue(std::move(done)));
}

void ElementScripts::clearElementColor(std::string_view elementId, platform::WebView& webView, ValueDone done) {
    colorElement(elementId, webView, "", std::move(done));
}

void ElementScripts::fadeElement(std::string_view elementId, platform::WebView& webView, ValueDone done) {
    std::string start;
    std::string end;
    // The configuration is read only when there are services; otherwise both colours stay empty
    // and the test below takes the clearing path.
    if (EditionServices* services = mScripture.services()) {
        start = ALCColorUtils::hexColorToRgbArray(services->colors().highlightColorValue());
        end = ALCColorUtils::hexColorToRgbArray(mScripture.config().getViewerBackgroundColor());
    }
    // One unusable colour is enough to give up the fade. `done` goes with whichever script is
    // sent, so the caller is answered on either path.
    if (start.empty() || end.empty()) {
        // No fade can be drawn between colours that are not hex codes.
        clearElementColor(elementId, webView, std::move(done));
        return;
    }
    webView.runScript(fadeElementScript(elementId, start, end), passValue(std::move(done)));
}

} // namespace vellumry::services
