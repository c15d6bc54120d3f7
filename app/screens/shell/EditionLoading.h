#pragma once

namespace vellumry::services {
class Scripture;
}

namespace vellumry::shell {

// The edition's splash duration in milliseconds (1000 when it sets none).
int splashDurationMs(services::Scripture& scripture);

} // namespace vellumry::shell
