#pragma once

#include "common/utils/Expected.h"
#include "scripture/parser/sfm/SfmLines.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

class ALSBook;

namespace vellumry {

class Edition;

// The texts of a list of books, read in order by a thread of its own a few
// books ahead of their use: reading a file, inflating it and splitting it
// into lines overlap with what the caller does with the books before it.
// The thread is given only file names, taken from the books when this is
// made, and shares nothing with the caller but the edition's file reading,
// which changes nothing, and the texts it hands over under a lock. The
// edition must outlive this.
class BookTextReadAhead {
public:
    static constexpr std::size_t kDefaultAhead = 4;

    // Reads a book's text from its file name.
    using Reader = std::function<Expected<SfmText>(const std::string& fileName)>;

    BookTextReadAhead(const Edition& edition, std::span<const ALSBook* const> books, std::size_t ahead = kDefaultAhead);
    // With a reader of its own in place of the edition's (tests use it).
    BookTextReadAhead(Reader reader, std::span<const ALSBook* const> books, std::size_t ahead = kDefaultAhead);
    // Stops reading and waits for the thread.
    ~BookTextReadAhead();
    BookTextReadAhead(const BookTextReadAhead&) = delete;
    BookTextReadAhead& operator=(const BookTextReadAhead&) = delete;

    // The text of the next book of the list, as Edition::readBookText gives
    // it; waits until it is read. Once per book, in list order. What the
    // reading throws fails that book's text, as a file that cannot be read
    // does, and the thread goes on with the next.
    Expected<SfmText> next();

private:
    void readAll();

    Reader mReader;
    // Each book's file name, or the failure of a book that names no file.
    std::vector<Expected<std::string>> mFiles;
    const std::size_t mAhead;
    std::size_t mTaken = 0;

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Expected<SfmText>> mRead; // read and not yet taken
    bool mStopping = false;
    std::thread mThread; // last: it starts once the rest is made
};

} // namespace vellumry
