#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ALSBook;

// A footnote or cross-reference as the page writer met it in a chapter: its
// caller as written, its text with the book's inline markup, and the book
// that holds it, which the note does not own.
class ALSNote {
public:
    ALSNote() = default;

    // None for cross-references, which have no caller of their own.
    const std::optional<std::string>& getCaller() const { return mCaller; }
    void setCaller(std::optional<std::string> caller) { mCaller = std::move(caller); }
    const std::string& getText() const { return mText; }
    void setText(std::string_view text) { mText = text; }
    ALSBook* getBook() const { return mBook; }
    void setBook(ALSBook* book) { mBook = book; }

private:
    std::optional<std::string> mCaller;
    std::string mText;
    ALSBook* mBook = nullptr;
};
