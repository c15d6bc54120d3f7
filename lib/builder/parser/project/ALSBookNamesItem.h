#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

class ALSDblBooks;

// The book names of one project folder. The names are shared with whoever
// read them; both are none until set.
class ALSBookNamesItem {
public:
    ALSBookNamesItem() = default;

    const std::optional<std::string>& getFolder() const { return mFolder; }
    void setFolder(std::string folder) { mFolder = std::move(folder); }
    const std::shared_ptr<ALSDblBooks>& getBookNames() const { return mBookNames; }
    void setBookNames(std::shared_ptr<ALSDblBooks> bookNames) { mBookNames = std::move(bookNames); }

private:
    std::optional<std::string> mFolder;
    std::shared_ptr<ALSDblBooks> mBookNames;
};
