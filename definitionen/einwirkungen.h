// Actions side of the definitions model: the action list, each action with
// its load-case folders and load cases, and the attachments of a load case
// (which carry a factor record, kit/faktorsatz.h).
//
// Ownership: the root owns its actions, an action its folders and load
// cases, a load case its attachments and its optional sub-action; parent
// pointers (action of a folder or load case, folder of a load case, owner
// of an attachment) are not owned.  Type data is owned through the
// object's handler (destroy).
#pragma once

#include "definitionen/def_kopf.h"
#include "definitionen/def_typhandler.h"

#include <cstdint>

struct DefEinwirkung;
struct DefLastfallordner;

struct DefEinwirkungsliste {
    PtrArray* einwirkungen;  // DefEinwirkung*, owned
    DefEinwirkung* reserve;  // spare action, owned; empty after create and read
};

inline constexpr int EINWIRKUNG_FLAG_ORDNER = 1;         // flags2 bit 0: folder section
inline constexpr int EINWIRKUNG_FLAG_IMPERFEKTION = 2;   // flags2 bit 1: imperfection container
inline constexpr int EINWIRKUNG_FLAG_FUND = 0x10000;     // flags2 bit 16 (footing program's exchange)

struct DefEinwirkung {
    DefKopf kopf;  // art 0 (type code 1) or 1 (any other code)
    int32_t flags2;
    int32_t typcode;    // code of the action-type catalogue of the actions editor
    int32_t kategorie;  // 1-based
    PtrArray* lastfaelle;  // DefLastfall*, owned
    const DefTyphandler* handler;
    void* daten;
    PtrArray* lastfallordner;  // DefLastfallordner*, owned
};

inline constexpr int32_t ORDNER_ART_ALTERNATIV = 30;
inline constexpr int32_t ORDNER_ART_ZWEITE = 1000;

struct DefLastfallordner {
    DefKopf kopf;  // art 30 alternative, 1000 second kind, else ordinary
    int32_t gruppenwert;
    DefEinwirkung* einwirkung;    // not owned
    DefLastfallordner* eltern;    // folder of the same action or none; not owned
    const DefTyphandler* handler;
    void* daten;
};

struct DefLastfall {
    DefKopf kopf;  // art: 0 none, 1 additive, 30..55 alternative group 1..26
    DefEinwirkung* einwirkung;  // not owned
    DefLastfallordner* ordner;  // folder of the same action or none; not owned
    DefEinwirkung* unter;       // optional sub-action, owned
    PtrArray* zusaetze;         // DefZusatz*, owned
    const DefTyphandler* handler;
    void* daten;
};

struct DefZusatz {
    DefLastfall* lastfall;  // owner, not owned
    const DefTyphandler* handler;  // normally the factor-record table
    void* daten;                   // a Faktorsatz
};
