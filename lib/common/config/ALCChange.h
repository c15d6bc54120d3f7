#pragma once

#include "common/config/ALCTranslations.h"
#include "common/utils/Regex.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One find-and-replace rule of an edition (applied to the phrases of audio
// synchronisation, for instance). The find text is a regular expression that
// comes from data; the replacement is written the way rule authors write it:
// "\1" for a group, "\n", "\r" and "\t" for line feed, carriage return and tab,
// "\u0041" or "U+0041" for a character, and a backslash before any other
// character to keep it literal.
class ALCChange {
public:
    // Enabled; a name that is not blank is kept under ALCTranslations::DEFAULT.
    ALCChange(std::string_view name, std::string_view find, std::string_view replace);
    explicit ALCChange(std::string_view name);

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

    // The first name that is not blank, in any language; "" when there is none.
    std::string getName() const;
    // The name in that language, or getName() when it has none there.
    std::string getName(std::string_view language) const;
    void setName(std::string_view name);
    void setName(std::string_view language, std::string_view name);
    bool hasName() const { return mName.hasText(); }

    const std::string& getFind() const { return mFind; }
    void setFind(std::string_view find);
    const std::string& getReplace() const { return mReplace; }
    void setReplace(std::string_view replace);

    // Replaces every match of the find expression in the text. `flags` are the
    // stored numeric pattern flags (Regex::flagsFromJava; 0 for none). An
    // invalid expression leaves the text as it is (it was logged when the
    // rule got it). A reference to a group the expression lacks inserts
    // nothing; a lone "$" or backslash at the end stays as it is.
    std::string findAndReplace(std::string_view text, int flags) const;
    // The same, leaving the text as it is (with a log line) when the result
    // would be longer than `maxResultSize` bytes.
    std::string findAndReplace(std::string_view text, int flags, std::size_t maxResultSize) const;

    // How long a text of `size` bytes may become under the rules applied to
    // it: rules come from data, and an empty match with a long replacement (or
    // several such rules in a row) would otherwise multiply the text.
    static std::size_t resultSizeLimit(std::size_t size);

private:
    bool mEnabled = true;
    ALCTranslations mName;
    std::string mFind;
    std::string mReplace;

    // Kept ready for the flags the system uses (none): rules are applied to
    // many texts, and an invalid expression is reported once, when it comes.
    std::optional<vellumry::Regex> mFindPattern;
    std::string mPreparedReplace;
};
