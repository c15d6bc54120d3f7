#include "scripture/parser/sfm/SfmLiteralText.h"

namespace vellumry {

void appendLiteralSfmText(std::string& out, std::string_view text) {
    std::size_t copied = 0;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', copied)) {
        out.append(text.substr(copied, at - copied)).append(kSfmBackslashReference);
        copied = at + 1;
    }
    out.append(text.substr(copied));
}

} // namespace vellumry
