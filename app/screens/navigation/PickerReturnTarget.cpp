#include "app/screens/navigation/PickerReturnTarget.h"

#include "app/screens/framework/Segue.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"

#include <array>
#include <algorithm>

namespace vellumry::navigation {

namespace {

constexpr std::string_view kSelectBook = "selectBook:";
constexpr std::string_view kSelectChapter = "selectChapter:";
constexpr std::string_view kSelectIntroduction = "selectIntroduction:";
constexpr std::string_view kSelectBookAndChapter = "selectBookAndChapter:";
constexpr std::string_view kSelectBookAndIntroduction = "selectBookAndIntroduction:";

constexpr std::array kActions{kSelectBook, kSelectChapter, kSelectIntroduction, kSelectBookAndChapter,
                              kSelectBookAndIntroduction};

} // namespace

bool isPickerReturnAction(std::string_view action) {
    return std::ranges::find(kActions, action) != kActions.end();
}

bool deliverPickerReturn(PickerReturnTarget& target, std::string_view action, const screens::Segue& segue) {
    if (action == kSelectIntroduction) {
        target.selectIntroduction();
        return true;
    }
    if (action == kSelectBook) {
        const auto* books = dynamic_cast<const BookCollectionViewController*>(segue.source);
        if (books == nullptr) {
            return false;
        }
        target.selectBook(*books);
        return true;
    }
    const auto* chapters = dynamic_cast<const ChapterCollectionViewController*>(segue.source);
    if (chapters == nullptr) {
        return false;
    }
    if (action == kSelectChapter) {
        target.selectChapter(*chapters);
    } else if (action == kSelectBookAndChapter) {
        target.selectBookAndChapter(*chapters);
    } else if (action == kSelectBookAndIntroduction) {
        target.selectBookAndIntroduction(*chapters);
    } else {
        return false;
    }
    return true;
}

} // namespace vellumry::navigation
