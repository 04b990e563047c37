// The check-plug-in table and the checks' hooks while the checks are not
// in the program: fourteen records with their result counts and no
// callbacks (every verification takes the in-memory path), and hooks that
// leave the values alone and print nothing.  The checks replace this file
// with their own table.
#include "prestressed/run/nachweisplugin.h"

namespace {

// Result counts of the groups in slot order.
const NachweisPlugin tabelle[NACHWEISPLUGIN_SLOTS] = {
    {1}, {7}, {7}, {7}, {15}, {6}, {19}, {8}, {5}, {2}, {2}, {4}, {10}, {5},
};

int Prepare_Nachweispunkt_Vorlaeufig(int, int, double*) { return 1; }
int Accept_Plugin_Punkt_Vorlaeufig(int, int, double*) { return 1; }
// The calculated load cases keep the copy of their source values.
int Calc_Lastfallergebnisse_Punkt_Vorlaeufig(int, const Rechenlastfall*, double*, int, int, int) { return 1; }
int Filter_Nachweisobjekt_Vorlaeufig(const DefLastfallordner*, const Werteliste*) { return 1; }
int Report_Nachweisgrenze_Vorlaeufig(int, float, int32_t, int, const char*, int) { return 0; }

const Nachweismodul_Haken haken = [] {
    Nachweismodul_Haken h;
    h.prepare_nachweispunkt = Prepare_Nachweispunkt_Vorlaeufig;
    h.accept_punkt = Accept_Plugin_Punkt_Vorlaeufig;
    h.calc_lastfallergebnisse_punkt = Calc_Lastfallergebnisse_Punkt_Vorlaeufig;
    h.filter_nachweisobjekt = Filter_Nachweisobjekt_Vorlaeufig;
    h.report_nachweisgrenze = Report_Nachweisgrenze_Vorlaeufig;
    return h;
}();

}  // namespace

const NachweisPlugin* Get_Nachweisplugin(int slot)
{
    return slot >= 0 && slot < NACHWEISPLUGIN_SLOTS ? &tabelle[slot] : nullptr;
}

const Nachweismodul_Haken& Get_Nachweismodul_Haken() { return haken; }
