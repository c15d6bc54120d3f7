#pragma once

namespace vellumry::navigation {

// Where the song list hands the song the reader picked: the reading screen.
class SongBookIndexDelegate {
public:
    virtual ~SongBookIndexDelegate() = default;
    virtual void songSelected(int number) = 0;
};

} // namespace vellumry::navigation
