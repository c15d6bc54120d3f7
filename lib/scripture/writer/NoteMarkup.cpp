#include "scripture/writer/NoteMarkup.h"

#include "common/utils/Utf8.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <array>
#include <vector>

#include <unicode/uchar.h>

namespace vellumry::notes {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// A space or a no-break space at `pos`: its length in bytes, else 0.
std::size_t separatorLength(std::string_view text, std::size_t pos) {
    if (pos < text.size() && text[pos] == ' ') {
        return 1;
    }
    return text.substr(pos).starts_with("\xC2\xA0") ? 2 : 0;
}

// Where the caller that starts at `pos` ends: the first white space (as a
// regular expression's \s has it) or the end of the text.
std::size_t callerEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        std::size_t next = pos;
        if (u_isUWhiteSpace(static_cast<UChar32>(utf8::next(text, next)))) {
            break;
        }
        pos = next;
    }
    return pos;
}

// Finds the notes opened by one marker. Once a closing is missing after one
// opening it is missing after every later one, which is then passed over at
// once: the search stays linear.
class NoteKind {
public:
    explicit NoteKind(std::string_view marker) : mMarker(marker), mClosing("\\" + std::string(marker) + "*") {}

    // The end of the note that opens at the backslash at `at`, or npos.
    std::size_t endOfNoteAt(std::string_view text, std::size_t at) {
        if (mUnclosed || !text.substr(at + 1).starts_with(mMarker)) {
            return npos;
        }
        std::size_t pos = at + 1 + mMarker.size();
        std::size_t separator = separatorLength(text, pos);
        if (separator == 0) {
            return npos;
        }
        const std::size_t caller = pos + separator;
        pos = callerEnd(text, caller);
        separator = separatorLength(text, pos);
        if (pos == caller || separator == 0) {
            return npos;
        }
        const std::size_t closing = text.find(mClosing, pos + separator);
        if (closing == npos) {
            mUnclosed = true;
            return npos;
        }
        return closing + mClosing.size();
    }

private:
    std::string_view mMarker;
    std::string mClosing;
    bool mUnclosed = false;
};

} // namespace

std::string removeNotes(std::string_view text, std::string_view marker, std::string_view endMarker) {
    std::array<NoteKind, 2> kinds{NoteKind(marker), NoteKind(endMarker)};
    std::string kept;
    std::size_t copied = 0;
    std::size_t at = text.find('\\');
    while (at != npos) {
        std::size_t end = npos;
        for (NoteKind& kind : kinds) {
            end = kind.endOfNoteAt(text, at);
            if (end != npos) {
                break;
            }
        }
        if (end == npos) {
            at = text.find('\\', at + 1);
            continue;
        }
        kept.append(text.substr(copied, at - copied));
        copied = end;
        at = text.find('\\', end);
    }
    kept.append(text.substr(copied));
    return kept;
}

std::string withInnerNotesAsText(std::string_view note, std::string_view closing) {
    if (note.find('\\') == npos) {
        return std::string(note);
    }
    const std::vector<SfmInlineToken> tokens = tokenizeSfmInline(note);
    std::string text;
    text.reserve(note.size());
    bool callerDue = false;
    for (const SfmInlineToken& token : tokens) {
        const bool innerNote = token.kind != SfmInlineToken::Kind::Text && isSfmNoteName(token.name);
        if (innerNote && token.kind == SfmInlineToken::Kind::Open) {
            callerDue = true;
        } else if (innerNote && token.kind == SfmInlineToken::Kind::Close) {
            callerDue = false;
            text += closing;
        } else if (callerDue && token.kind == SfmInlineToken::Kind::Text) {
            // The caller runs to the first white space; one blank after it goes too.
            callerDue = false;
            const std::size_t end = callerEnd(token.source, 0);
            text += token.source.substr(end + separatorLength(token.source, end));
        } else {
            callerDue = false;
            text += token.source;
        }
    }
    return text;
}

} // namespace vellumry::notes
