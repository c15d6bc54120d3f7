#pragma once

#include "app/services/AnnotationManager.h"

#include <QMetaObject>

#include <memory>

namespace vellumry::services {
class AppContext;
} // namespace vellumry::services

namespace vellumry::reading {

class ScripturePageViewController;

// Shows on the chapter page which verses hold bookmarks, highlights or notes
// that their file does not hold yet: the page's own script marks them
// ("markUnsaved") after each load of a pane and after every write of
// annotations, so that a mark whose save waits never looks stored, and the
// marking goes once the file holds what the page shows.
class PageSaveMarks final {
public:
    // The page and the context outlive the marks.
    PageSaveMarks(ScripturePageViewController& page, services::AppContext& context);
    ~PageSaveMarks();
    PageSaveMarks(const PageSaveMarks&) = delete;
    PageSaveMarks& operator=(const PageSaveMarks&) = delete;

    // Marks in the pane the verses whose changes wait, and only those. A
    // pane with nothing to mark, nor anything marked, is left alone.
    void showInPane(bool pane1);

private:
    ScripturePageViewController& mPage;
    services::AppContext& mContext;
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
    QMetaObject::Connection mLoaded;
    // Whether the page in each pane shows marks (a new load shows none).
    bool mMarked[2] = {false, false};
};

} // namespace vellumry::reading
