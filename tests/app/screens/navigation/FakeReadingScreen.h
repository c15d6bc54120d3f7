/*
 * Turns each return from a picker into one line of text in a shared list, so a test can compare
 * the whole sequence with expected strings. On the way out, prepare hands currentBook to a chapter
 * picker. On the way back, performUnwind passes the action to deliverPickerReturn with this object
 * as the target, and a false result is recorded as well, so a refused return still leaves a trace.
 */
#pragma once

#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/PickerReturnTarget.h"

#include <string>
#include <vector>

namespace vellumry::navigation::testing {

// Stands where the reading screen will: it gives the chapter picker its
// book, as the reading screen's segue does, takes the pickers' returns
// through the target's operations and records each as text.
class FakeReadingScreen final : public screens::Screen, public PickerReturnTarget {
public:
    void selectBook(const BookCollectionViewController& source) override {
        calls.push_back("selectBook " + std::to_string(source.bookIndex()));
    }
    // Chapter comes first, then verse: chapter 3 with verse 16 is recorded as "selectChapter 3
    // 16".
    void selectChapter(const ChapterCollectionViewController& source) override {
        calls.push_back("selectChapter " + std::to_string(source.selectedChapter()) + " " +
                        std::to_string(source.selectedVerse()));
    }
    void selectIntroduction() override { calls.push_back("selectIntroduction"); }
    void selectBookAndChapter(const ChapterCollectionViewController& source) override {
        calls.push_back("selectBookAndChapter " + std::to_string(source.bookIndex()) + " " +
                        std::to_string(source.selectedChapter()) + " " + std::to_string(source.selectedVerse()));
    }
    void selectBookAndIntroduction(const ChapterCollectionViewController& source) override {
        calls.push_back("selectBookAndIntroduction " + std::to_string(source.bookIndex()));
    }

    void prepare(screens::Segue& segue) override {
        // The destination may be a navigation controller around the picker, so the cast below
        // needs the screen shown inside it.
        screens::Screen& shown = screens::visibleControllerOrSelf(*segue.destination);
        if (auto* chapters = dynamic_cast<ChapterCollectionViewController*>(&shown)) {
            chapters->setCurrentBook(currentBook);
        }
    }
    bool canPerformUnwind(std::string_view action) const override { return isPickerReturnAction(action); }
    void performUnwind(std::string_view action, const screens::Segue& segue) override {
        if (!deliverPickerReturn(*this, action, segue)) {
            calls.push_back("refused " + std::string(action));
        }
    }

    // Borrowed, not owned. Set it before performing a segue to the chapter picker, because prepare
    // passes on whatever it holds, null included.
    model::Book* currentBook = nullptr;
    std::vector<std::string> calls;
};

} // namespace vellumry::navigation::testing
