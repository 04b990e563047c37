// The actions editor rebuilds its tree from the model after every edit:
// one rename (clear, build, show the item) on a bridge's loading of 5
// actions, 16 folders and 140 load cases.  Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include "frame/orvi.h"
#include "loads/bench/brueckenmodell.h"
#include "loads/einwirkungseditor.h"
#include "loads/lastmodell.h"

namespace {

void BM_Einwirkungsbaum_Neuaufbau(benchmark::State& state)
{
    Orvi_Test_Reset_();
    Brueckenmodell();
    for (EinwirkungSatz* e = Get_Einwirkungsmodell().ersteEinwirkung; e; e = e->naechste) e->baumzustand = 2;
    Build_Einwirkungsbaum(1);
    LastfallSatz* l = Get_Einwirkungsmodell().letzterLastfall;
    int n = 0;
    for (auto _ : state) {
        Set_Lastobjekt_Name(l->name, (n++ & 1) ? "Lastfall a" : "Lastfall b", LASTFALL_NAME);
        Clear_Einwirkungsbaum(1);
        Build_Einwirkungsbaum(0);
        if (!l->baumelement) state.SkipWithError("no item");
        showTreeViewElement_(Get_Einwirkungsbaum(), l->baumelement, 1);
    }
    Clear_Einwirkungsbaum(0);
    Free_Einwirkungsmodell();
}
BENCHMARK(BM_Einwirkungsbaum_Neuaufbau)->Unit(benchmark::kMillisecond);

}  // namespace
