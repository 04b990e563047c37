#include "prestressed/run/nachweisplugin.h"

#include "prestressed/model/nachweisnummern.h"

int Get_Nachweisgruppe(int n)
{
    if (n >= 1 && n <= 3) return 1;
    using N = Nachweisnummer;
    switch (static_cast<N>(n)) {
        case N::BIEGUNG_4227: case N::BIEGUNG_STAENDIG: case N::BIEGUNG_AUSSERGEWOEHNLICH: case N::BIEGUNG_ERDBEBEN:
            return Get_Nummer(N::BIEGUNG_STAENDIG);
        case N::MINDESTBEWEHRUNG_4227: case N::RISSBREITE_A: case N::RISSBREITE_B: case N::RISSBREITE_C:
        case N::RISSBREITE_E:
            return Get_Nummer(N::RISSBREITE_A);
        case N::HAUPTZUG_GEBRAUCH_4227: return Get_Nummer(N::HAUPTZUG_GEBRAUCH_4227);
        case N::SCHUB_BRUCH_4227: case N::ROBUSTHEIT: case N::HAUPTZUG: return n;
        case N::SPANNUNGEN_4227_1: case N::SPANNUNGEN_4227_2: case N::SPANNUNGEN_4227_3: case N::SPANNUNGEN_4227_4:
            return Get_Nummer(N::SPANNUNGEN_4227_1);
        case N::QUERKRAFT_TORSION_STAENDIG: case N::QUERKRAFT_TORSION_AUSSERGEWOEHNLICH: case N::QUERKRAFT_TORSION_ERDBEBEN:
            return Get_Nummer(N::QUERKRAFT_TORSION_STAENDIG);
        case N::ERMUEDUNG_STUFE1: case N::ERMUEDUNG_STUFE2: return Get_Nummer(N::ERMUEDUNG_STUFE1);
        case N::RANDSPANNUNGEN: case N::BETONSPANNUNGEN_BAUZUSTAND: case N::SPANNUNGEN_QUASI_STAENDIG:
            return Get_Nummer(N::RANDSPANNUNGEN);
        case N::SPANNUNGEN_NICHT_HAEUFIG: return Get_Nummer(N::SPANNUNGEN_NICHT_HAEUFIG);
        case N::SPANNSTAHLSPANNUNGEN: return Get_Nummer(N::SPANNSTAHLSPANNUNGEN);
        case N::DEKOMPRESSION_A: case N::DEKOMPRESSION_B: case N::DEKOMPRESSION_C: return Get_Nummer(N::DEKOMPRESSION_A);
        default: return 0;
    }
}

int Get_Nachweisplugin_Slot(int gruppe)
{
    using N = Nachweisnummer;
    switch (static_cast<N>(gruppe)) {
        case N::BIEGUNG_STAENDIG: return 1;
        case N::QUERKRAFT_TORSION_STAENDIG: return 2;
        case N::ROBUSTHEIT: return 3;
        case N::ERMUEDUNG_STUFE1: return 4;
        case N::RANDSPANNUNGEN: return 5;
        case N::RISSBREITE_A: return 6;
        case N::SPANNUNGEN_NICHT_HAEUFIG: return 7;
        case N::SPANNSTAHLSPANNUNGEN: return 8;
        case N::DEKOMPRESSION_A: return 9;
        case N::HAUPTZUG: return 10;
        case N::HAUPTZUG_GEBRAUCH_4227: return 11;
        case N::SCHUB_BRUCH_4227: return 12;
        case N::SPANNUNGEN_4227_1: return 13;
        default: return 0;
    }
}

namespace {

const NachweisPlugin* ersatz_plugins[NACHWEISPLUGIN_SLOTS] = {};
const Nachweismodul_Haken* ersatz_haken = nullptr;

}  // namespace

const NachweisPlugin* Get_Nachweisplugin_Lauf(int slot)
{
    if (slot >= 0 && slot < NACHWEISPLUGIN_SLOTS && ersatz_plugins[slot]) return ersatz_plugins[slot];
    return Get_Nachweisplugin(slot);
}

const Nachweismodul_Haken& Get_Nachweismodul_Haken_Lauf()
{
    return ersatz_haken ? *ersatz_haken : Get_Nachweismodul_Haken();
}

const NachweisPlugin* Set_Nachweisplugin_Ersatz(int slot, const NachweisPlugin* plugin)
{
    if (slot < 0 || slot >= NACHWEISPLUGIN_SLOTS) return nullptr;
    const NachweisPlugin* vorher = ersatz_plugins[slot];
    ersatz_plugins[slot] = plugin;
    return vorher;
}

const Nachweismodul_Haken* Set_Nachweismodul_Haken_Ersatz(const Nachweismodul_Haken* haken)
{
    const Nachweismodul_Haken* vorher = ersatz_haken;
    ersatz_haken = haken;
    return vorher;
}
