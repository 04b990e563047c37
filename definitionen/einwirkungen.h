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
#include <cstdio>
#include <memory>
#include <unordered_map>

struct DefEinwirkung;
struct DefLastfallordner;

struct DefEinwirkungsliste {
    PtrArray* einwirkungen;  // DefEinwirkung*, owned
    DefEinwirkung* reserve;  // spare action, owned; empty after create and read
};

inline constexpr int EINWIRKUNG_FLAG_ORDNER = 1;         // flags2 bit 0: folder section
inline constexpr int EINWIRKUNG_FLAG_IMPERFEKTION = 2;   // flags2 bit 1: imperfection container
inline constexpr int EINWIRKUNG_FLAG_FUND = 0x10000;     // flags2 bit 16 (footing program's exchange)

// art of an action: its type code 1 (permanent) or any other code.
inline constexpr int32_t EINWIRKUNG_ART_STAENDIG = 0;
inline constexpr int32_t EINWIRKUNG_ART_SONSTIGE = 1;

struct DefEinwirkung {
    DefKopf kopf;  // EINWIRKUNG_ART_STAENDIG or EINWIRKUNG_ART_SONSTIGE
    int32_t flags2;
    int32_t typcode;    // code of the action-type catalogue of the actions editor
    int32_t kategorie;  // 1-based
    PtrArray* lastfaelle;  // DefLastfall*, owned
    const DefTyphandler* handler;
    void* daten;
    PtrArray* lastfallordner;  // DefLastfallordner*, owned
};

inline constexpr int32_t ORDNER_ART_AUFTEILEN = 0;  // its load cases keep their own kinds
inline constexpr int32_t ORDNER_ART_ADDITIV = 1;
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

// art of a load case: its own superposition kind.
inline constexpr int32_t LASTFALL_ART_KEINE = 0;
inline constexpr int32_t LASTFALL_ART_ADDITIV = 1;
inline constexpr int32_t LASTFALL_ART_ALTERNATIV_ERSTE = 30;  // member of alternative group 1
inline constexpr int32_t LASTFALL_ALTERNATIVGRUPPEN = 26;     // groups 1..26: art 30..55

// A member of an alternative group (art 30..55), its group 1..26, and the
// art of a member of group g.
constexpr bool Is_Lastfall_Alternativ(int32_t art)
{
    return art >= LASTFALL_ART_ALTERNATIV_ERSTE && art < LASTFALL_ART_ALTERNATIV_ERSTE + LASTFALL_ALTERNATIVGRUPPEN;
}
constexpr int32_t Get_Lastfall_Alternativgruppe(int32_t art) { return art - LASTFALL_ART_ALTERNATIV_ERSTE + 1; }
constexpr int32_t Make_Lastfall_Alternativ_Art(int32_t gruppe) { return LASTFALL_ART_ALTERNATIV_ERSTE + gruppe - 1; }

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

// ---- bounds of the project-file reader ---------------------------------------
// Counts above these are refused as a damaged file (a sheet enters far
// fewer); negative counts as well.
inline constexpr int DEF_MAX_EINWIRKUNGEN = 10000;
inline constexpr int DEF_MAX_ORDNER = 10000;       // per action
inline constexpr int DEF_MAX_LASTFAELLE = 50000;   // per action
inline constexpr int DEF_MAX_ZUSAETZE = 1000;      // per load case

// ---- creation and freeing (none on failure; new objects own empty lists) ----

DefEinwirkungsliste* Create_Einwirkungsliste();
// flags2 = folder section; handler from Get_Einwirkung_Typhandler(typ); when
// no data is given and the handler has create, data = create(action).
DefEinwirkung* Create_Einwirkung(int32_t art, int32_t typcode, int32_t kategorie, int32_t id, int32_t nummer,
                                 const char* name, int typ, void* daten);
DefLastfallordner* Create_Lastfallordner(int32_t art, DefEinwirkung* einwirkung, int32_t gruppenwert, int32_t id,
                                         int32_t nummer, const char* name, int typ, void* daten,
                                         DefLastfallordner* eltern);
DefLastfall* Create_Lastfall(int32_t art, int32_t id, int32_t nummer, const char* name, int typ, void* daten,
                             DefEinwirkung* einwirkung, DefLastfallordner* ordner);
// The data is stored unchanged (none allowed).
DefZusatz* Create_Lastfall_Zusatz(int typ, void* daten, DefLastfall* besitzer);

// Free with every owned child (null-safe).
void Free_Einwirkungsliste(DefEinwirkungsliste* liste);
void Free_Einwirkung(DefEinwirkung* e);
void Free_Lastfallordner(DefLastfallordner* o);
void Free_Lastfall(DefLastfall* lf);
void Free_Lastfall_Zusatz(DefZusatz* z);

struct Einwirkungsliste_Loeschen {
    void operator()(DefEinwirkungsliste* l) const { Free_Einwirkungsliste(l); }
};
struct Einwirkung_Loeschen {
    void operator()(DefEinwirkung* e) const { Free_Einwirkung(e); }
};
using EinwirkungslistePtr = std::unique_ptr<DefEinwirkungsliste, Einwirkungsliste_Loeschen>;
using EinwirkungPtr = std::unique_ptr<DefEinwirkung, Einwirkung_Loeschen>;

// ---- lists (null-safe; an index out of range gives none) ---------------------
// Insert_, Move_ and Find_Lastfall_Index are list operations for the
// model's users; no program here calls them.

int Get_Einwirkung_Anzahl(const DefEinwirkungsliste* liste);
DefEinwirkung* Get_Einwirkung(const DefEinwirkungsliste* liste, int i);
DefEinwirkung* Take_Einwirkung(DefEinwirkungsliste* liste, int i);
[[nodiscard]] int Add_Einwirkung(DefEinwirkungsliste* liste, DefEinwirkung* e);
[[nodiscard]] int Insert_Einwirkung(DefEinwirkungsliste* liste, int position, DefEinwirkung* e);
[[nodiscard]] int Move_Einwirkung(DefEinwirkungsliste* liste, int a, int b);

int Get_Lastfallordner_Anzahl(const DefEinwirkung* e);
DefLastfallordner* Get_Lastfallordner(const DefEinwirkung* e, int i);
DefLastfallordner* Take_Lastfallordner(DefEinwirkung* e, int i);
[[nodiscard]] int Add_Lastfallordner(DefEinwirkung* e, DefLastfallordner* o);

int Get_Lastfall_Anzahl(const DefEinwirkung* e);
DefLastfall* Get_Lastfall(const DefEinwirkung* e, int i);
DefLastfall* Take_Lastfall(DefEinwirkung* e, int i);
[[nodiscard]] int Add_Lastfall(DefEinwirkung* e, DefLastfall* lf);
[[nodiscard]] int Insert_Lastfall(DefEinwirkung* e, int position, DefLastfall* lf);
[[nodiscard]] int Move_Lastfall(DefEinwirkung* e, int a, int b);
int Find_Lastfall_Index(const DefEinwirkung* e, const DefLastfall* lf);

int Get_Lastfall_Zusatz_Anzahl(const DefLastfall* lf);
DefZusatz* Get_Lastfall_Zusatz(const DefLastfall* lf, int i);
DefZusatz* Take_Lastfall_Zusatz(DefLastfall* lf, int i);
[[nodiscard]] int Add_Lastfall_Zusatz(DefLastfall* lf, DefZusatz* z);

// ---- searches -------------------------------------------------------------------

DefEinwirkung* Find_Einwirkung_By_Id(const DefEinwirkungsliste* liste, int32_t id);
DefLastfall* Find_Lastfall_In_Einwirkung(const DefEinwirkung* e, int32_t nummer);
DefLastfall* Find_Lastfall_Id_In_Einwirkung(const DefEinwirkung* e, int32_t id);
// The folder of the action with that number (the first), none without.
DefLastfallordner* Find_Lastfallordner_By_Nummer(const DefEinwirkung* e, int32_t nummer);
// The same search under the name the model offers its users.
DefLastfallordner* Get_Lastfallordner_By_Nummer(const DefEinwirkung* e, int32_t nummer);
// Over all actions in list order, first match.
DefLastfall* Find_Lastfall_By_Nummer(const DefEinwirkungsliste* liste, int32_t nummer);
DefLastfall* Find_Lastfall_By_Id(const DefEinwirkungsliste* liste, int32_t id);
// The load cases of a list by id, for many look-ups in a list that stays as
// it is meanwhile: Find_Lastfall_By_Id on the index gives what the search
// above gives (the first load case with the id in the order of the actions
// and their load cases) at a constant cost.  It holds pointers into the
// list: valid while no action or load case of the list is added, removed,
// moved or renumbered; whoever changes the list builds it again (or clears
// it).  An empty index (no list) finds nothing.
struct Lastfallindex {
    const DefEinwirkungsliste* liste = nullptr;
    std::unordered_map<int32_t, DefLastfall*> nach_id;
};
void Build_Lastfallindex(Lastfallindex& index, const DefEinwirkungsliste* liste);
DefLastfall* Find_Lastfall_By_Id(const Lastfallindex& index, int32_t id);
int Count_Lastfaelle_Global(const DefEinwirkungsliste* liste);
// The i-th load case counting through the actions in order.
DefLastfall* Get_Lastfall_Global(const DefEinwirkungsliste* liste, int i);

// ---- walkers ----------------------------------------------------------------------
// The callback answers 0 to stop (returned at once), -1 to remove and free
// the element and go on with the next, anything else to go on.  The answer
// of the last call is returned (0 for an empty model).  For the model's
// users; no program here walks with them.

struct DefPosition {
    int einwirkung;  // index of the action
    int index;       // index in the action
};
using Einwirkung_Fn = int (*)(DefEinwirkung* e, int index, void* user);
using Lastfall_Fn = int (*)(DefLastfall* lf, const DefPosition* position, void* user);
using Lastfallordner_Fn = int (*)(DefLastfallordner* o, const DefPosition* position, void* user);

int ForEach_Einwirkung(DefEinwirkungsliste* liste, Einwirkung_Fn fn, void* user);
int ForEach_Lastfall(DefEinwirkungsliste* liste, Lastfall_Fn fn, void* user);
// A folder removed here leaves no dangling reference: its load cases and
// sub-folders move to its parent folder (none at the top).
int ForEach_Lastfallordner(DefEinwirkungsliste* liste, Lastfallordner_Fn fn, void* user);

// ---- superposition ----------------------------------------------------------------

inline constexpr int UEBERLAGERUNG_KEINE = 0;
inline constexpr int UEBERLAGERUNG_ADDITIV = 1;
inline constexpr int UEBERLAGERUNG_ORDNER_ALTERNATIV = 56;  // the whole folder acts as one alternative

// No load case: 1.  Without folder: the load case's art.  In a folder of art
// 0: 0; 1..29: 1; 30: 56; above 30 (and negative): 1.
int Get_Lastfall_Ueberlagerungsart(const DefLastfall* lf);

using Ueberlagerungs_Callback = int (*)(const DefLastfallordner* ordner, void* kontext);
// Installs the host callback (none allowed) and returns the previous one.
Ueberlagerungs_Callback Set_Ueberlagerungs_Callback(Ueberlagerungs_Callback fn);
// No folder: 1; with a callback its answer; else 30 for a folder of art 30, 1
// otherwise.
int Get_Ordner_Ueberlagerungsart(const DefLastfallordner* ordner, void* kontext);
// No load case: 1; with a callback and a folder: 56 when the callback
// answers 30 for the folder, else 1; otherwise Get_Lastfall_Ueberlagerungsart.
int Get_Lastfall_Ueberlagerungsart_Kontext(const DefLastfall* lf, void* kontext);

// ---- validity check (after every import) ------------------------------------------

inline constexpr int CHECK_OHNE_LASTFAELLE_ENTFERNEN = 1;  // actions with no load case go
inline constexpr int CHECK_OHNE_ZUSAETZE_ENTFERNEN = 2;    // load cases with no attachment go

// 1 when the attachment has type data, else -1.
int Check_Zusatz_Daten(const DefZusatz* z);
// Removes attachments missing or without data, sets the owner of the kept
// ones; the number kept (-1 for no load case).
int Check_Lastfall_Zusaetze(DefLastfall* lf, int flags);
// Per load case the check above; removes a load case with a negative result
// (or 0 with CHECK_OHNE_ZUSAETZE_ENTFERNEN), sets the action of the kept
// ones, sorts them by ascending id; the number kept (-1 for no action).
int Check_Einwirkung_Lastfaelle(DefEinwirkung* e, int flags);
// The same one level up for the actions (CHECK_OHNE_LASTFAELLE_ENTFERNEN).
int Check_Einwirkungsliste(DefEinwirkungsliste* liste, int flags);

// ---- project-file form --------------------------------------------------------------
// Writers: 1 done, 0 at the first failed print or child.  Readers: the new
// object, or none after freeing everything read (missing or refused
// numbers, counts outside their bounds, a damaged header, a folder number
// that names no folder read before, a failed handler read, no memory); the
// caller's model is never touched.

[[nodiscard]] int Write_Einwirkungsliste(FILE* stream, const DefEinwirkungsliste* liste);
[[nodiscard]] int Write_Einwirkung(FILE* stream, const DefEinwirkung* e);
[[nodiscard]] int Write_Lastfallordner(FILE* stream, const DefLastfallordner* o);
[[nodiscard]] int Write_Lastfall(FILE* stream, const DefLastfall* lf);
[[nodiscard]] int Write_Lastfall_Zusatz(FILE* stream, const DefZusatz* z);

DefEinwirkungsliste* Read_Einwirkungsliste(FILE* stream);
DefEinwirkung* Read_Einwirkung(FILE* stream);
// Read into the action (its folder section flag decides the folder lines).
DefLastfallordner* Read_Lastfallordner(FILE* stream, DefEinwirkung* e);
DefLastfall* Read_Lastfall(FILE* stream, DefEinwirkung* e);
DefZusatz* Read_Lastfall_Zusatz(FILE* stream, DefLastfall* lf);
