// Cost of filling a pointer list item by item, as the model builders do: the
// time per item should stay flat as the list grows.
#include "frame/ptr_array.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PtrArray_Anhaengen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    static int item;
    for (auto _ : state) {
        PtrArray a;
        (void)Init_PtrArray(&a, 0);
        for (int i = 0; i < n; ++i) {
            Insert_PtrArray_Item(&a, a.count, &item);
        }
        benchmark::DoNotOptimize(a.items);
        Clear_PtrArray(&a);
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PtrArray_Anhaengen)->Name("PtrArray/Anhaengen")->RangeMultiplier(8)->Range(64, 262144)
    ->Complexity(benchmark::oN);

}  // namespace
