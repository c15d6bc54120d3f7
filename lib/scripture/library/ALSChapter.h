#pragma once

#include "common/config/ALCImageMotion.h"
#include "common/utils/ALCDateUtils.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSLinks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALSAudioInfo;
class ALSMarkers;
class ALSReference;
class ALSSelectedTextItem;
class ALSSelectedTextItems;

// One chapter of a book: its text as SFM elements (or as HTML for books that
// come as HTML files), what its page links to, its picture for picture books,
// its audio entry, the reader's annotations and the page body last built for
// it. Verses are texts as written ("4", "4a", "1-3") compared as whole texts;
// the empty text stands for no verse.
class ALSChapter {
public:
    ALSChapter(int32_t index, int32_t chapterNumber) : mChapterNumber(chapterNumber), mIndex(index) {}
    ALSChapter(const ALSChapter&) = delete;
    ALSChapter& operator=(const ALSChapter&) = delete;

    int32_t getChapterNumber() const { return mChapterNumber; }
    // The chapter's position in the book's list when it was made.
    int32_t getIndex() const { return mIndex; }
    std::string getChapterNumberAsString() const { return std::to_string(mChapterNumber); }
    // Padded with zeros to at least `width` digits ("007").
    std::string getChapterNumberAsString(std::size_t width) const;

    // The text that a "cp" line gives to show instead of the number.
    const std::string& getPublishedChapterCharacter() const { return mChapterChar; }
    void setPublishedChapterCharacter(std::string_view text) { mChapterChar = text; }
    bool hasPublishedChapterCharacter() const;
    std::string getChapterNumberOrCharacter() const;
    // One of the first five elements is a "c" element with a number.
    bool hasNumber() const;

    bool isIntroduction() const { return mIsIntroduction; }
    void setIntroduction(bool introduction) { mIsIntroduction = introduction; }

    // --- Elements and state -----------------------------------------------
    // Right-to-left marks are dropped from the index.
    ALSElement& addElement(std::string_view marker, std::string_view index, std::string_view content);
    ALSElement& addElement(ALSElement element);
    // Takes over an element of another list at its address; must not be null.
    ALSElement& addElement(std::unique_ptr<ALSElement> element);
    // Empty while the text, ignoring full stops, is blank.
    void updateEmptyStatus(std::string_view text);
    // For reading and changing elements in place: add elements with
    // addElement, so that the verse numbers keep up.
    ALSElements& getElements() { return mElements; }
    const ALSElements& getElements() const { return mElements; }
    std::vector<std::string> getElementsAsSfm() const { return mElements.getLines(); }
    bool isEmpty() const { return mEmpty; }
    void setEmpty(bool empty) { mEmpty = empty; }
    bool isLoaded() const { return mLoaded; }
    void setLoaded(bool loaded) { mLoaded = loaded; }
    // Gives back the room that adding elements left unused, once the text
    // is read.
    void shrinkToFit();
    // Room for that many elements and verse numbers before they are added.
    void reserve(std::size_t elements, std::size_t verses);
    // Forgets the loaded text and everything built from it; the number,
    // published character, audio entry, picture, annotations and flag stay.
    void clear();
    ALSLinks& getLinks() { return mLinks; }
    const ALSLinks& getLinks() const { return mLinks; }

    // --- Page body and content HTML ----------------------------------------
    const std::optional<std::string>& getBodyHtml() const { return mCachedBodyHtml; }
    void setBodyHtml(std::string html) { mCachedBodyHtml = std::move(html); }
    bool hasBodyHtml() const { return mCachedBodyHtml.has_value(); }
    void flushCachedHtml() { mCachedBodyHtml.reset(); }
    const std::optional<std::string>& getContentHtml() const { return mContentHtml; }
    // Blank content leaves the chapter empty; other content also marks it loaded.
    void setContentHtml(std::string_view html);
    void setContentHtml(const std::vector<std::string>& lines) { setContentHtml(getStringFromStringList(lines)); }
    bool hasContentHtml() const { return mContentHtml.has_value() && !mContentHtml->empty(); }
    // Every line followed by "\n".
    static std::string getStringFromStringList(const std::vector<std::string>& lines);

    // --- Audio entry, which the book owns ----------------------------------
    ALSAudioInfo* getAudioInfo() const { return mAudioInfo; }
    void setAudioInfo(ALSAudioInfo* audioInfo) { mAudioInfo = audioInfo; }
    void removeAudioInfo() { mAudioInfo = nullptr; }
    // The entry names an audio file or a background sound file.
    bool hasAudioFilename() const;
    bool hasAudio() const { return hasAudioFilename(); }
    bool hasAudioTimings() const;

    // --- Annotations ---------------------------------------------------------
    // Made empty on first use.
    ALSAnnotations& getAnnotations();
    // Replaces the list (with the one read from the chapter's annotation file).
    void setAnnotations(ALSAnnotations annotations) { mAnnotations = std::move(annotations); }
    bool hasAnnotations() const { return mAnnotations.has_value() && !mAnnotations->isEmpty(); }
    // These change the annotations and drop the cached page body, so that
    // the next page shows them; saving them is the caller's next step.
    std::shared_ptr<ALSAnnotation> addBookmark(const ALSSelectedTextItem& item, std::optional<std::string> title,
                                               ALCDateUtils::Date date);
    void addHighlighting(const ALSSelectedTextItems& items, int32_t color, ALCDateUtils::Date date);
    void removeHighlighting(const ALSSelectedTextItems& items);
    void addNote(ALSReference reference, const ALSSelectedTextItem& item, std::string_view text,
                 ALCDateUtils::Date date);

    // --- Picture -----------------------------------------------------------
    const std::string& getImageFilename() const { return mImageFilename; }
    // A name that is not blank makes the chapter non-empty.
    void setImageFilename(std::string_view filename);
    bool hasImage() const;
    // Nullptr when the chapter has no motion.
    ALCImageMotion* getImageMotion() { return mImageMotion ? &*mImageMotion : nullptr; }
    const ALCImageMotion* getImageMotion() const { return mImageMotion ? &*mImageMotion : nullptr; }
    void setImageMotion(std::optional<ALCImageMotion> motion) { mImageMotion = std::move(motion); }
    bool hasImageMotion() const { return mImageMotion.has_value(); }

    // --- Verses and sections -----------------------------------------------
    std::string getFirstVerse() const;
    std::string getLastVerse() const;
    // The verse before the given one; the last verse when it is not here.
    std::string getPreviousVerse(std::string_view verse) const;
    // The next verse that differs from the given one (the parts of a verse
    // split over several elements are passed over).
    std::string getNextVerse(std::string_view verse) const;
    bool isLastVerse(std::string_view verse) const;
    // Every verse element's number in order, repeats included; kept up to
    // date as elements are added, so reading it changes nothing.
    const std::vector<std::string>& getVerseNumbers() const { return mVerseNumbers; }
    bool hasVerseNumbers() const;
    // The first verse of the section that holds the verse: the first verse
    // after the last section heading before it.
    std::string getVerseAtStartOfSection(std::string_view verse, const ALSMarkers& markers) const;
    std::string getVerseAtStartOfLastSection(const ALSMarkers& markers) const;
    // The last verse before the next section heading or the chapter's end.
    std::string getVerseAtEndOfSection(std::string_view verse, const ALSMarkers& markers) const;

private:
    int32_t mChapterNumber;
    std::string mChapterChar;
    int32_t mIndex;
    std::optional<std::string> mCachedBodyHtml;
    ALSAudioInfo* mAudioInfo = nullptr;
    ALSElements mElements;
    bool mEmpty = true;
    bool mLoaded = false;
    ALSLinks mLinks;
    bool mIsIntroduction = false;
    std::string mImageFilename;
    std::optional<ALCImageMotion> mImageMotion;
    std::optional<std::string> mContentHtml;
    std::vector<std::string> mVerseNumbers;
    std::optional<ALSAnnotations> mAnnotations;
};
