#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;

namespace vellumry::navigation {

// An item of a picker's grid: one button that fills it.
class PickerCell : public QWidget {
    Q_OBJECT
public:
    explicit PickerCell(QWidget* parent = nullptr);
    ~PickerCell() override = default;
    Q_DISABLE_COPY_MOVE(PickerCell)

    QPushButton& button() const { return *mButton; }

private:
    QPushButton* mButton = nullptr;
};

// One book of the book picker: its section and its place in the section.
class BookCollectionViewCell final : public PickerCell {
    Q_OBJECT
public:
    using PickerCell::PickerCell;

    int64_t section() const { return mSection; }
    int64_t book() const { return mBook; }
    void setPlace(int64_t section, int64_t book) {
        mSection = section;
        mBook = book;
    }

private:
    int64_t mSection = 0;
    int64_t mBook = 0;
};

// The heading of a section of the book picker.
class BookSectionCollectionReusableView final : public QWidget {
    Q_OBJECT
public:
    explicit BookSectionCollectionReusableView(QWidget* parent = nullptr);

    QLabel& label() const { return *mLabel; }

private:
    QLabel* mLabel = nullptr;
};

// One chapter of the chapter picker: the chapter's number, or -1 for the
// arrow item.
class ChapterCollectionViewCell final : public PickerCell {
    Q_OBJECT
public:
    using PickerCell::PickerCell;

    int64_t chapter() const { return mChapter; }
    void setChapter(int64_t chapter) { mChapter = chapter; }

private:
    int64_t mChapter = 0;
};

// The heading of the chapter picker, with the introduction button.
class IntroductionCollectionReusableView final : public PickerCell {
    Q_OBJECT
public:
    using PickerCell::PickerCell;
};

// One verse of the verse picker: the verse number, or -1 for the arrow item.
class VerseCollectionViewCell final : public PickerCell {
    Q_OBJECT
public:
    using PickerCell::PickerCell;

    QPushButton& verseButton() const { return button(); }
    int64_t verse() const { return mVerse; }
    void setVerse(int64_t verse) { mVerse = verse; }

private:
    int64_t mVerse = 0;
};

} // namespace vellumry::navigation
