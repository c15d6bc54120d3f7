// The model object's chapter pages and the scripts it sends into them.
#include "app/services/Scripture.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/WebView.h"
#include "app/services/PageScripts.h"
#include "common/utils/ALCColorUtils.h"
#include "scripture/config/ALSConfig.h"

#include <utility>

namespace vellumry::services {
namespace {

platform::WebView::ScriptDone passValue(Scripture::ValueDone done) {
    return [done = std::move(done)](const platform::WebView::ScriptResult& result) {
        if (done) {
            done(result.value);
        }
    };
}

} // namespace

std::string Scripture::pageText(std::string_view bookCollectionId, model::Book* book, int32_t chapter,
                                bool makeCurrent) {
    model::BookCollection* collection = bookCollection(bookCollectionId);
    if (collection == nullptr || book == nullptr || book->getBook() == nullptr) {
        return {};
    }
    collection->ensureBookLoaded(*book);
    if (makeCurrent) {
        collection->mCurrentBook = book;
        mFactory.updateCurrentBook(book->getBook(), false);
    }
    std::pair<bool, std::optional<std::string>> page{false, std::nullopt};
    if (chapter == 0 && book->hasIntroduction()) {
        page = book->introductionHtml();
    } else if (chapter >= 1) {
        page = book->chapterHtml(chapter);
    }
    return page.first && page.second ? std::move(*page.second) : std::string();
}

void Scripture::scrollToElement(std::string_view bookCollectionId, std::string_view elementId,
                                platform::WebView& webView, bool animated, ReportedBottom reportedBottom) {
    if (bookCollection(bookCollectionId) == nullptr) {
        return;
    }
    locateElement(
        elementId, webView,
        [this, collectionId = std::string(bookCollectionId), &webView, animated,
         reportedBottom = std::move(reportedBottom)](int32_t top) mutable {
            if (top <= 0) {
                return; // in view or missing
            }
            windowHeight(webView, [this, collectionId, &webView, animated, top,
                                   reportedBottom = std::move(reportedBottom)](std::optional<int32_t> height) {
                if (!height) {
                    return;
                }
                // The page reported the element's bottom while it was
                // located; the height's answer comes after that report.
                const model::BookCollection* collection = bookCollection(collectionId);
                const model::Book* book = collection != nullptr ? collection->mCurrentBook : nullptr;
                const ALSElementPositions* headings =
                    book != nullptr && book->sectionHeadingsPositions() ? &*book->sectionHeadingsPositions() : nullptr;
                const int32_t bottom = reportedBottom ? reportedBottom() : 0;
                scrollTo(scrollTarget(top, bottom, *height, headings), webView, animated);
            });
        });
}

void Scripture::windowHeight(platform::WebView& webView, HeightDone done) {
    webView.runScript(windowHeightScript(), [done = std::move(done)](const platform::WebView::ScriptResult& result) {
        if (done) {
            done(readWindowHeight(result.value));
        }
    });
}

void Scripture::locateElement(std::string_view elementId, platform::WebView& webView, OffsetDone done) {
    webView.runScript(locateElementScript(elementId),
                      [done = std::move(done)](const platform::WebView::ScriptResult& result) {
                          if (done) {
                              done(readLocatedOffset(result.value));
                          }
                      });
}

void Scripture::colorElement(std::string_view elementId, platform::WebView& webView, std::string_view color,
                             ValueDone done) {
    webView.runScript(colorElementScript(elementId, color), passValue(std::move(done)));
}

void Scripture::clearElementColor(std::string_view elementId, platform::WebView& webView, ValueDone done) {
    colorElement(elementId, webView, "", std::move(done));
}

void Scripture::fadeElement(std::string_view elementId, platform::WebView& webView, ValueDone done) {
    std::string start;
    std::string end;
    if (mServices) {
        start = ALCColorUtils::hexColorToRgbArray(mServices->colors().highlightColorValue());
        end = ALCColorUtils::hexColorToRgbArray(config().getViewerBackgroundColor());
    }
    if (start.empty() || end.empty()) {
        // No fade can be drawn between colours that are not hex codes.
        clearElementColor(elementId, webView, std::move(done));
        return;
    }
    webView.runScript(fadeElementScript(elementId, start, end), passValue(std::move(done)));
}

AISPopupHandlerResult Scripture::contentsLinkUrl(std::string_view address, const ALSContentsScreen* contentsScreen) {
    model::BookCollection* collection = currentBookCollection();
    return collection != nullptr ? collection->contentsLinkUrl(address, contentsScreen) : AISPopupHandlerResult();
}

} // namespace vellumry::services
