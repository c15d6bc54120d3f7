#pragma once

#include "common/utils/Result.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace vellumry::services {

// Whether the reader's data (annotations, history, settings) may be written
// in this run, and which of it could not be saved. The models keep a change
// that could not be saved in memory and try again at their next save; this
// tells the reader once when saving one kind of data starts failing (what
// could not be saved and why), and again only after a save of that kind has
// worked in between. Main thread only.
class ReaderDataSaves {
public:
    enum class Data { Annotations = 0, History = 1, Settings = 2 };
    // What the reader is told.
    using Listener = std::function<void(const std::string& message)>;

    // Told what comes from now on; the messages that came while there was
    // no listener (the one of a read-only start, say) are handed over at once.
    void setListener(Listener listener);

    // This run only reads the reader's data (another run writes it), for the
    // reason given in the reader's words: the reader is told once, and no
    // save of any kind is told after that.
    void setReadOnly(std::string reason);
    // None while this run may write the reader's data.
    const std::optional<std::string>& readOnly() const { return mReadOnly; }
    // The failure a save answers while the data is read-only.
    Result readOnlyFailure() const;

    // Tells the reader something else about their data (logged too).
    void tellReader(const std::string& message) { tell(message); }

    // The settings file is no file to read or write over (a FIFO, a
    // folder), as `refusal` says: the reader is told that the settings start
    // from their defaults and that changes stay in this window, and the
    // failing saves that follow are not told again.
    void settingsFileRefused(const Result& refusal);

    // How a save of that data went; its failure is told when the saves of
    // that data were working until now.
    void record(Data data, const Result& result);
    // True while the last save of that data failed.
    bool failing(Data data) const { return mFailing[index(data)]; }

    // What the reader is told of a failed save.
    static std::string failureMessage(Data data, const Result& failure);

private:
    static std::size_t index(Data data) { return static_cast<std::size_t>(data); }
    void tell(const std::string& message);

    Listener mListener;
    std::deque<std::string> mUntold;
    std::optional<std::string> mReadOnly;
    std::array<bool, 3> mFailing{};
};

} // namespace vellumry::services
