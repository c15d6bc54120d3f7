#pragma once

#include "builder/docx/ALSDocxParagraphContentType.h"

#include <set>
#include <string>
#include <string_view>

// The paragraph being gathered: its text with inline SFM markup, what kinds
// of content it received, and its paragraph style id.
class ALSDocxParagraph {
public:
    void clear() {
        mContents.clear();
        mContentTypes.clear();
        mStyleId.clear();
    }

    std::string& getContents() { return mContents; }
    // White space counts as content.
    bool hasContents() const { return !mContents.empty(); }
    const std::string& getContentsAsString() const { return mContents; }
    void addContentType(ALSDocxParagraphContentType type) { mContentTypes.insert(type); }
    bool hasContentType(ALSDocxParagraphContentType type) const { return mContentTypes.contains(type); }
    const std::set<ALSDocxParagraphContentType>& getContentTypes() const { return mContentTypes; }
    const std::string& getStyleId() const { return mStyleId; }
    void setStyleId(std::string_view styleId) { mStyleId = styleId; }

private:
    std::string mContents;
    std::set<ALSDocxParagraphContentType> mContentTypes;
    std::string mStyleId;
};
