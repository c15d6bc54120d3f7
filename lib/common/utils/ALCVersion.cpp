#include "common/utils/ALCVersion.h"

#include "common/utils/Numbers.h"
#include "common/utils/Regex.h"

ALCVersion::ALCVersion(std::string_view text) {
    // The same pattern that version comparison reads versions with; it also
    // matches the empty text, so a match is always found.
    static const vellumry::Regex kVersion("([0-9]*)[.]?([0-9]*)[.]?([0-9]*)");
    const auto match = kVersion.find(text);
    if (!match) {
        return;
    }
    int32_t* const fields[] = {&majorVersion, &minorVersion, &releaseVersion};
    for (std::size_t group = 1; group <= 3; ++group) {
        *fields[group - 1] = vellumry::numbers::parseInt32(match->group(group)).value_or(0);
    }
}
