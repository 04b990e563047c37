// Handler tables of the definitions model: each kind of object carries type
// data that the model does not interpret, created, read, written and freed
// through a table of functions.  The host program installs a provider that
// gives the tables of actions, folders, load cases and attachments by type
// code; without one the module's own tables answer.
//
// Every slot may be empty, and an empty slot means that nothing is done:
// create gives no data, read reads nothing and gives no data (no error),
// write writes nothing and succeeds, count gives 0, item none, art 0.  The
// Call_* helpers below implement exactly that; the model calls the slots
// only through them.
#pragma once

#include <cstdio>

struct DefTyphandler;

using Def_Create_Fn = void* (*)(void* objekt);
using Def_Destroy_Fn = void (*)(void* daten, const DefTyphandler* tabelle);
// None means a read error.
using Def_Read_Fn = void* (*)(FILE* stream, void* objekt, void* kontext);
// Non-zero on success.
using Def_Write_Fn = int (*)(FILE* stream, void* daten, const DefTyphandler* tabelle);
using Def_Forget_Fn = void (*)(void* gruppe, void* entfernt, const DefTyphandler* tabelle);
using Def_Count_Fn = int (*)(void* gruppe, const DefTyphandler* tabelle);
using Def_Item_Fn = void* (*)(void* gruppe, int i, const DefTyphandler* tabelle);
using Def_Art_Fn = int (*)(const DefTyphandler* tabelle);

struct DefTyphandler {
    int typ;  // 0 plain type data, 100 factor record / type-100 group data
    Def_Create_Fn create;
    Def_Destroy_Fn destroy;
    Def_Read_Fn read;
    Def_Write_Fn write;
    Def_Forget_Fn forget;  // groups only
    Def_Count_Fn count;    // groups only: generated load collectives
    Def_Item_Fn item;
    Def_Art_Fn art;
};

inline constexpr int DEF_TYP_LEER = 0;
inline constexpr int DEF_TYP_FAKTORSATZ = 100;

using Def_Typhandler_Getter = const DefTyphandler* (*)(int typ);

// Slots of the provider.
enum DefProviderSlot {
    DEF_SLOT_EINWIRKUNG = 0,
    DEF_SLOT_LASTFALLORDNER = 1,
    DEF_SLOT_LASTFALL = 2,
    DEF_SLOT_ZUSATZ = 3,
    DEF_PROVIDER_SLOTS = 8,  // slots 4 to 7 give no table
};

struct DefHandlerProvider {
    Def_Typhandler_Getter slot[DEF_PROVIDER_SLOTS];
};

// The installed provider (at program start the module's own).  Installing
// none restores the module's own; returns the previous one.  The provider
// is not copied: it must live while installed.
const DefHandlerProvider* Set_Def_Handlerprovider(const DefHandlerProvider* provider);
const DefHandlerProvider* Get_Def_Handlerprovider();  // for tests
const DefHandlerProvider* Get_Modul_Handlerprovider();  // for tests

// Slot 0..3 of the installed provider with the type code; the module's own
// getter of that slot when the slot is empty.
const DefTyphandler* Get_Einwirkung_Typhandler(int typ);
const DefTyphandler* Get_Lastfallordner_Typhandler(int typ);
const DefTyphandler* Get_Lastfall_Typhandler(int typ);
const DefTyphandler* Get_Zusatz_Typhandler(int typ);

// The module's own getters; they ignore the type code.  Actions, folders and
// load cases: type 0, the object itself as placeholder data, nothing read
// or written.  Attachments: the factor record (type 100).
const DefTyphandler* Get_Modul_Typhandler_Leer_A(int typ);  // load cases
const DefTyphandler* Get_Modul_Typhandler_Leer_B(int typ);  // folders
const DefTyphandler* Get_Modul_Typhandler_Leer_C(int typ);  // actions
const DefTyphandler* Get_Modul_Typhandler_Faktorsatz(int typ);

// ---- calling the slots (empty slot: nothing done) -------------------------

int Get_Typhandler_Typ(const DefTyphandler* h);  // 0 without table
void* Call_Typ_Create(const DefTyphandler* h, void* objekt);
void Call_Typ_Destroy(const DefTyphandler* h, void* daten);
// 1 with *daten set (none for an empty slot), 0 when the handler's read
// failed.
[[nodiscard]] int Call_Typ_Read(const DefTyphandler* h, FILE* stream, void* objekt, void* kontext, void** daten);
// 1 success (also for an empty slot), 0 when the handler's write failed.
[[nodiscard]] int Call_Typ_Write(const DefTyphandler* h, FILE* stream, void* daten);
void Call_Typ_Forget(const DefTyphandler* h, void* gruppe, void* entfernt);
int Call_Typ_Count(const DefTyphandler* h, void* gruppe);
void* Call_Typ_Item(const DefTyphandler* h, void* gruppe, int i);
int Call_Typ_Art(const DefTyphandler* h);
