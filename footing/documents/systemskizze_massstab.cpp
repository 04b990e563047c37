#include "footing/documents/systemskizze_massstab.h"

#include "footing/model/projektdaten.h"
#include "frame/meldungen.h"

const int Skizzenmassstaebe[SKIZZENMASSSTAEBE] = {25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400};
int Skizzenmassstab_Index = 0;
double Skizzenmassstab = 100.0 / 25.0;

namespace {

bool Zu_Klein(double A)
{
    const FundamentDaten& f = fundamentdaten;
    const Stuetzendaten& st = stuetzendaten;
    if (f.ly > A) return true;
    if (f.fundamentart == FUNDAMENT_STREIFEN) {
        if (A < 1.5 * f.ly || A < 1.5) return true;
        if (f.streifenvariante == STREIFEN_WANDENDE && A < st.wandlaenge + 2.0 * st.by) return true;
        if (f.streifenvariante == STREIFEN_WANDLUECKE && A < st.wandlaenge + 4.0 * st.by) return true;
        return false;
    }
    return A < f.lx || 2.0 * A < f.lx + f.dicke + koecherdaten.hoehe_oben;
}

}  // namespace

int Calc_Systemskizze_Massstab()
{
    for (int i = 0; i < SKIZZENMASSSTAEBE; ++i) {
        Skizzenmassstab_Index = i;
        Skizzenmassstab = 100.0 / Skizzenmassstaebe[i];
        if (!Zu_Klein(5.0 / Skizzenmassstab)) return 0;
    }
    Print_Meldung("Benötigter Maßstab für Systemdarstellung  zu klein!\n  -> Geometriedaten überprüfen und korrigieren.");
    return 1;
}
