#include "builder/parser/project/ALSVersificationParser.h"

#include "scripture/parser/wendrick/ALSVersification.h"

namespace {

// The file is ASCII: book codes, digits and blanks are ASCII classes here.
constexpr std::string_view kBookPattern = "([0-9]+):([0-9]+)";
constexpr std::string_view kMappingPattern =
    "([A-Za-z0-9_]+) ([0-9]+):([0-9]+(?:-[0-9]+)?)[ \\t\\f\\r\\x{0B}]*=[ \\t\\f\\r\\x{0B}]*"
    "([A-Za-z0-9_]+) ([0-9]+):([0-9]+(?:-[0-9]+)?)";

} // namespace

ALSVersificationParser::ALSVersificationParser(ALSVersification& versification)
    : mVersification(versification), mBookPattern(kBookPattern), mMappingPattern(kMappingPattern) {}

void ALSVersificationParser::parse(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.starts_with('#') || line.starts_with('-') || line.starts_with('*')) {
            continue;
        }
        if (line.find('=') != std::string::npos) {
            addMapping(line);
        } else {
            addBookVersification(line);
        }
    }
}

void ALSVersificationParser::addBookVersification(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0) {
        return;
    }
    ALSVersificationBook& book = mVersification.addBook(line.substr(0, space));
    for (const vellumry::RegexMatch& match : mBookPattern.findAll(line.substr(space + 1))) {
        book.addChapterVersification(match.group(1), match.group(2));
    }
}

void ALSVersificationParser::addMapping(std::string_view line) {
    const std::optional<vellumry::RegexMatch> match = mMappingPattern.find(line);
    if (!match) {
        return;
    }
    const auto reference = [&match](std::size_t first) {
        return ALSReference(std::string(match->group(first)), match->group(first + 1), match->group(first + 2));
    };
    mVersification.addMapping(reference(1), reference(4));
}
