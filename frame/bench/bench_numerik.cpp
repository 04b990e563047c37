// The tolerance sorts run a merge sort where a quick sort would be
// undefined on a comparator that is not a strict weak ordering: measure it.
#include "frame/numerik.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<double> Zufallswerte(int n)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> dist(-100.0, 100.0);
    std::vector<double> v(static_cast<size_t>(n));
    for (double& x : v) {
        x = dist(rng);
    }
    return v;
}

void BM_Sort_Doubles(benchmark::State& state)
{
    const std::vector<double> input = Zufallswerte(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<double> v = input;
        Sort_Doubles(static_cast<int>(v.size()), v.data(), 1);
        benchmark::DoNotOptimize(v.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Sort_Doubles)->Range(64, 1 << 16)->Complexity();

void BM_Sort_Index(benchmark::State& state)
{
    const std::vector<double> input = Zufallswerte(static_cast<int>(state.range(0)));
    std::vector<int> index(input.size());
    for (auto _ : state) {
        Sort_Index_Ascending(input.data(), index.data(), static_cast<int>(input.size()));
        benchmark::DoNotOptimize(index.data());
    }
}
BENCHMARK(BM_Sort_Index)->Range(64, 1 << 16);

double Wallis(double x, void*) { return (x * x - 2.0) * x - 5.0; }

void BM_Find_Root_Brent(benchmark::State& state)
{
    for (auto _ : state) {
        int status = 0;
        benchmark::DoNotOptimize(Find_Root_Brent(2.0, 3.0, Wallis, 100, 1e-12, 1e-14, nullptr, &status));
    }
}
BENCHMARK(BM_Find_Root_Brent);

}  // namespace
