// The current roots of the definitions model and the settings the host
// program gives the model at its start.
//
// The host keeps one action root and one verification root current (the
// prestressed program keeps two pairs and makes one pair current before it
// calls the model); the exchange with the editors, the project-file
// wrappers and the check engine work on the current pair.
//
// Ownership: the roots belong to the host.  The setters only store the
// pointer and return the previous one (not freed); the exchange replaces a
// root it rebuilt and frees the old one itself (definitionen/austausch.h).
#pragma once

#include <cstdint>

struct DefEinwirkungsliste;
struct DefNachweisliste;
struct DefNachweis;

DefEinwirkungsliste* Get_Aktuelle_Einwirkungsliste();
DefEinwirkungsliste* Set_Aktuelle_Einwirkungsliste(DefEinwirkungsliste* liste);
DefNachweisliste* Get_Aktuelle_Nachweisliste();
DefNachweisliste* Set_Aktuelle_Nachweisliste(DefNachweisliste* liste);

// Which editing run failed (the host notification's code).
enum DefBenachrichtigung : int {
    DEF_FEHLER_EINWIRKUNGEN = 1,
    DEF_FEHLER_NACHWEISE = 2,
    DEF_FEHLER_SYNCHRONISATION = 3,
};

// Bits of the settings flags.
inline constexpr int32_t DEF_EINST_SCHNEE = 0x4;        // snow flag without root parameter data
inline constexpr int32_t DEF_EINST_DETAILPUNKTE = 0x8;  // offer the detail-point button

// Bit of the actions-editor mode word: the second numbering setting applies.
inline constexpr int32_t DEF_MODUS_ZWEITE_NUMMERIERUNG = 0x20;

inline constexpr int DEF_CODELISTE_MAX = 16;
inline constexpr int DEF_DATEINAME_MAX = 260;

using Def_Benachrichtigung_Fn = void (*)(int code);
using Def_Detailpunkt_Fn = int (*)(int x);
// Non-zero: the new verification numbers its load collectives from 0
// (otherwise from 1000000).
using Def_Nummerierung_Fn = int (*)(const DefNachweis* nachweis);
// The host's callback handed to the verifications editor with its run
// record: non-zero when verifications of the check type with that internal
// number may be shown and created.
using Def_Nachweiseditor_Fn = int (*)(int typNummer);

struct DefEinstellungen {
    int32_t einwirkungsModus = 0;     // actions-editor mode word
    int32_t nummerierung[2] = {0, 0}; // numbering settings ([1] with DEF_MODUS_ZWEITE_NUMMERIERUNG)
    int32_t flags = 0;                // DEF_EINST_*
    char katalog[DEF_DATEINAME_MAX] = "";  // check-type catalogue of the verifications editor
    int32_t nachweisModus = 0;        // verifications-editor mode word
    Def_Nachweiseditor_Fn nachweisCallback = nullptr;
    // Code lists handed to the actions editor: load-case kinds and folder kinds.
    int32_t lastfallarten[DEF_CODELISTE_MAX] = {1, 999, 2};
    int32_t lastfallartenAnzahl = 3;
    int32_t ordnerarten[DEF_CODELISTE_MAX] = {0, 999, 1, 2};
    int32_t ordnerartenAnzahl = 4;
    // Type codes of imported actions, folders and load cases.
    int32_t importTypEinwirkung = 0;
    int32_t importTypOrdner = 0;
    int32_t importTypLastfall = 0;
    int32_t importPruefung = 0;  // flags of Check_Einwirkungsliste after an import
    // Version of "EINWIRK-2003" the exchange writes: 3 (prestressed program)
    // or 4 (footing program: one more action value, flags2 bit 16).
    int32_t einwirkVersion = 3;
    Def_Benachrichtigung_Fn benachrichtigung = nullptr;
    Def_Detailpunkt_Fn detailpunkt = nullptr;
    Def_Nummerierung_Fn lastkollektivNummerierung = nullptr;
};

// The settings of the program run (defaults as above until the host sets
// its own).
DefEinstellungen& Get_Def_Einstellungen();
// The settings of the prestressed program: actions-editor mode 8, numbering
// 5, flags 1, catalogue "NACH0035.DEF", verifications-editor mode 128.
DefEinstellungen Get_Def_Einstellungen_Spann();
// Calls the host notification when one is installed.
void Notify_Def_Fehler(int code);
