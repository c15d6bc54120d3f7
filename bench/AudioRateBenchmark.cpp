// How fast the recording moves on the real audio engine against the wall
// clock: 1.0 is real time, the speed a reader hears and the highlight must
// follow. Run on a machine with no sound device it shows whether the output
// keeps the clock there too. The roads into playback that the reading screen
// takes: play at once after loading, play once the file is ready, play after
// a seek, seek while playing, and play on after the sound device went away,
// at normal speed and at a reader's 1.5.

#include "app/platform/fakes/FakeAudioOutputs.h"
#include "app/platform/qt/QtAudioPlayer.h"
#include "app/platform/qt/QtMainLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

// The sample edition's recording of John 3, 205 s long.
const std::filesystem::path kRecording = std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "JHN-003.ogg";
constexpr int kListenMs = 3000;
constexpr std::int64_t kSeekMs = 60'000;

bool runUntil(const std::function<bool()>& condition, int limitMs = 10'000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool seeks(vellumry::platform::QtAudioPlayer& player) {
    bool sought = false;
    player.seek(kSeekMs, [&sought](bool finished) { sought = finished; });
    return runUntil([&sought] { return sought; });
}

enum class Start { AtOnce, WhenReady, AfterSeek, SeekWhilePlaying, AfterDeviceLoss };

// The speed asked for is the benchmark's argument in hundredths.
void measureRate(benchmark::State& state, Start start) {
    const double asked = static_cast<double>(state.range(0)) / 100.0;
    vellumry::platform::QtMainLoop loop;
    double rates = 0;
    for (auto _ : state) {
        // A device that the scripted list lets go, for the road after its
        // loss; the machine's own outputs otherwise.
        vellumry::platform::FakeAudioOutputs listed({"speakers"});
        std::optional<vellumry::platform::QtAudioPlayer> owned;
        if (start == Start::AfterDeviceLoss) {
            owned.emplace(loop, listed);
        } else {
            owned.emplace(loop);
        }
        vellumry::platform::QtAudioPlayer& player = *owned;
        bool ready = false;
        player.setEvents({.position = nullptr,
                          .ended = nullptr,
                          .failed = nullptr,
                          .ready = [&ready] { ready = true; },
                          .interrupted = nullptr});
        player.load(kRecording);
        if (start != Start::AtOnce && !runUntil([&ready] { return ready; })) {
            state.SkipWithError("the recording did not load");
            return;
        }
        if (start == Start::AfterSeek && !seeks(player)) {
            state.SkipWithError("the seek did not finish");
            return;
        }
        const std::int64_t from = player.position();
        player.setRate(asked);
        player.play();
        // From the first position after the start, so that the time the
        // engine takes to begin does not count.
        if (!runUntil([&player, from] { return player.position() > from; })) {
            state.SkipWithError("the recording did not start");
            return;
        }
        if (start == Start::SeekWhilePlaying) {
            if (!seeks(player)) {
                state.SkipWithError("the seek did not finish");
                return;
            }
            const std::int64_t landed = player.position();
            runUntil([&player, landed] { return player.position() > landed; });
        }
        if (start == Start::AfterDeviceLoss) {
            // Paused by the loss; played on on the engine's own sink.
            listed.setOutputs({});
            player.play();
            const std::int64_t held = player.position();
            runUntil([&player, held] { return player.position() > held + 200; });
        }
        const std::int64_t begun = player.position();
        QElapsedTimer wall;
        wall.start();
        runUntil([&wall] { return false; }, kListenMs);
        const double rate = static_cast<double>(player.position() - begun) / static_cast<double>(wall.elapsed());
        player.pause();
        rates += rate;
        state.SetIterationTime(static_cast<double>(wall.elapsed()) / 1000.0);
    }
    // Recording time per wall-clock time, and the same against the speed
    // asked for: 1.0 keeps the clock.
    const double rate = rates / static_cast<double>(state.iterations());
    state.counters["rate"] = benchmark::Counter(rate);
    state.counters["of_asked"] = benchmark::Counter(rate / asked);
}

void BM_PlaybackRateAtOnce(benchmark::State& state) {
    measureRate(state, Start::AtOnce);
}

void BM_PlaybackRateWhenReady(benchmark::State& state) {
    measureRate(state, Start::WhenReady);
}

void BM_PlaybackRateAfterSeek(benchmark::State& state) {
    measureRate(state, Start::AfterSeek);
}

void BM_PlaybackRateSeekWhilePlaying(benchmark::State& state) {
    measureRate(state, Start::SeekWhilePlaying);
}

void BM_PlaybackRateAfterDeviceLoss(benchmark::State& state) {
    measureRate(state, Start::AfterDeviceLoss);
}

} // namespace

BENCHMARK(BM_PlaybackRateAtOnce)->Arg(100)->Arg(150)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackRateWhenReady)->Arg(100)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackRateAfterSeek)->Arg(100)->Arg(150)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackRateSeekWhilePlaying)->Arg(100)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackRateAfterDeviceLoss)->Arg(100)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
