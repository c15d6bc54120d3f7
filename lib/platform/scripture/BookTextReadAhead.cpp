#include "platform/scripture/BookTextReadAhead.h"

#include "common/utils/ALCStringUtils.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace vellumry {

namespace {

// The book's text; what the reading throws (memory running out for a huge
// file, say) is that book's failure, so that it cannot end the program
// from this thread.
Expected<SfmText> readText(const BookTextReadAhead::Reader& reader, const Expected<std::string>& file) {
    if (!file) {
        return file.error();
    }
    try {
        return reader(*file);
    } catch (const std::exception& error) {
        return Result::failed(*file, std::string("the file could not be read: ") + error.what());
    } catch (...) {
        return Result::failed(*file, "the file could not be read");
    }
}

} // namespace

BookTextReadAhead::BookTextReadAhead(const Edition& edition, std::span<const ALSBook* const> books, std::size_t ahead)
    : BookTextReadAhead([&edition](const std::string& fileName) { return edition.readBookFileText(fileName); }, books,
                        ahead) {}

BookTextReadAhead::BookTextReadAhead(Reader reader, std::span<const ALSBook* const> books, std::size_t ahead)
    : mReader(std::move(reader)), mAhead(std::max<std::size_t>(ahead, 1)) {
    mFiles.reserve(books.size());
    for (const ALSBook* book : books) {
        const std::string& name = book->getFilename();
        if (ALCStringUtils::isBlank(name)) {
            mFiles.emplace_back(Result::failed(name, "the book " + book->getBookId() + " names no file"));
        } else {
            mFiles.emplace_back(name);
        }
    }
    mThread = std::thread([this] { readAll(); });
}

BookTextReadAhead::~BookTextReadAhead() {
    {
        const std::scoped_lock lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    mThread.join();
}

void BookTextReadAhead::readAll() {
    for (const Expected<std::string>& file : mFiles) {
        {
            std::unique_lock lock(mMutex);
            mChanged.wait(lock, [this] { return mStopping || mRead.size() < mAhead; });
            if (mStopping) {
                return;
            }
        }
        Expected<SfmText> text = readText(mReader, file);
        {
            const std::scoped_lock lock(mMutex);
            mRead.push_back(std::move(text));
        }
        mChanged.notify_all();
    }
}

Expected<SfmText> BookTextReadAhead::next() {
    if (mTaken == mFiles.size()) {
        return Result::failed({}, "no book is left to read");
    }
    ++mTaken;
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return !mRead.empty(); });
    Expected<SfmText> text = std::move(mRead.front());
    mRead.pop_front();
    lock.unlock();
    mChanged.notify_all();
    return text;
}

} // namespace vellumry
