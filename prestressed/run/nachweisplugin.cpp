#include "prestressed/run/nachweisplugin.h"

int Get_Nachweisgruppe(int n)
{
    if (n >= 1 && n <= 3) return 1;
    switch (n) {
        case 301: case 331: case 332: case 333: return 331;
        case 311: case 351: case 352: case 353: case 355: return 351;
        case 316: return 316;
        case 317: case 341: case 380: return n;
        case 321: case 322: case 323: case 324: return 321;
        case 336: case 337: case 338: return 336;
        case 342: case 343: return 342;
        case 350: case 360: case 362: return 350;
        case 361: return 361;
        case 364: return 364;
        case 371: case 372: case 373: return 371;
        default: return 0;
    }
}

int Get_Nachweisplugin_Slot(int gruppe)
{
    switch (gruppe) {
        case 331: return 1;
        case 336: return 2;
        case 341: return 3;
        case 342: return 4;
        case 350: return 5;
        case 351: return 6;
        case 361: return 7;
        case 364: return 8;
        case 371: return 9;
        case 380: return 10;
        case 316: return 11;
        case 317: return 12;
        case 321: return 13;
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
