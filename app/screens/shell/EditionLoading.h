#pragma once

#include <optional>
#include <string>

namespace vellumry::services {
class Scripture;
}

namespace vellumry::shell {

// The loading steps of the first start-up appearance, in order, over the
// run's model object: open the edition (the font manager comes with its
// services), give every collection a fresh display writer and read the
// lower-pane share. The reason, as a sentence naming the file, when the
// edition cannot be opened; the object is then left unloaded.
std::optional<std::string> loadEdition(services::Scripture& scripture);

// The edition's splash duration in milliseconds (1000 when it sets none).
int splashDurationMs(services::Scripture& scripture);

} // namespace vellumry::shell
