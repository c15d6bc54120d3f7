#pragma once

#include <optional>
#include <string>

namespace vellumry::services {

class AppContext;

// Opens the context's edition and takes up what the reader chose: the
// settings in the interface language, the display writer, the lower pane's
// share, the reading history and the keep-screen-on setting. Answers why
// the edition could not be opened, or nothing when it was.
std::optional<std::string> loadEdition(AppContext& context);

} // namespace vellumry::services
