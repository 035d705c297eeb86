// The data generator's speed: the whole data set made in memory on every processor (as the
// build's gamedata step and the determinism test make it), and its two dearest kinds of job
// alone on one thread: a background's atlas and a piece of music.
#include "tools/datagen/core/Generator.h"
#include "tools/datagen/core/Module.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const datagen::Manifest& Set() {
    static const datagen::Manifest manifest = datagen::DeclareDataSet();
    return manifest;
}

void RunJobOf(benchmark::State& state, const std::string& path) {
    const datagen::Job* job = nullptr;
    for (const datagen::Job& j : Set().Jobs())
        for (const datagen::DeclaredFile& f : j.files)
            if (f.path == path) job = &j;
    if (!job) {
        state.SkipWithError(("no job makes " + path).c_str());
        return;
    }
    for (auto _ : state) {
        datagen::JobOutput out(job->files);
        job->run(out);
        benchmark::DoNotOptimize(out.Files());
    }
}

void BM_WholeDataSetInMemory(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(datagen::DigestDataSet(Set(), 0, errors));
    }
}
BENCHMARK(BM_WholeDataSetInMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BackgroundAtlas(benchmark::State& state) {
    RunJobOf(state, "Data\\BG\\BG09.jpg");
}
BENCHMARK(BM_BackgroundAtlas)->Unit(benchmark::kMillisecond);

void BM_MusicPiece(benchmark::State& state) {
    RunJobOf(state, "Data\\Music\\Stage5.wav");
}
BENCHMARK(BM_MusicPiece)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
