// Cost of the load introduction: one design of the defaults (goal: below 5
// microseconds) and the document part with both drawings into memory
// (goal: below 1 millisecond; the plot file is not opened here).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "special/lasteinleitung.h"
#include "special/lasteinleitung_bemessung.h"
#include "special/lasteinleitung_bericht.h"
#include "special/lasteinleitung_gewaehlt.h"
#include "special/lasteinleitung_zeichnung.h"

namespace {

bool Vorgabe(BauteilLasteinleitung* b)
{
  if (Init_Lasteinleitung(b) != 0 || Check_Lasteinleitung_Daten(b) != 0) return false;
  b->variante = LASTEINLEITUNG_VARIANTE_2;
  GewaehlteBewehrungSonderbauteil& g = b->gewaehlt;
  g.printChosen = g.appendDrawing = 1;
  g.rows[REIHE_A_SV] = {10, 6};
  g.rows[REIHE_A_SH] = {12, 6};
  g.rows[REIHE_A_SP] = {7, 5};
  g.rows[REIHE_A_SU] = {4, 3};
  return true;
}

void BM_Lasteinleitung_Bemessung(benchmark::State& state)
{
  BauteilLasteinleitung b{};
  if (!Vorgabe(&b)) {
    state.SkipWithError("defaults");
    return;
  }
  int r = 0;
  for (auto _ : state) {
    r = Calc_Bemessung_Lasteinleitung(&b, nullptr);
    benchmark::DoNotOptimize(r);
  }
  if (r != 0 || !(b.ergebnis.A_su > 0.0)) state.SkipWithError("design failed");
  Free_Lasteinleitung(&b);
}
BENCHMARK(BM_Lasteinleitung_Bemessung)->Unit(benchmark::kMicrosecond);

void BM_Lasteinleitung_Dokument(benchmark::State& state)
{
  BauteilLasteinleitung b{};
  if (!Vorgabe(&b) || Calc_Bemessung_Lasteinleitung(&b, nullptr) != 0) {
    state.SkipWithError("defaults");
    return;
  }
  static char puffer[1 << 20];
  for (auto _ : state) {
    FILE* f = fmemopen(puffer, sizeof puffer, "w");
    Write_Berichtsrumpf_Lasteinleitung(f, &b);
    Print_Gewaehlte_Bewehrung_Lasteinleitung(f, &b);
    Draw_Bewehrung_Lasteinleitung(f, &b);
    std::fclose(f);
  }
  Free_Lasteinleitung(&b);
}
BENCHMARK(BM_Lasteinleitung_Dokument)->Unit(benchmark::kMicrosecond);

}  // namespace
