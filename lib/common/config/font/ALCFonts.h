#pragma once

#include "common/config/font/ALCFont.h"
#include "common/config/font/ALCFontHandling.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fonts of the configuration in the order the app definition gives them,
// with the builder's font-handling settings. Families match exactly unless an
// operation says it ignores case; file names are compared without their
// folder, ignoring case. Fonts stay where they are while others come and go.
class ALCFonts {
public:
    using iterator = vellumry::OwnedList<ALCFont>::iterator;
    using const_iterator = vellumry::OwnedList<ALCFont>::const_iterator;

    ALCFonts() = default;

    ALCFont& add(std::string_view family);
    // Inserted before the font at the index; an index past the end appends.
    ALCFont& add(std::string_view family, std::size_t index);
    // Removes every font of exactly that family; a blank family removes none.
    void remove(std::string_view family);

    const ALCFont* getFirst() const { return mFonts.get(0); }
    ALCFont* getFirst() { return mFonts.get(0); }
    bool hasFonts() const { return !mFonts.empty(); }

    // The font that best serves the family, weight and style: the exact match
    // (an empty style asks for "normal"), else the family's first font, else
    // the first font of that weight, else the first font. Nullptr only for an
    // empty list.
    const ALCFont* getFont(std::string_view family, std::string_view weight, std::string_view style) const;
    ALCFont* getFont(std::string_view family, std::string_view weight, std::string_view style) {
        return mutableFont(std::as_const(*this).getFont(family, weight, style));
    }

    // Every font of the other list has a font here with the same file name.
    bool contains(const ALCFonts& other) const;
    // The last font whose file name (without folder, ignoring case) is the
    // given font's; two fonts without file name match.
    const ALCFont* getMatchingFont(const ALCFont& font) const;
    ALCFont* getMatchingFont(const ALCFont& font) { return mutableFont(std::as_const(*this).getMatchingFont(font)); }

    std::size_t getNumFontVariantsForFamily(std::string_view family) const;
    // Nullptr for a blank family.
    const ALCFont* getFirstFontVariantForFamily(std::string_view family) const;
    ALCFont* getFirstFontVariantForFamily(std::string_view family) {
        return mutableFont(std::as_const(*this).getFirstFontVariantForFamily(family));
    }
    bool hasFont(std::string_view family) const { return getNumFontVariantsForFamily(family) > 0; }
    // Some family has more than one font.
    bool hasFontVariants() const;
    // The distinct families in the order of their first font.
    std::vector<std::string> getFamilyNames() const;
    std::size_t getFamilyCount() const { return getFamilyNames().size(); }

    // Families ignoring case, then regular, italic, bold, bold italic; equal
    // fonts keep their order.
    void sort();
    bool hasFilename(std::string_view filename) const;

    ALCFontHandling& getFontHandling() { return mFontHandling; }
    const ALCFontHandling& getFontHandling() const { return mFontHandling; }

    std::size_t size() const { return mFonts.size(); }
    bool empty() const { return mFonts.empty(); }
    ALCFont* get(std::size_t index) { return mFonts.get(index); }
    const ALCFont* get(std::size_t index) const { return mFonts.get(index); }
    // Removes that very font.
    bool remove(const ALCFont* font) { return mFonts.remove(font); }
    void clear() { mFonts.clear(); }

    iterator begin() { return mFonts.begin(); }
    iterator end() { return mFonts.end(); }
    const_iterator begin() const { return mFonts.begin(); }
    const_iterator end() const { return mFonts.end(); }

private:
    // A font found through a const search, handed out by the non-const list
    // that owns it.
    static ALCFont* mutableFont(const ALCFont* font) { return const_cast<ALCFont*>(font); }

    vellumry::OwnedList<ALCFont> mFonts;
    ALCFontHandling mFontHandling;
};
