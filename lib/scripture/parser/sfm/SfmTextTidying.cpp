#include "scripture/parser/sfm/SfmTextTidying.h"

#include "scripture/parser/sfm/SfmCharacters.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmLiteralText.h"

#include <cstddef>

namespace vellumry {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The text copied as it goes, with a piece replaced here and there; nothing
// is copied until the first replacement.
class TextCopy {
public:
    explicit TextCopy(std::string_view text) : mText(text) {}

    // The text from the end of the last replacement to `from` is kept, and
    // the text from `from` to `to` becomes `with`.
    void replace(std::size_t from, std::size_t to, std::string_view with) {
        if (!mCopy) {
            mCopy.emplace();
            mCopy->reserve(mText.size() + 16);
        }
        mCopy->append(mText.substr(mCopied, from - mCopied)).append(with);
        mCopied = to;
    }

    std::optional<std::string> finish() {
        if (mCopy) {
            mCopy->append(mText.substr(mCopied));
        }
        return std::move(mCopy);
    }

private:
    std::string_view mText;
    std::optional<std::string> mCopy;
    std::size_t mCopied = 0;
};

// A note that opens at `nameEnd`, the end of its marker's name, with a
// caller after blanks: written "\f + " when it is not written so already.
// Answers where the reading goes on, or npos for no note opening.
std::size_t tidyNoteOpening(std::string_view text, std::size_t nameEnd, TextCopy& copy) {
    if (nameEnd >= text.size() || !isSfmBlank(text[nameEnd])) {
        return npos;
    }
    const std::size_t callerStart = skipSfmBlanks(text, nameEnd);
    std::size_t callerEnd = callerStart;
    while (callerEnd < text.size() && !isSfmBlank(text[callerEnd]) && text[callerEnd] != '\\') {
        ++callerEnd;
    }
    if (callerEnd == callerStart) {
        return npos;
    }
    const std::size_t after = skipSfmBlanks(text, callerEnd);
    const bool runIntoMarker = after == callerEnd && after < text.size();
    const bool oddBlanks = callerStart != nameEnd + 1 || text[nameEnd] != ' ' ||
                           (after < text.size() && (after != callerEnd + 1 || text[callerEnd] != ' '));
    if (runIntoMarker || oddBlanks) {
        std::string opening = " ";
        opening.append(text.substr(callerStart, callerEnd - callerStart));
        if (after < text.size()) {
            opening += ' ';
        }
        copy.replace(nameEnd, after, opening);
    }
    return after;
}

} // namespace

std::optional<std::string> tidySfmText(std::string_view text) {
    TextCopy copy(text);
    std::size_t at = nextSfmBackslash(text, 0);
    while (at != npos) {
        if (isSfmEscape(text, at)) {
            copy.replace(at, at + 2, sfmEscapeReference(text[at + 1]));
            at = nextSfmBackslash(text, at + 2);
            continue;
        }
        std::size_t nameEnd = at + 1;
        const bool nested = nameEnd < text.size() && text[nameEnd] == '+';
        nameEnd += nested ? 1 : 0;
        const std::size_t nameStart = nameEnd;
        while (nameEnd < text.size() && isSfmNameCharacter(text[nameEnd])) {
            ++nameEnd;
        }
        if (nameEnd == nameStart) {
            if (nameEnd < text.size() && text[nameEnd] == '*') {
                // "\*", which ends a milestone.
                at = nextSfmBackslash(text, nameEnd + 1);
            } else {
                // A backslash that starts nothing: text, shown as it stands.
                copy.replace(at, at + 1, sfmEscapeReference('\\'));
                at = nextSfmBackslash(text, at + 1);
            }
            continue;
        }
        std::size_t next = npos;
        if (!nested && isSfmNoteName(text.substr(nameStart, nameEnd - nameStart))) {
            next = tidyNoteOpening(text, nameEnd, copy);
        }
        if (next == npos) {
            if (nameEnd < text.size() && text[nameEnd] == '\t') {
                copy.replace(nameEnd, nameEnd + 1, " ");
            }
            next = nameEnd;
        }
        at = nextSfmBackslash(text, next);
    }
    return copy.finish();
}

} // namespace vellumry
