#pragma once

namespace vellumry::screens {

// The part of a screen that answers what other screens ask of it, when the
// screen hands that to a part rather than answering itself: requestsOf()
// finds the interfaces the part implements.
class ScreenRequests {
public:
    virtual ~ScreenRequests() = default;
};

} // namespace vellumry::screens
