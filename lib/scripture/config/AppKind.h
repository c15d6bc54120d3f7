#pragma once

namespace vellumry {

// The two kinds of scripture app. The app definition writes them "QVT" and
// "WMX"; the WMX kind starts with annotations, history, text selection and the
// verse settings switched off.
enum class AppKind : unsigned char {
    QVT = 1,
    WMX = 2,
};

// The kinds a row of a default table applies to.
enum class AppKinds : unsigned char {
    QVT = 1,
    WMX = 2,
    BOTH = 3,
};

constexpr bool includes(AppKinds kinds, AppKind kind) {
    return (static_cast<unsigned>(kinds) & static_cast<unsigned>(kind)) != 0;
}

} // namespace vellumry
