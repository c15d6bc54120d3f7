/*
 * Holds what a parse of a package document yields: the handler sets the title and appends items
 * through the changeable list, which keeps them in manifest order.
 */
#pragma once

#include "builder/epub/ALCEpubContentItem.h"

#include <string>
#include <string_view>
#include <vector>

// What is read out of an existing package document: its title and manifest.
class ALCEpubContent {
public:
    std::vector<ALCEpubContentItem>& getContentItems() { return mContentItems; }
    const std::vector<ALCEpubContentItem>& getContentItems() const { return mContentItems; }
    const std::string& getTitle() const { return mTitle; }
    void setTitle(std::string_view title) { mTitle = title; }
    const std::string& getContentFilename() const { return mContentFilename; }
    // The handler does not set this name; it is left to other callers.
    void setContentFilename(std::string_view filename) { mContentFilename = filename; }

private:
    std::string mTitle;
    std::string mContentFilename;
    std::vector<ALCEpubContentItem> mContentItems;
};
