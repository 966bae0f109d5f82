// Finding a usage's board key: every key event starts with it.
#include <benchmark/benchmark.h>

#include "tester/src/logic/models.h"

namespace lumacet {
namespace {

// Usages 0 to 255: the board's keys and the gaps between them.
void BM_BoardIdForHid(benchmark::State& state) {
  int code = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(boardIdForHid(code));
    code = (code + 1) & 0xFF;
  }
}
BENCHMARK(BM_BoardIdForHid);

}  // namespace
}  // namespace lumacet
