#include "common/config/ALCChange.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"

namespace {

constexpr std::size_t kMaxGrowthFactor = 16;
constexpr std::size_t kMaxGrowthSlack = 4096;

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every backslash followed by `letter`, unless a backslash stands before it,
// becomes `replacement`.
std::string replaceEscape(std::string_view text, char letter, char replacement) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escaped = i > 0 && text[i - 1] == '\\';
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == letter && !escaped) {
            out += replacement;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The rule's replacement in the replacement syntax of the regular
// expressions: "\1" becomes "$1", the escapes of line feed, carriage return
// and tab become those characters, then character codes become characters.
std::string prepareReplacement(std::string_view replace) {
    std::string groups;
    groups.reserve(replace.size());
    for (std::size_t i = 0; i < replace.size(); ++i) {
        if (replace[i] == '\\' && i + 1 < replace.size() && isAsciiDigit(replace[i + 1])) {
            groups += '$';
        } else {
            groups += replace[i];
        }
    }
    std::string escapes = replaceEscape(groups, 'n', '\n');
    escapes = replaceEscape(escapes, 'r', '\r');
    escapes = replaceEscape(escapes, 't', '\t');
    return ALCStringUtils::convertCharCodesToString(escapes);
}

} // namespace

ALCChange::ALCChange(std::string_view name, std::string_view find, std::string_view replace) {
    if (ALCStringUtils::isNotBlank(name)) {
        setName(name);
    }
    setFind(find);
    setReplace(replace);
}

ALCChange::ALCChange(std::string_view name) : ALCChange(name, "", "") {}

std::string ALCChange::getName() const {
    return mName.getFirstText();
}

std::string ALCChange::getName(std::string_view language) const {
    const std::optional<std::string> name = mName.getString(language);
    return ALCStringUtils::isNotBlank(name) ? *name : getName();
}

void ALCChange::setName(std::string_view name) {
    setName(ALCTranslations::DEFAULT, name);
}

void ALCChange::setName(std::string_view language, std::string_view name) {
    mName.addOrModify(language, name);
}

void ALCChange::setFind(std::string_view find) {
    mFind = find;
    mFindPattern = vellumry::Regex::fromData(find);
}

void ALCChange::setReplace(std::string_view replace) {
    mReplace = replace;
    mPreparedReplace = prepareReplacement(replace);
}

std::size_t ALCChange::resultSizeLimit(std::size_t size) {
    return size * kMaxGrowthFactor + kMaxGrowthSlack;
}

std::string ALCChange::findAndReplace(std::string_view text, int flags) const {
    return findAndReplace(text, flags, resultSizeLimit(text.size()));
}

std::string ALCChange::findAndReplace(std::string_view text, int flags, std::size_t maxResultSize) const {
    std::optional<vellumry::Regex> otherFlagsPattern;
    if (flags != 0) {
        otherFlagsPattern = vellumry::Regex::fromData(mFind, vellumry::Regex::flagsFromJava(flags));
    }
    const std::optional<vellumry::Regex>& pattern = flags != 0 ? otherFlagsPattern : mFindPattern;
    if (!pattern) {
        return std::string(text);
    }

    // Counted as the replacements are made, so a runaway rule stops adding
    // text long before the whole result would have been built.
    std::size_t resultSize = text.size();
    bool tooLong = false;
    std::optional<std::string> result = pattern->tryReplaceAll(text, [&](const vellumry::RegexMatch& match) {
        if (tooLong) {
            return std::string();
        }
        std::string replacement = pattern->expandReplacement(match, mPreparedReplace);
        resultSize = resultSize - match.str().size() + replacement.size();
        if (resultSize > maxResultSize) {
            tooLong = true;
            return std::string();
        }
        return replacement;
    });
    if (tooLong) {
        vellumry::log::write("Change rule skipped: its result grows too long: " + getName());
        return std::string(text);
    }
    // A rule stopped part way would leave the text changed only up to that
    // point: it is skipped as a whole instead.
    if (!result) {
        vellumry::log::write("Change rule skipped: its pattern takes too long: " + getName());
        return std::string(text);
    }
    return std::move(*result);
}
