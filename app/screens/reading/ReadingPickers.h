#pragma once

#include "app/screens/navigation/PickerReturnTarget.h"

#include <cstdint>
#include <string_view>

class QToolButton;

namespace vellumry::screens {
class Screen;
struct Segue;
} // namespace vellumry::screens

namespace vellumry::services {
class Scripture;
}

namespace vellumry::reading {

class ReadingListening;
class ReadingPaging;
struct ReadingScreenState;

// What the book and chapter pickers ask of the reading screen around them:
// the buttons they are anchored at and the place their picks move.
class ReadingPickersHost {
public:
    virtual QToolButton* bookButton() const = 0;
    virtual QToolButton* chapterButton() const = 0;
    virtual void setBookNumber(int bookNumber) = 0;
    virtual void setChapterNumber(int chapterNumber) = 0;
    virtual bool goToChapter(int32_t chapter) = 0;
    virtual bool hasFeature(std::string_view name) const = 0;

protected:
    ~ReadingPickersHost() = default;
};

// The reading screen's book and chapter pickers: the bar buttons open them,
// their segues are prepared here, and the place picked in them is shown.
class ReadingPickers final : public navigation::PickerReturnTarget {
public:
    // What the pickers work with; all of it outlives them.
    struct Parts {
        ReadingPickersHost& host;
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

    ReadingPickersHost& mHost;
    screens::Screen& mScreen;
    ReadingListening& mAudio;
    ReadingScreenState& mState;
    services::Scripture& mScripture;
    ReadingPaging& mPaging;
};

} // namespace vellumry::reading
