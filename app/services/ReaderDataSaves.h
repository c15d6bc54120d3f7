#pragma once

#include "common/utils/Result.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::services {

// Whether the reader's data (annotations, history, settings) may be written
// in this run, and what of it waits to be saved. The models keep a change
// that could not be saved in memory and write it again with their next save
// (or when the reader asks to save again); this keeps, in the reader's
// words, every change that waits, until a save of its kind has stored all
// of that kind. The reader is told when saving one kind of data starts
// failing (what could not be saved and why); what waits is there for the
// window to show all the time, and for the quit to name. Main thread only.
class ReaderDataSaves {
public:
    enum class Data { Annotations = 0, History = 1, Settings = 2 };
    // What the reader is told.
    using Listener = std::function<void(const std::string& message)>;
    // A change of the reader's that is not stored yet, as the reader would
    // name it ("deleting the bookmark on John 3:17").
    struct WaitingChange {
        Data data;
        std::string what;
        bool operator==(const WaitingChange&) const = default;
    };

    // Told what comes from now on; the messages that came while there was
    // no listener (the one of a read-only start, say) are handed over at once.
    void setListener(Listener listener);
    // Hears every change of what waits (something more waits, or a kind's
    // changes were stored).
    void setWaitingListener(std::function<void()> listener) { mWaitingListener = std::move(listener); }

    // This run only reads the reader's data (another run writes it), for the
    // reason given in the reader's words: the reader is told once, and no
    // failing save of any kind is told after that (what waits still shows).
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

    // How a save of that data went. A failure keeps `what` (when given) as a
    // change that waits, and is told when the saves of that data were
    // working until now. A success means that nothing of that kind waits
    // any more: the models record one only once all of it is stored.
    // With `ReplacesKind`, `what` names all that waits of that kind (a save
    // that writes the whole of it, as the settings are written).
    enum class Naming { Adds, ReplacesKind };
    void record(Data data, const Result& result, std::string_view what = {}, Naming naming = Naming::Adds);
    // True while the last save of that data failed.
    bool failing(Data data) const { return mFailing[index(data)]; }

    // Every change that waits, in the order each first failed.
    const std::vector<WaitingChange>& waiting() const { return mWaiting; }
    bool anyWaiting() const { return !mWaiting.empty(); }
    // Why the last failing save failed, in the reader's words; none while
    // nothing waits.
    const std::optional<std::string>& lastReason() const { return mLastReason; }
    // What waits, as one sentence for the reader: "Not saved yet: deleting
    // the bookmark on John 3:17; your reading history."; "" when nothing does.
    std::string waitingSummary() const;

    // How a kind of data writes what waits of it again (it records how that
    // went itself); none forgets it.
    void setSaveAgain(Data data, std::function<void()> saveAgain);
    // Writes again every kind that waits; answers whether everything is
    // stored now.
    bool saveAgain();

    // What the reader is told of a failed save.
    static std::string failureMessage(Data data, const Result& failure);
    // The reason of a failed save in the reader's words: the system's own
    // reason ("No space left on device"), then the file it concerns.
    static std::string reasonInWords(const Result& failure);

private:
    static std::size_t index(Data data) { return static_cast<std::size_t>(data); }
    void tell(const std::string& message);
    void waitingChanged();

    Listener mListener;
    std::function<void()> mWaitingListener;
    std::deque<std::string> mUntold;
    std::optional<std::string> mReadOnly;
    std::array<bool, 3> mFailing{};
    std::vector<WaitingChange> mWaiting;
    std::optional<std::string> mLastReason;
    std::array<std::function<void()>, 3> mSaveAgain;
};

} // namespace vellumry::services
