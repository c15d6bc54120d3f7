/*
 * Turns a page into a flat list of text runs by passing it through expat, whose callbacks gather
 * characters in one buffer and keep a stack of the open elements. Every start or end tag flushes
 * the buffer into an entry labelled from the top of the stack, so the flush must come before the
 * stack changes. A separate search finds whole words in plain text.
 */
#include "support/XhtmlTexts.h"

#include <cctype>

#include <expat.h>

namespace vellumry::test {

namespace {

class XhtmlReader {
public:
    explicit XhtmlReader(std::vector<XhtmlText>& texts) : mTexts(texts) {}

    bool read(std::string_view xhtml, std::string& error) {
        XML_Parser parser = XML_ParserCreate("UTF-8");
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &XhtmlReader::start, &XhtmlReader::end);
        XML_SetCharacterDataHandler(parser, &XhtmlReader::characters);
        const bool ok = XML_Parse(parser, xhtml.data(), static_cast<int>(xhtml.size()), 1) == XML_STATUS_OK;
        if (!ok) {
            error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                    std::to_string(XML_GetCurrentLineNumber(parser));
        }
        XML_ParserFree(parser);
        // After a failed parse this keeps the characters gathered before the error; texts found
        // earlier stay in the list too.
        flush();
        return ok;
    }

private:
    struct Open {
        std::string section;
        bool note = false;
    };

    static void start(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& self = *static_cast<XhtmlReader*>(data);
        self.flush();
        // A child starts from its parent's state, so text in a paragraph within a "txs" div still
        // carries that div's id.
        Open open = self.mOpen.empty() ? Open{} : self.mOpen.back();
        std::string id;
        bool section = false;
        for (std::size_t i = 0; attributes[i] != nullptr; i += 2) {
            const std::string_view attribute = attributes[i];
            const std::string_view value = attributes[i + 1];
            if (attribute == "id") {
                id = value;
            } else if (attribute == "class" && std::string_view(name) == "div" &&
                       (value == "txs" || value.starts_with("txs "))) {
                section = true;
            }
        }
        // Applied after the loop because class may come before id; a "txs" div without an id sets
        // the section to "".
        if (section) {
            open.section = id;
        }
        open.note = open.note || std::string_view(name) == "aside";
        self.mOpen.push_back(open);
    }

    static void end(void* data, const XML_Char* /*name*/) {
        auto& self = *static_cast<XhtmlReader*>(data);
        self.flush();
        self.mOpen.pop_back();
    }

    static void characters(void* data, const XML_Char* text, int length) {
        // Expat may deliver one run in several pieces, for instance around "&amp;", so they are
        // joined here.
        static_cast<XhtmlReader*>(data)->mText.append(text, static_cast<std::size_t>(length));
    }

    void flush() {
        if (!mText.empty()) {
            const Open open = mOpen.empty() ? Open{} : mOpen.back();
            mTexts.push_back({mText, open.section, open.note});
            mText.clear();
        }
    }

    std::vector<XhtmlText>& mTexts;
    std::vector<Open> mOpen;
    std::string mText;
};

} // namespace

bool readXhtmlTexts(std::string_view xhtml, std::vector<XhtmlText>& texts, std::string& error) {
    XhtmlReader reader(texts);
    return reader.read(xhtml, error);
}

bool holdsWord(std::string_view text, std::string_view word) {
    const auto partOfWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // A refused hit moves the search on by one character: for "after3" in "after30 after3", the
    // hit at 0 is followed by "0", and the one at 8 ends the text and counts.
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !partOfWord(text[at - 1])) && (end == text.size() || !partOfWord(text[end]))) {
            return true;
        }
    }
    return false;
}

} // namespace vellumry::test
