#pragma once

#include "common/utils/ALCDateUtils.h"
#include "scripture/annotations/ALSAnnotationType.h"
#include "scripture/library/ALSReference.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One thing the reader added to the text: a bookmark, a highlight or a note,
// tied to a page element (a verse or phrase id) and, once stored and read
// back, to a reference. An annotation is known by identity: lists share the
// object itself, and removing one removes that very object, so it cannot be
// copied.
class ALSAnnotation {
public:
    using Date = ALCDateUtils::Date;

    // The date pattern of the annotation file.
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd HH:mm:ss";

    explicit ALSAnnotation(ALSAnnotationType type) : mType(type) {}
    // The colour text is stored as given.
    ALSAnnotation(ALSAnnotationType type, std::string_view color) : mType(type), mColor(std::string(color)) {}
    ALSAnnotation(const ALSAnnotation&) = delete;
    ALSAnnotation& operator=(const ALSAnnotation&) = delete;

    ALSAnnotationType getType() const { return mType; }
    void setType(ALSAnnotationType type) { mType = type; }

    // Bookmark and highlight: the selected text; note: the note itself.
    const std::optional<std::string>& getText() const { return mText; }
    void setText(std::optional<std::string> text) { mText = std::move(text); }
    // Present and not blank.
    bool hasText() const;
    // Bookmarks only.
    const std::optional<std::string>& getTitle() const { return mTitle; }
    void setTitle(std::optional<std::string> title) { mTitle = std::move(title); }
    bool hasTitle() const;
    // Highlights only: the colour number in decimal ("2").
    const std::optional<std::string>& getColor() const { return mColor; }
    void setColor(std::optional<std::string> color) { mColor = std::move(color); }
    // All the colour's digits read as one number ("x7y3" is 73); 0 without
    // digits or colour, and for a number beyond 32 bits.
    int32_t getColorAsInt() const;
    // The id of the page element the annotation belongs to.
    const std::optional<std::string>& getSectionId() const { return mSectionId; }
    void setSectionId(std::optional<std::string> sectionId) { mSectionId = std::move(sectionId); }
    const std::optional<Date>& getDateModified() const { return mDateModified; }
    void setDateModified(std::optional<Date> date) { mDateModified = date; }
    bool hasDateModified() const { return mDateModified.has_value(); }
    const std::optional<ALSReference>& getReference() const { return mReference; }
    void setReference(std::optional<ALSReference> reference) { mReference = std::move(reference); }
    bool hasReference() const { return mReference.has_value(); }

private:
    std::optional<ALSReference> mReference;
    ALSAnnotationType mType;
    std::optional<std::string> mSectionId;
    std::optional<std::string> mTitle;
    std::optional<std::string> mText;
    std::optional<std::string> mColor;
    std::optional<Date> mDateModified;
};
