/*
 * Holds what is known of one book file: it starts with a filename only, unselected, and the rest
 * is filled in through setters. The setters take plain strings, so a title or collection once set
 * can be replaced but not taken back to none.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

// One picture-book file offered to the publisher: its title, its collection
// and whether it is chosen.
class ALSBriselBookItem {
public:
    explicit ALSBriselBookItem(std::string filename) : mFilename(std::move(filename)) {}

    const std::optional<std::string>& getFilename() const { return mFilename; }
    void setFilename(std::string filename) { mFilename = std::move(filename); }
    const std::optional<std::string>& getTitle() const { return mTitle; }
    void setTitle(std::string title) { mTitle = std::move(title); }
    const std::optional<std::string>& getCollection() const { return mCollection; }
    void setCollection(std::string collection) { mCollection = std::move(collection); }
    bool isSelected() const { return mSelected; }
    void setSelected(bool selected) { mSelected = selected; }

private:
    // Holds a value from construction on, as the constructor and the setter both supply one; it
    // may still be an empty string.
    std::optional<std::string> mFilename;
    std::optional<std::string> mTitle;
    std::optional<std::string> mCollection;
    bool mSelected = false;
};
