// What the store costs a start and a step, on the disk that holds the temporary folder.
#include "engine/storage/folders.h"
#include "engine/storage/store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// About the size of a player record.
void fill(engine::Store& store)
{
    for (int key = 0; key < 150; ++key)
        store.set_string("tower" + std::to_string(key), "0:0");
    // One commit covers the 150 writes, so the benchmarks pay for a single commit here and not for
    // one per key.
    store.commit();
}

void store_first_start_to_end(benchmark::State& state)
{
    for (auto _ : state) {
        const engine::TemporaryDir folder;
        // Declared after the folder, so the store is destroyed before it. Both destructions count
        // in the measured time.
        engine::Store store(folder.path());
        store.load();
        fill(store);
        store.set_int("gold", 1);
        store.commit();
    }
}

void store_step(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const engine::TemporaryDir folder;
    engine::Store store(folder.path());
    store.load();
    fill(store);
    Clock::duration worst{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int write = 0; write < state.range(0); ++write) {
            // The same keys come back in each iteration, count0 to count3 for four writes, so
            // after the first one the values grow but the number of keys does not.
            const std::string key = "count" + std::to_string(write);
            store.set_int(key, store.get_int(key) + 1);
        }
        store.end_step();
        // The library reports averages, so the slowest step is kept by hand.
        worst = std::max(worst, Clock::now() - start);
    }
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}

BENCHMARK(store_first_start_to_end)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(store_step)->ArgName("writes")->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
