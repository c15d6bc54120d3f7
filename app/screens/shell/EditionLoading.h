#pragma once

namespace vellumry::services {
class Scripture;
}

namespace vellumry::shell {

// The edition's splash duration in milliseconds (1000 when it sets none).
int splashDurationMs(services::Scripture& scripture);
// The splash duration the edition sets itself, in milliseconds; 0 when it
// sets none, as the default is no wish of the publisher's.
int minimumSplashDurationMs(services::Scripture& scripture);

} // namespace vellumry::shell
