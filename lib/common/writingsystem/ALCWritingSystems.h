#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/utils/OwnedList.h"
#include "common/writingsystem/ALCWritingSystem.h"

class ALCLangCodes;

// The writing systems of an edition in order, with a lookup by code and the
// first vernacular and first gloss writing systems remembered once found.
//
// Every writing system added is in the lookup under the code it had when it
// was added; of two with one code the lookup holds the later. Writing systems
// stay where they are while others come and go, so callers may keep pointers.
class ALCWritingSystems {
public:
    using iterator = vellumry::OwnedList<ALCWritingSystem>::iterator;
    using const_iterator = vellumry::OwnedList<ALCWritingSystem>::const_iterator;

    ALCWritingSystems() = default;
    virtual ~ALCWritingSystems() = default;
    ALCWritingSystems(const ALCWritingSystems&) = delete;
    ALCWritingSystems& operator=(const ALCWritingSystems&) = delete;

    // Appends the writing system; nullptr adds nothing.
    ALCWritingSystem* add(std::unique_ptr<ALCWritingSystem> writingSystem);
    // Inserts before the index (at the end when it is the size); an index
    // past the end adds nothing and gives nullptr.
    ALCWritingSystem* add(std::size_t index, std::unique_ptr<ALCWritingSystem> writingSystem);

    // Removes the writing system the lookup holds for the code; an unknown
    // code changes nothing.
    void removeWritingSystem(std::string_view code);
    void clear();

    // Exact, case-sensitive; nullptr for a blank or unknown code.
    ALCWritingSystem* getWritingSystem(std::string_view code);
    const ALCWritingSystem* getWritingSystem(std::string_view code) const;
    bool hasWritingSystem(std::string_view code) const { return getWritingSystem(code) != nullptr; }

    // The first writing system, in list order, with that role. Once found by
    // a non-const call it is remembered until a removal, a reorder or
    // resetFirstWritingSystems, even when another one is inserted before it;
    // const calls answer what is remembered, else search, and remember nothing.
    ALCWritingSystem* getFirstVernacularWritingSystem();
    const ALCWritingSystem* getFirstVernacularWritingSystem() const;
    ALCWritingSystem* getFirstGlossWritingSystem();
    const ALCWritingSystem* getFirstGlossWritingSystem() const;
    // The first writing system that is not vernacular (one without roles
    // counts); never remembered.
    ALCWritingSystem* getFirstNonVernacularWritingSystem();
    const ALCWritingSystem* getFirstNonVernacularWritingSystem() const;
    void resetFirstWritingSystems();

    // Names every writing system whose names have no text after its code, as
    // the table calls the language ("English IPA" for en-fonipa), under the
    // language key "default". Codes the table does not know stay unnamed.
    void assignDefaultNamesIfBlank(const ALCLangCodes& langCodes);

    // Moves the writing system at `from` so that it lands before the one that
    // stood at `to` (at the end when `to` is the size): with A B C D,
    // reorder(0, 3) gives B C A D and reorder(3, 0) gives D A B C. Indexes
    // out of range change nothing.
    void reorder(std::size_t from, std::size_t to);

    int getEnabledCount() const;

    std::size_t size() const { return mWritingSystems.size(); }
    bool isEmpty() const { return mWritingSystems.empty(); }
    // The writing system at the index; nullptr past the end.
    ALCWritingSystem* get(std::size_t index) { return mWritingSystems.get(index); }
    const ALCWritingSystem* get(std::size_t index) const { return mWritingSystems.get(index); }

    iterator begin() { return mWritingSystems.begin(); }
    iterator end() { return mWritingSystems.end(); }
    const_iterator begin() const { return mWritingSystems.begin(); }
    const_iterator end() const { return mWritingSystems.end(); }

private:
    struct CodeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view code) const { return std::hash<std::string_view>{}(code); }
    };

    ALCWritingSystem* lookUp(std::string_view code) const;
    // The first writing system with the role; nullptr when none has it.
    ALCWritingSystem* firstOfType(ALCWritingSystemType type) const;
    // The remembered answer, or the first writing system with the role, which
    // is then remembered.
    ALCWritingSystem* rememberFirstOfType(ALCWritingSystemType type, ALCWritingSystem*& remembered);

    vellumry::OwnedList<ALCWritingSystem> mWritingSystems;
    std::unordered_map<std::string, ALCWritingSystem*, CodeHash, std::equal_to<>> mLookup;
    // Answers found once by the non-const lookups.
    ALCWritingSystem* mFirstVernacularWritingSystem = nullptr;
    ALCWritingSystem* mFirstGlossWritingSystem = nullptr;
};
