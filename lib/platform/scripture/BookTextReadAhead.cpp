#include "platform/scripture/BookTextReadAhead.h"

#include "common/utils/ALCStringUtils.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"

#include <algorithm>
#include <utility>

namespace vellumry {

BookTextReadAhead::BookTextReadAhead(const Edition& edition, std::span<const ALSBook* const> books, std::size_t ahead)
    : mEdition(edition), mAhead(std::max<std::size_t>(ahead, 1)) {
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
        Expected<SfmText> text = file ? mEdition.readBookFileText(*file) : Expected<SfmText>(file.error());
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
