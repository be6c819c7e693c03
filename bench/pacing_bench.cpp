// The frame pacer on this machine: a frame's wall time against the CPU time its wait burns (the
// spun stretch before each deadline), and the stretch it settled on.
#include <benchmark/benchmark.h>

#include "platform/Sys.h"
#include "platform/detail/Core.h"

namespace {

void BM_pacer_frame(benchmark::State& state) {
    plat::pacing_reset();
    for (int i = 0; i < 180; ++i) Sys_Wait_vsync(1);  // the stretch learns the sleeps first
    for (auto _ : state) Sys_Wait_vsync(1);
    state.counters["spin_us"] = static_cast<double>(plat::pacing_spin_us());
}
BENCHMARK(BM_pacer_frame)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

}  // namespace
