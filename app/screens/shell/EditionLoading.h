#pragma once

namespace vellumry::services {
class Scripture;
}

namespace vellumry::shell {

// The edition's splash duration in milliseconds (1000 when it sets none).
int splashDurationMs(services::Scripture& scripture);
// The splash duration in milliseconds when the edition has a splash screen
// of its own ("splash-screen-ios"), which it then asks to be seen that long;
// 0 when it has none.
int minimumSplashDurationMs(services::Scripture& scripture);

} // namespace vellumry::shell
