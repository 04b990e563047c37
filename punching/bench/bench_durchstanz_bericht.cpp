// Cost of the punching documents: the DIN 1045-1 document of the punching
// program's default case (interior column 45 x 45 cm, d = 22 cm, C25/30,
// V_Ed = 905.34 kN: four stirrup rows) with its drawing, whose perimeters
// are drawn with the pieces their shape needs (once 1 mm pieces, some 28000
// line commands), written into a temporary file; the DIN 1045 (7.88)
// document of the same column; and the drawing alone for columns of 0.45 m
// to 7.2 m at one scale, whose cost must not grow with the perimeters'
// length.  Goal: the DIN 1045-1 document with the drawing under 10 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "slabtools/meldungslisten.h"
#include "kit/symbolliste.h"
#include "kit/werkstoffauswahl.h"
#include "punching/durchstanz_bericht.h"
#include "punching/durchstanz_zeichnung.h"

namespace {

struct Fall {
  DurchstanzGeometrie g{};
  DurchstanzLasten l{};
  DurchstanzParameter p{};
  std::unique_ptr<DurchstanzErgebnis> e = std::make_unique<DurchstanzErgebnis>();
  explicit Fall(Bemessungsnorm norm) {
    Init_Durchstanz_Geometrie(&g);
    Init_Durchstanz_Lasten(&l);
    Init_Durchstanz_Parameter(&p);
    p.norm = Norm_Zahl(norm);
    Set_Betonkennwerte(&g.beton, 3, 0, NORMALBETON_DICHTE);
    Set_Stahlkennwerte_BSt500(&g.stahl, 0);
    Set_Beton_DIN1045(&g.beton_788, 1);
    Set_Betonstahl_DIN1045(&g.stahl_788, 2);
    (void)Calc_Durchstanznachweis(&g, &l, &p, e.get(), nullptr);
  }
};

void Dokument_DIN1045_1(benchmark::State& state) {
  Fall fall(Bemessungsnorm::DIN1045_1);
  FILE* f = std::tmpfile();
  for (auto _ : state) {
    std::rewind(f);
    Clear_Symbolliste();
    Clear_Literaturliste();
    benchmark::DoNotOptimize(Print_Durchstanznachweis_DIN1045_1(f, 1.0, &fall.g, &fall.l, &fall.p, fall.e->e1045_1));
  }
  std::fclose(f);
}
BENCHMARK(Dokument_DIN1045_1)->Unit(benchmark::kMillisecond);

void Dokument_DIN1045(benchmark::State& state) {
  Fall fall(Bemessungsnorm::DIN1045_88);
  FILE* f = std::tmpfile();
  for (auto _ : state) {
    std::rewind(f);
    Clear_Symbolliste();
    Clear_Literaturliste();
    benchmark::DoNotOptimize(Print_Durchstanznachweis_DIN1045(f, 1.0, &fall.g, &fall.l, &fall.p, fall.e->e788));
  }
  std::fclose(f);
}
BENCHMARK(Dokument_DIN1045)->Unit(benchmark::kMicrosecond);

// The drawing of the sections at 0.5 cm per metre for a square column of
// range(0) cm: the perimeters grow with the column, their pieces do not.
void Nachweisschnitte(benchmark::State& state) {
  Fall fall(Bemessungsnorm::DIN1045_1);
  fall.g.b_x[0] = fall.g.b_y[0] = 0.01 * static_cast<double>(state.range(0));
  (void)Calc_Durchstanznachweis(&fall.g, &fall.l, &fall.p, fall.e.get(), nullptr);
  Set_Durchstanz_Zeichenmassstab(0.5);
  FILE* f = std::tmpfile();
  for (auto _ : state) {
    std::rewind(f);
    Draw_Durchstanz_Nachweisschnitte(f, &fall.g, &fall.p, fall.e->e1045_1, 0);
  }
  Set_Durchstanz_Zeichenmassstab(0.0);
  std::fclose(f);
}
BENCHMARK(Nachweisschnitte)->Arg(45)->Arg(180)->Arg(720)->Unit(benchmark::kMicrosecond);

}  // namespace
