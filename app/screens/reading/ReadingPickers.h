#pragma once

#include "app/screens/navigation/PickerReturnTarget.h"

#include <cstdint>
#include <string_view>

namespace vellumry::screens {
class Screen;
struct Segue;
} // namespace vellumry::screens

namespace vellumry::services {
class Scripture;
}

namespace vellumry::reading {

class ReadingBarsDriver;
class ReadingListening;
class ReadingPaging;
class ReadingPlace;
struct ReadingScreenState;

// The reading screen's book and chapter pickers: the bar buttons open them,
// their segues are prepared here, and the place picked in them is shown.
class ReadingPickers final : public navigation::PickerReturnTarget {
public:
    // What the pickers work with; all of it outlives them.
    struct Parts {
        // The place the picks move.
        ReadingPlace& place;
        // The bar's book and chapter buttons, where the pickers are anchored.
        ReadingBarsDriver& barsDriver;
        // The pickers' segue source.
        screens::Screen& screen;
        // The chapter audio that a pick leaves behind.
        ReadingListening& audio;
        ReadingScreenState& state;
        services::Scripture& scripture;
        // Forgets the scroll positions of the place left.
        ReadingPaging& paging;
    };
    explicit ReadingPickers(Parts parts);

    // The book and chapter buttons open the pickers.
    void selectBookPressed();
    void selectChapterPressed();
    // The chapter picker opens only where the edition shows it; every other
    // segue may run.
    bool shouldPerformSegue(std::string_view identifier) const;
    // The pickers are anchored at their buttons; the chapter picker is given
    // the current book. False, nothing done, for a segue that is not a
    // picker's.
    bool prepare(screens::Segue& segue);
    // Runs the picker's return the unwind action names; false for another
    // action.
    bool deliverReturn(std::string_view action, const screens::Segue& segue);

    // navigation::PickerReturnTarget
    void selectBook(const navigation::BookCollectionViewController& source) override;
    void selectChapter(const navigation::ChapterCollectionViewController& source) override;
    void selectIntroduction() override;
    void selectBookAndChapter(const navigation::ChapterCollectionViewController& source) override;
    void selectBookAndIntroduction(const navigation::ChapterCollectionViewController& source) override;

private:
    // The picked verse (when one was) and chapter (the shown one for 0).
    void goToPickedChapter(const navigation::ChapterCollectionViewController& source);

    ReadingPlace& mPlace;
    ReadingBarsDriver& mBarsDriver;
    screens::Screen& mScreen;
    ReadingListening& mAudio;
    ReadingScreenState& mState;
    services::Scripture& mScripture;
    ReadingPaging& mPaging;
};

} // namespace vellumry::reading
