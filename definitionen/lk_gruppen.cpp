#include "definitionen/lk_gruppen.h"

#include "frame/meldungen.h"
#include "frame/texte.h"
#include "frame/zahlen_lesen.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cstring>

namespace {

bool Druck(int r) { return r >= 0; }

// A factor of the files: finite, within single precision, kept as the
// single-precision number the file means.
bool Lies_Faktor(FILE* stream, float* f)
{
    double wert = 0;
    if (!Lies_Gleitzahl(stream, &wert, FLT_MAX)) return false;
    *f = static_cast<float>(wert);
    return true;
}

}  // namespace

// ---- collections -------------------------------------------------------------------------

LKGruppe_Ergebnis* Create_LKGruppe_Ergebnis(int kapazitaet)
{
    auto* e = static_cast<LKGruppe_Ergebnis*>(std::calloc(1, sizeof(LKGruppe_Ergebnis)));
    if (!e) return nullptr;
    e->lastkollektive = New_PtrArray(std::clamp(kapazitaet, 0, LKGRUPPE_MAX_LASTKOLLEKTIVE));
    if (!e->lastkollektive) {
        std::free(e);
        return nullptr;
    }
    return e;
}

int Get_LKGruppe_Ergebnis_Anzahl(const LKGruppe_Ergebnis* e)
{
    return e && e->lastkollektive ? Get_PtrArray_Count(e->lastkollektive) : 0;
}

DefLastkollektiv* Get_LKGruppe_Ergebnis_Element(const LKGruppe_Ergebnis* e, int i)
{
    return e && e->lastkollektive ? static_cast<DefLastkollektiv*>(Get_PtrArray_Item(e->lastkollektive, i)) : nullptr;
}

void Free_LKGruppe_Ergebnis(LKGruppe_Ergebnis* e)
{
    if (!e) return;
    for (int i = Get_LKGruppe_Ergebnis_Anzahl(e) - 1; i >= 0; --i)
        Free_Lastkollektiv(static_cast<DefLastkollektiv*>(Remove_PtrArray_Item(e->lastkollektive, i)));
    if (e->lastkollektive) Delete_PtrArray(e->lastkollektive);
    std::free(e);
}

namespace {

void Vergiss_In_Ergebnis(LKGruppe_Ergebnis* e, const void* entfernt)
{
    for (int i = 0; i < Get_LKGruppe_Ergebnis_Anzahl(e); ++i)
        Remove_Lastkollektiv_Referenzen(Get_LKGruppe_Ergebnis_Element(e, i), static_cast<const DefKopf*>(entfernt));
}

// ---- kernel form -----------------------------------------------------------------------------

constexpr int KERN_SONDERLAST = 0x100;
constexpr int KERN_ERDBEBEN = 0x200;
constexpr int APOSTROPH = '\'';

// Skips blanks and tabs and one closing "/" of a record; the line feed
// stays.
void Skip_Satzende(FILE* stream)
{
    int c = std::fgetc(stream);
    while (c == ' ' || c == '\t') c = std::fgetc(stream);
    if (c != '/' && c != EOF) std::ungetc(c, stream);
}

void Skip_Zeile(FILE* stream)
{
    for (int c = std::fgetc(stream); c != EOF && c != '\n'; c = std::fgetc(stream)) {
    }
}

// The name of a collective: between guillemets, or between apostrophes as
// the generator writes it for the check engine; at most 99 characters kept,
// trailing blanks cut.  false without an opening or closing delimiter.
bool Lies_Kollektivname(FILE* stream, char* name)
{
    const int auf = Skip_Blanks(stream);
    const int zu = auf == GUILLEMET_AUF ? GUILLEMET_ZU : auf == APOSTROPH ? APOSTROPH : -1;
    if (zu < 0) return false;
    int laenge = 0;
    for (int c = std::fgetc(stream);; c = std::fgetc(stream)) {
        if (c == EOF || c == '\n') return false;
        if (c == zu) break;
        if (laenge < LKGRUPPE_NAME_MAX) name[laenge++] = static_cast<char>(c);
    }
    while (laenge > 0 && name[laenge - 1] == ' ') --laenge;
    name[laenge] = '\0';
    return true;
}

int32_t Art_aus_Kennwort(int kennwort)
{
    int32_t art = (kennwort & ~(KERN_SONDERLAST | KERN_ERDBEBEN)) == 0 ? DEF_ZEILE_LASTFALL : DEF_ZEILE_EINWIRKUNG;
    if (kennwort & KERN_SONDERLAST) art |= LKGRUPPE_ART_SONDERLAST;
    if (kennwort & KERN_ERDBEBEN) art |= LKGRUPPE_ART_ERDBEBEN;
    return art;
}

int Kennwort_aus_Art(int32_t art)
{
    int kennwort = (art & DEF_ART_ZEILENART) == DEF_ZEILE_EINWIRKUNG ? 1 : 0;
    if (art & LKGRUPPE_ART_SONDERLAST) kennwort |= KERN_SONDERLAST;
    if (art & LKGRUPPE_ART_ERDBEBEN) kennwort |= KERN_ERDBEBEN;
    return kennwort;
}

// One row: the object it names, or a message and false.
bool Lies_Kernzeile(FILE* stream, const DefEinwirkungsliste* einwirkungen, DefLastkollektiv* k, int gruppe_id,
                    int position, int zeile)
{
    int bezug = 0;
    float f1 = 0, f2 = 0;
    if (!Lies_Ganzzahl(stream, &bezug) || !Lies_Faktor(stream, &f1) || !Lies_Faktor(stream, &f2)) {
        Print_Meldung("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gruppe_id, position);
        return false;
    }
    Skip_Satzende(stream);
    DefKopf* objekt = nullptr;
    int32_t art = DEF_ZEILE_LASTFALL;
    if (bezug < 0) {
        // The imperfection of that index (a load case of the container).
        const int32_t index = bezug == INT32_MIN ? INT32_MAX : -bezug;
        DefLastfall* lf = index <= INT32_MAX - IMPERFEKTION_OFFSET
                              ? Find_Lastfall_By_Id(einwirkungen, Make_Imperfektion_Id(index))
                              : nullptr;
        if (!lf) {
            Print_Meldung("Fehler: Nachweis %d: Lastkollektiv %d: Imperfektion %d existiert nicht.", gruppe_id,
                          k->kopf.id, index);
            return false;
        }
        objekt = &lf->kopf;
    } else if ((k->kopf.art & DEF_ART_ZEILENART) == DEF_ZEILE_EINWIRKUNG) {
        art = DEF_ZEILE_EINWIRKUNG;
        DefEinwirkung* e = Find_Einwirkung_By_Id(einwirkungen, bezug);
        if (!e) {
            Print_Meldung("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d existiert nicht.",
                          gruppe_id, k->kopf.id, bezug);
            return false;
        }
        objekt = &e->kopf;
    } else {
        DefLastfall* lf = Find_Lastfall_By_Id(einwirkungen, bezug);
        if (!lf) {
            Print_Meldung("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.", gruppe_id,
                          k->kopf.id, bezug);
            return false;
        }
        objekt = &lf->kopf;
    }
    // The file gives the combination factor first, the partial factor
    // second; the row keeps them the other way round.
    if (!Add_Lastkollektiv_Zeile(k, art, objekt, f2, f1)) {
        Print_Meldung("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", gruppe_id, k->kopf.id, zeile);
        return false;
    }
    return true;
}

}  // namespace

LKGruppe_Ergebnis* Read_LKGruppe_Ergebnis(FILE* stream, DefLastkollektivgruppe* gruppe,
                                          const DefEinwirkungsliste* einwirkungen)
{
    if (!stream || !gruppe) return nullptr;
    const int gruppe_id = gruppe->kopf.id;
    int anzahl = 0;
    if (!Lies_Ganzzahl(stream, &anzahl, 0, LKGRUPPE_MAX_LASTKOLLEKTIVE)) {
        Print_Meldung("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gruppe_id, 1);
        return nullptr;
    }
    Skip_Zeile(stream);
    LKGruppe_Ergebnis* e = Create_LKGruppe_Ergebnis(anzahl);
    if (!e) {
        Print_Meldung("Interner Fehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gruppe_id, 1);
        return nullptr;
    }
    for (int i = 0; i < anzahl; ++i) {
        int nummer = 0, kennwort = 0, zeilen = 0;
        char name[LKGRUPPE_NAME_MAX + 1];
        if (!Lies_Zahlen(stream, &nummer, &kennwort) || !Lies_Ganzzahl(stream, &zeilen, 0, LKGRUPPE_MAX_ZEILEN) ||
            !Lies_Kollektivname(stream, name)) {
            Print_Meldung("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gruppe_id, i + 1);
            Free_LKGruppe_Ergebnis(e);
            return nullptr;
        }
        Skip_Zeile(stream);
        const long long laufnummer = static_cast<long long>(gruppe->kopf.nummer) + i;
        LastkollektivPtr k(laufnummer <= INT32_MAX ? Create_Lastkollektiv(Art_aus_Kennwort(kennwort), nummer,
                                                                          static_cast<int32_t>(laufnummer), name)
                                                   : nullptr);
        if (!k || !Insert_PtrArray_Item(e->lastkollektive, i, k.get())) {
            Print_Meldung("Interner Fehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gruppe_id, i + 1);
            Free_LKGruppe_Ergebnis(e);
            return nullptr;
        }
        DefLastkollektiv* kollektiv = k.release();
        kollektiv->nachweis = gruppe->nachweis;
        kollektiv->gruppe = gruppe;
        for (int z = 0; z < zeilen; ++z) {
            if (!Lies_Kernzeile(stream, einwirkungen, kollektiv, gruppe_id, i + 1, z + 1)) {
                Free_LKGruppe_Ergebnis(e);
                return nullptr;
            }
        }
    }
    return e;
}

namespace {

// The kernel form of a collection, as Read_LKGruppe_Ergebnis reads it.
bool Write_Kernform(FILE* stream, const LKGruppe_Ergebnis* e)
{
    const int n = Get_LKGruppe_Ergebnis_Anzahl(e);
    if (!Druck(std::fprintf(stream, "%d /\n", n))) return false;
    for (int i = 0; i < n; ++i) {
        const DefLastkollektiv* k = Get_LKGruppe_Ergebnis_Element(e, i);
        if (!k) return false;
        const int zeilen = Get_Lastkollektiv_Zeilenanzahl(k);
        if (!Druck(std::fprintf(stream, "%d %d %d ", k->kopf.id, Kennwort_aus_Art(k->kopf.art), zeilen)) ||
            Write_Guillemet_String(stream, k->kopf.name) != 0 || !Druck(std::fprintf(stream, " /\n")))
            return false;
        for (int z = 0; z < zeilen; ++z) {
            const DefLastkollektivZeile* r = Get_Lastkollektiv_Zeile(k, z);
            if (!r || !r->objekt) return false;
            const int32_t bezug = Is_Imperfektion(r->objekt) ? -Get_Imperfektion_Index(r->objekt) : r->objekt->id;
            if (!Druck(std::fprintf(stream, "%d %f %f /\n", bezug, r->faktoren[1], r->faktoren[0]))) return false;
        }
    }
    return true;
}

}  // namespace

// ---- type-100 data ---------------------------------------------------------------------------

namespace {

int Nicht_Negativ(int n) { return n < 0 ? 0 : n; }

bool In_Grenzen(int elemente, int n1, int n2, int n3)
{
    return elemente <= LKGRUPPE100_MAX_ELEMENTE && n1 <= LKGRUPPE100_MAX_FAKTORZEILEN &&
           n2 <= LKGRUPPE100_MAX_FAKTORZEILEN && n3 <= LKGRUPPE100_MAX_FAKTORZEILEN;
}

template <typename T>
T* Feld(int n)
{
    return n > 0 ? static_cast<T*>(std::calloc(static_cast<size_t>(n), sizeof(T))) : nullptr;
}

}  // namespace

LKGruppe100Daten* Alloc_LKGruppe100_Daten(int elemente, int n1, int n2, int n3)
{
    elemente = Nicht_Negativ(elemente);
    n1 = Nicht_Negativ(n1);
    n2 = Nicht_Negativ(n2);
    n3 = Nicht_Negativ(n3);
    if (!In_Grenzen(elemente, n1, n2, n3)) return nullptr;
    auto* d = static_cast<LKGruppe100Daten*>(std::calloc(1, sizeof(LKGruppe100Daten)));
    if (!d) return nullptr;
    d->typ = LKGRUPPE_TYP_100;
    d->version = LKGRUPPE100_VERSION;
    const int32_t vorgaben[LKGRUPPE100_EINSTELLUNGEN] = {-1, -1, -1, 0, 0, 0, 1};
    std::memcpy(d->einstellungen, vorgaben, sizeof vorgaben);
    d->weitere[0] = 1;
    d->weitere[1] = 1;
    d->elemente = Feld<LKGruppe100Element>(elemente);
    d->faktorzeilen = Feld<LKGruppe100Faktorzeile>(n1 + n2 + n3);
    if ((elemente > 0 && !d->elemente) || (n1 + n2 + n3 > 0 && !d->faktorzeilen)) {
        Free_LKGruppe100_Daten(d);
        return nullptr;
    }
    d->elementanzahl = elemente;
    d->n1 = n1;
    d->n2 = n2;
    d->n3 = n3;
    return d;
}

int Resize_LKGruppe100_Daten(LKGruppe100Daten* d, int elemente, int n1, int n2, int n3)
{
    if (!d) return 0;
    elemente = Nicht_Negativ(elemente);
    n1 = Nicht_Negativ(n1);
    n2 = Nicht_Negativ(n2);
    n3 = Nicht_Negativ(n3);
    if (!In_Grenzen(elemente, n1, n2, n3)) return 0;
    LKGruppe100Element* neue_elemente = d->elemente;
    if (elemente != d->elementanzahl) {
        neue_elemente = Feld<LKGruppe100Element>(elemente);
        if (elemente > 0 && !neue_elemente) return 0;
        if (neue_elemente && d->elemente)
            std::memcpy(neue_elemente, d->elemente,
                        sizeof(LKGruppe100Element) * static_cast<size_t>(std::min(elemente, d->elementanzahl)));
    }
    LKGruppe100Faktorzeile* neue_zeilen = d->faktorzeilen;
    if (n1 != d->n1 || n2 != d->n2 || n3 != d->n3) {
        // Each block keeps its first rows at the start of its new place; a
        // row a block gains is a fresh one, also when the total stays the
        // same (a row never moves into another block).
        neue_zeilen = Feld<LKGruppe100Faktorzeile>(n1 + n2 + n3);
        if (n1 + n2 + n3 > 0 && !neue_zeilen) {
            if (neue_elemente != d->elemente) std::free(neue_elemente);
            return 0;
        }
        const int alt[3] = {d->n1, d->n2, d->n3};
        const int neu[3] = {n1, n2, n3};
        int von = 0, nach = 0;
        for (int b = 0; b < 3; ++b) {
            const int behalten = std::min(alt[b], neu[b]);
            if (behalten > 0 && d->faktorzeilen)
                std::memcpy(neue_zeilen + nach, d->faktorzeilen + von,
                            sizeof(LKGruppe100Faktorzeile) * static_cast<size_t>(behalten));
            von += alt[b];
            nach += neu[b];
        }
    }
    if (neue_elemente != d->elemente) {
        std::free(d->elemente);
        d->elemente = neue_elemente;
        d->elementanzahl = elemente;
    }
    if (neue_zeilen != d->faktorzeilen) {
        std::free(d->faktorzeilen);
        d->faktorzeilen = neue_zeilen;
        d->n1 = n1;
        d->n2 = n2;
        d->n3 = n3;
    }
    return 1;
}

void Free_LKGruppe100_Daten(LKGruppe100Daten* d)
{
    if (!d) return;
    std::free(d->elemente);
    std::free(d->faktorzeilen);
    Free_LKGruppe_Ergebnis(d->ergebnis);
    std::free(d);
}

namespace {

LKGruppe100Daten* Als_Gruppe100(void* daten, const DefTyphandler* tabelle)
{
    auto* d = static_cast<LKGruppe100Daten*>(daten);
    return d && tabelle && d->typ == tabelle->typ && d->typ == LKGRUPPE_TYP_100 ? d : nullptr;
}

}  // namespace

int Write_LKGruppe100_Daten(FILE* stream, void* daten, const DefTyphandler* tabelle)
{
    const LKGruppe100Daten* d = Als_Gruppe100(daten, tabelle);
    if (!stream || !d) return 0;
    const int32_t* s = d->einstellungen;
    if (!Druck(std::fprintf(stream, "%d %d %d %d %d %d %d %d %d %d\n", d->version, d->generiert, d->elementanzahl,
                            s[0], s[1], s[2], s[3], s[4], s[5], s[6])))
        return 0;
    for (int i = 0; i < d->elementanzahl; ++i) {
        const int32_t* w = d->elemente[i].werte;
        if (!Druck(std::fprintf(stream, "%d %d %d %d\n", w[0], w[1], w[2], w[3]))) return 0;
    }
    if (!Druck(std::fprintf(stream, "%d %d %d %d %d\n", d->n1, d->n2, d->weitere[0], d->weitere[1], d->n3))) return 0;
    for (int i = 0; i < d->n1 + d->n2 + d->n3; ++i) {
        const LKGruppe100Faktorzeile& z = d->faktorzeilen[i];
        if (!Druck(std::fprintf(stream, "%d %d %.4f %.4f %.4f %.4f\n", z.werte[0], z.werte[1], z.faktoren[0],
                                z.faktoren[1], z.faktoren[2], z.faktoren[3])))
            return 0;
    }
    return 1;
}

void* Read_LKGruppe100_Daten(FILE* stream, void*, void*)
{
    if (!stream) return nullptr;
    int kopf[3 + LKGRUPPE100_EINSTELLUNGEN];
    for (int& k : kopf)
        if (!Lies_Ganzzahl(stream, &k)) return nullptr;
    const int version = kopf[0];
    const int elemente = kopf[2];
    if (version > LKGRUPPE100_VERSION || elemente < 0 || elemente > LKGRUPPE100_MAX_ELEMENTE) return nullptr;
    std::unique_ptr<LKGruppe100Daten, void (*)(LKGruppe100Daten*)> d(Alloc_LKGruppe100_Daten(elemente, 0, 0, 0),
                                                                      Free_LKGruppe100_Daten);
    if (!d) return nullptr;
    d->generiert = kopf[1];
    std::memcpy(d->einstellungen, kopf + 3, sizeof d->einstellungen);
    for (int i = 0; i < elemente; ++i)
        for (int32_t& w : d->elemente[i].werte)
            if (!Lies_Ganzzahl(stream, &w)) return nullptr;
    if (version >= 2) {
        int n1 = 0, n2 = 0, n3 = 0;
        if (!Lies_Zahlen(stream, &n1, &n2, &d->weitere[0], &d->weitere[1])) return nullptr;
        if (version >= 3 && !Lies_Ganzzahl(stream, &n3)) return nullptr;
        if (!Resize_LKGruppe100_Daten(d.get(), elemente, n1, n2, n3)) return nullptr;
        for (int i = 0; i < d->n1 + d->n2 + d->n3; ++i) {
            LKGruppe100Faktorzeile& z = d->faktorzeilen[i];
            if (!Lies_Zahlen(stream, &z.werte[0], &z.werte[1])) return nullptr;
            for (float& f : z.faktoren)
                if (!Lies_Faktor(stream, &f)) return nullptr;
        }
    }
    d->version = LKGRUPPE100_VERSION;
    d->flags = 0;
    return d.release();
}

// ---- generation --------------------------------------------------------------------------------

namespace {

LKGruppe100Daten* Daten_der_Gruppe(void* gruppe, const DefTyphandler* tabelle)
{
    return gruppe ? Als_Gruppe100(static_cast<DefLastkollektivgruppe*>(gruppe)->daten, tabelle) : nullptr;
}

// Generated data on demand; the data, or none when it is not type-100
// data.  A failed generation leaves the group without collectives (it has
// reported itself).
LKGruppe100Daten* Generiert(void* gruppe, const DefTyphandler* tabelle)
{
    LKGruppe100Daten* d = Daten_der_Gruppe(gruppe, tabelle);
    if (d && !(d->flags & LKGRUPPE100_FLAG_GENERIERT))
        (void)Generate_Lastkollektivgruppe(static_cast<DefLastkollektivgruppe*>(gruppe), d, 1);
    return d;
}

}  // namespace

void* Create_LKGruppe100_Daten(void* gruppe) { return gruppe ? Alloc_LKGruppe100_Daten(0, 0, 0, 0) : nullptr; }

void Destroy_LKGruppe100_Daten(void* daten, const DefTyphandler* tabelle)
{
    if (LKGruppe100Daten* d = Als_Gruppe100(daten, tabelle)) {
        Free_LKGruppe100_Daten(d);
    } else {
        std::free(daten);
    }
}

// The generated collectives refer to actions and load cases as every
// collective does: their rows go with the removed object.
void Nop_LKGruppe100(void* gruppe, void* entfernt, const DefTyphandler* tabelle)
{
    if (LKGruppe100Daten* d = Daten_der_Gruppe(gruppe, tabelle)) Vergiss_In_Ergebnis(d->ergebnis, entfernt);
}

int Get_LKGruppe100_Anzahl(void* gruppe, const DefTyphandler* tabelle)
{
    const LKGruppe100Daten* d = Generiert(gruppe, tabelle);
    return d ? Get_LKGruppe_Ergebnis_Anzahl(d->ergebnis) : 0;
}

void* Get_LKGruppe100_Element(void* gruppe, int i, const DefTyphandler* tabelle)
{
    const LKGruppe100Daten* d = Generiert(gruppe, tabelle);
    return d ? Get_LKGruppe_Ergebnis_Element(d->ergebnis, i) : nullptr;
}

// No data to check: the footing program puts this slot into its copy of the
// list table (type 0) as well, so that its collectives get the same art.
int Get_LKGruppe100_Art(const DefTyphandler*) { return LKGRUPPE100_ART; }

// ---- list table ----------------------------------------------------------------------------------

void* Create_LKGruppeListe_Daten(void*) { return Create_LKGruppe_Ergebnis(0); }

void Destroy_LKGruppeListe_Daten(void* daten, const DefTyphandler*)
{
    Free_LKGruppe_Ergebnis(static_cast<LKGruppe_Ergebnis*>(daten));
}

void* Read_LKGruppeListe_Daten(FILE* stream, void* gruppe, void* einwirkungen)
{
    return Read_LKGruppe_Ergebnis(stream, static_cast<DefLastkollektivgruppe*>(gruppe),
                                  static_cast<const DefEinwirkungsliste*>(einwirkungen));
}

// The collectives in the kernel form the reader takes, so that a group
// read back has them all.
int Write_LKGruppeListe_Daten(FILE* stream, void* daten, const DefTyphandler*)
{
    return stream && Write_Kernform(stream, static_cast<const LKGruppe_Ergebnis*>(daten));
}

void Nop_LKGruppeListe(void* gruppe, void* entfernt, const DefTyphandler*)
{
    if (gruppe) Vergiss_In_Ergebnis(static_cast<LKGruppe_Ergebnis*>(static_cast<DefLastkollektivgruppe*>(gruppe)->daten), entfernt);
}

int Get_LKGruppeListe_Anzahl(void* gruppe, const DefTyphandler*)
{
    return gruppe ? Get_LKGruppe_Ergebnis_Anzahl(
                        static_cast<const LKGruppe_Ergebnis*>(static_cast<DefLastkollektivgruppe*>(gruppe)->daten))
                  : 0;
}

void* Get_LKGruppeListe_Element(void* gruppe, int i, const DefTyphandler*)
{
    return gruppe ? Get_LKGruppe_Ergebnis_Element(
                        static_cast<const LKGruppe_Ergebnis*>(static_cast<DefLastkollektivgruppe*>(gruppe)->daten), i)
                  : nullptr;
}

int Get_LKGruppeListe_Art(const DefTyphandler*) { return 0; }

namespace {

constexpr DefTyphandler GRUPPE100 = {LKGRUPPE_TYP_100,       Create_LKGruppe100_Daten, Destroy_LKGruppe100_Daten,
                                     Read_LKGruppe100_Daten, Write_LKGruppe100_Daten,  Nop_LKGruppe100,
                                     Get_LKGruppe100_Anzahl, Get_LKGruppe100_Element,  Get_LKGruppe100_Art};
constexpr DefTyphandler GRUPPELISTE = {LKGRUPPE_TYP_LISTE,       Create_LKGruppeListe_Daten, Destroy_LKGruppeListe_Daten,
                                       Read_LKGruppeListe_Daten, Write_LKGruppeListe_Daten,  Nop_LKGruppeListe,
                                       Get_LKGruppeListe_Anzahl, Get_LKGruppeListe_Element,  Get_LKGruppeListe_Art};

}  // namespace

const DefTyphandler* Get_LKGruppe100_Typhandler() { return &GRUPPE100; }
const DefTyphandler* Get_LKGruppeListe_Typhandler() { return &GRUPPELISTE; }

// ---- parameter data of the root ------------------------------------------------------------------

void* Create_Nachweis_Parameter(void*)
{
    auto* p = static_cast<NachweisParameter*>(std::calloc(1, sizeof(NachweisParameter)));
    if (!p) return nullptr;
    p->werte[0] = 4;
    p->werte[1] = 1;
    const double vorgaben[NACHWEIS_PARAMETER_FAKTOREN] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
    std::memcpy(p->faktoren, vorgaben, sizeof vorgaben);
    return p;
}

void Free_Nachweis_Parameter(void* daten, const DefTyphandler*) { std::free(daten); }

void* Read_Nachweis_Parameter(FILE* stream, void*, void*)
{
    if (!stream) return nullptr;
    auto* p = static_cast<NachweisParameter*>(Create_Nachweis_Parameter(nullptr));
    if (!p) return nullptr;
    int marke = 0;
    bool gut = Lies_Zahlen(stream, &marke, &p->schnee, &p->werte[0], &p->werte[1]);
    for (double& f : p->faktoren) gut = gut && Lies_Gleitzahl(stream, &f, NACHWEIS_PARAMETER_FAKTOR_GRENZE);
    if (!gut) {
        std::free(p);
        return nullptr;
    }
    return p;
}

int Write_Nachweis_Parameter(FILE* stream, void* daten, const DefTyphandler*)
{
    const auto* p = static_cast<const NachweisParameter*>(daten);
    if (!stream || !p) return 0;
    if (!Druck(std::fprintf(stream, " %d\n %d  %d  %d ", 1, p->schnee, p->werte[0], p->werte[1]))) return 0;
    for (int i = 0; i < NACHWEIS_PARAMETER_FAKTOREN; ++i)
        if (!Druck(std::fprintf(stream, i + 1 < NACHWEIS_PARAMETER_FAKTOREN ? " %.3f " : " %.3f\n", p->faktoren[i])))
            return 0;
    return 1;
}

namespace {

constexpr DefTyphandler PARAMETER = {LKGRUPPE_TYP_100, Create_Nachweis_Parameter, Free_Nachweis_Parameter,
                                     Read_Nachweis_Parameter, Write_Nachweis_Parameter, nullptr, nullptr, nullptr,
                                     nullptr};

}  // namespace

const DefTyphandler* Get_Nachweis_Parameter_Typhandler() { return &PARAMETER; }
