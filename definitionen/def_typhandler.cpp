#include "definitionen/def_typhandler.h"

#include "definitionen/einwirkungen.h"
#include "kit/faktorsatz.h"

namespace {

// ---- placeholder tables of actions, folders and load cases ----------------

void* Platzhalter_Create(void* objekt) { return objekt; }
void Platzhalter_Destroy(void*, const DefTyphandler*) {}
void* Platzhalter_Read(FILE*, void* objekt, void*) { return objekt; }
int Platzhalter_Write(FILE* stream, void*, const DefTyphandler*) { return stream != nullptr; }

constexpr DefTyphandler LEER_LASTFALL = {DEF_TYP_LEER, Platzhalter_Create, Platzhalter_Destroy, Platzhalter_Read,
                                         Platzhalter_Write, nullptr, nullptr, nullptr, nullptr};
constexpr DefTyphandler LEER_ORDNER = {DEF_TYP_LEER, Platzhalter_Create, Platzhalter_Destroy, Platzhalter_Read,
                                       Platzhalter_Write, nullptr, nullptr, nullptr, nullptr};
constexpr DefTyphandler LEER_EINWIRKUNG = {DEF_TYP_LEER, Platzhalter_Create, Platzhalter_Destroy,
                                           Platzhalter_Read, Platzhalter_Write, nullptr, nullptr, nullptr,
                                           nullptr};

// ---- factor record of attachments -------------------------------------------

DefLastfall* Lastfall_von(void* zusatz) { return zusatz ? static_cast<DefZusatz*>(zusatz)->lastfall : nullptr; }
DefEinwirkung* Einwirkung_von(DefLastfall* lf) { return lf ? lf->einwirkung : nullptr; }

void* Faktorsatz_Create(void* zusatz)
{
    DefLastfall* lf = Lastfall_von(zusatz);
    return Create_Faktorsatz(static_cast<DefZusatz*>(zusatz), lf, Einwirkung_von(lf));
}

void Faktorsatz_Destroy(void* daten, const DefTyphandler*) { Free_Faktorsatz(static_cast<Faktorsatz*>(daten)); }

void* Faktorsatz_Read(FILE* stream, void* zusatz, void*)
{
    DefLastfall* lf = Lastfall_von(zusatz);
    return Read_Faktorsatz(stream, static_cast<DefZusatz*>(zusatz), lf, Einwirkung_von(lf));
}

int Faktorsatz_Write(FILE* stream, void* daten, const DefTyphandler*)
{
    // The kit's writer answers 0 when done.
    return stream && daten && Write_Faktorsatz(stream, static_cast<const Faktorsatz*>(daten)) == 0;
}

constexpr DefTyphandler FAKTORSATZ = {DEF_TYP_FAKTORSATZ, Faktorsatz_Create, Faktorsatz_Destroy, Faktorsatz_Read,
                                      Faktorsatz_Write, nullptr, nullptr, nullptr, nullptr};

const DefTyphandler* Keine_Tabelle(int) { return nullptr; }

constexpr DefHandlerProvider MODUL_PROVIDER = {{Get_Modul_Typhandler_Leer_C, Get_Modul_Typhandler_Leer_B,
                                                Get_Modul_Typhandler_Leer_A, Get_Modul_Typhandler_Faktorsatz,
                                                Keine_Tabelle, Keine_Tabelle, Keine_Tabelle, Keine_Tabelle}};

const DefHandlerProvider* installiert = &MODUL_PROVIDER;

const DefTyphandler* Aus_Slot(int slot, int typ)
{
    const Def_Typhandler_Getter getter = installiert ? installiert->slot[slot] : nullptr;
    return getter ? getter(typ) : MODUL_PROVIDER.slot[slot](typ);
}

} // namespace

const DefTyphandler* Get_Modul_Typhandler_Leer_A(int) { return &LEER_LASTFALL; }
const DefTyphandler* Get_Modul_Typhandler_Leer_B(int) { return &LEER_ORDNER; }
const DefTyphandler* Get_Modul_Typhandler_Leer_C(int) { return &LEER_EINWIRKUNG; }
const DefTyphandler* Get_Modul_Typhandler_Faktorsatz(int) { return &FAKTORSATZ; }

const DefHandlerProvider* Set_Def_Handlerprovider(const DefHandlerProvider* provider)
{
    const DefHandlerProvider* vorher = installiert;
    installiert = provider ? provider : &MODUL_PROVIDER;
    return vorher;
}

const DefHandlerProvider* Get_Def_Handlerprovider() { return installiert; }
const DefHandlerProvider* Get_Modul_Handlerprovider() { return &MODUL_PROVIDER; }

const DefTyphandler* Get_Einwirkung_Typhandler(int typ) { return Aus_Slot(DEF_SLOT_EINWIRKUNG, typ); }
const DefTyphandler* Get_Lastfallordner_Typhandler(int typ) { return Aus_Slot(DEF_SLOT_LASTFALLORDNER, typ); }
const DefTyphandler* Get_Lastfall_Typhandler(int typ) { return Aus_Slot(DEF_SLOT_LASTFALL, typ); }
const DefTyphandler* Get_Zusatz_Typhandler(int typ) { return Aus_Slot(DEF_SLOT_ZUSATZ, typ); }

int Get_Typhandler_Typ(const DefTyphandler* h) { return h ? h->typ : 0; }

void* Call_Typ_Create(const DefTyphandler* h, void* objekt) { return h && h->create ? h->create(objekt) : nullptr; }

void Call_Typ_Destroy(const DefTyphandler* h, void* daten)
{
    if (h && h->destroy && daten) h->destroy(daten, h);
}

int Call_Typ_Read(const DefTyphandler* h, FILE* stream, void* objekt, void* kontext, void** daten)
{
    if (daten) *daten = nullptr;
    if (!h || !h->read) return 1;
    void* d = h->read(stream, objekt, kontext);
    if (!d) return 0;
    if (daten) {
        *daten = d;
    } else {
        Call_Typ_Destroy(h, d);
    }
    return 1;
}

int Call_Typ_Write(const DefTyphandler* h, FILE* stream, void* daten)
{
    if (!h || !h->write) return 1;
    return h->write(stream, daten, h) != 0;
}

void Call_Typ_Forget(const DefTyphandler* h, void* gruppe, void* entfernt)
{
    if (h && h->forget) h->forget(gruppe, entfernt, h);
}

int Call_Typ_Count(const DefTyphandler* h, void* gruppe) { return h && h->count ? h->count(gruppe, h) : 0; }

void* Call_Typ_Item(const DefTyphandler* h, void* gruppe, int i) { return h && h->item ? h->item(gruppe, i, h) : nullptr; }

int Call_Typ_Art(const DefTyphandler* h) { return h && h->art ? h->art(h) : 0; }
