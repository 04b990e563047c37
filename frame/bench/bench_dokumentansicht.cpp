// Cost of showing the documents of the shipped example positions: the
// viewer reads each expected document (examples/*/erwartet/*.OLI), draws its
// graphic blocks as SVG and writes the HTML page beside it, as the programs
// do at the end of a run.  Goal: every example's page in under 10 ms of
// CPU, its cost growing with the pieces of its drawings.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/orvi.h"

namespace fs = std::filesystem;

namespace {

const fs::path kQuelle = DREVO_SOURCE_DIR;

void Ansicht(benchmark::State& state, const char* beispiel, const char* datei) {
  const fs::path dir = fs::temp_directory_path() / "drevo_bench_ansicht";
  fs::create_directories(dir);
  const fs::path doc = dir / datei;
  fs::copy_file(kQuelle / "examples" / beispiel / "erwartet" / datei, doc, fs::copy_options::overwrite_existing);
  setenv("EXEC", (kQuelle / "data").c_str(), 1);
  for (auto _ : state) {
    state.PauseTiming();
    Orvi_Test_Reset_();  // the transcript of the views grows otherwise
    state.ResumeTiming();
    benchmark::DoNotOptimize(Quick_OLI_View_("", doc.c_str()));
  }
  state.counters["KB"] = static_cast<double>(fs::file_size(doc.string() + ".html")) / 1024.0;
  fs::remove_all(dir);
}

BENCHMARK_CAPTURE(Ansicht, Balken, "position", "B1_01.OLI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ansicht, Traegerdurchbruch, "traegerdurchbruch", "B2_01.OLI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ansicht, Spannbeton, "spannbeton", "P1_01.OLI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ansicht, Spannbeton_DIN4227, "spannbeton_din4227", "P2_01.OLI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ansicht, Fundament, "fundament", "B3_01.OLI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ansicht, Durchstanzen, "durchstanzen", "P4_01.OLI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ansicht, Koecherfundament, "koecherfundament", "B6_01.OLI")->Unit(benchmark::kMillisecond);

}  // namespace
