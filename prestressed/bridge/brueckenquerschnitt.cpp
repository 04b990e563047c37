#include "prestressed/bridge/brueckenquerschnitt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kit/meldung.h"
#include "prestressed/bridge/brueckenquerschnittswerte.h"
#include "prestressed/bridge/mitwirkende_breiten.h"
#include "prestressed/bridge/schlaffstahllagen.h"
#include "prestressed/crosssection/polygongeometrie.h"
#include "prestressed/model/normfamilie.h"

namespace {

constexpr Brueckenquerschnitt_Typdaten TYPEN[BRUECKENQUERSCHNITT_TYPEN] = {
    {"Rechteck", "RE", 4, 4, 2, 0},
    {"Plattenbalken", "PB", 10, 12, 2, 2},
    {"Doppel-T", "DT", 12, 16, 2, 4},
    {"Hohlkasten", "HK", 36, 36, 0, 6},
    {"Kreisring", "KR", 32, 2, 0, 0},
};

constexpr double PLATTENBALKEN[10][2] = {{0, 0},     {700, 0},   {700, 30},  {560, 30}, {450, 60},
                                         {425, 160}, {275, 160}, {250, 60}, {140, 30}, {0, 30}};
constexpr double DOPPELT[12][2] = {{0, 0},     {300, 0},   {300, 30}, {200, 30}, {200, 100}, {300, 100},
                                   {300, 130}, {0, 130},   {0, 100},  {100, 100}, {100, 30}, {0, 30}};
constexpr double HOHLKASTEN[36][2] = {
    {0, 0},      {230, 0},     {293, 0},     {500, 0},     {575, 1},     {575, 21},   {353, 44},
    {293, 91},   {250, 291},   {220, 311},   {0, 311},     {-220, 311},  {-250, 291}, {-293, 91},
    {-353, 44},  {-575, 21},   {-575, 1},    {-500, 0},    {-293, 0},    {-230, 0},   {0, 0},
    {0, 28},     {-100, 28},   {-230, 45},   {-230, 45},   {-230, 91},   {-200, 251}, {-180, 271},
    {0, 271},    {180, 271},   {200, 251},   {230, 91},    {230, 45},    {230, 45},   {100, 28},
    {0, 28}};

void Setze_Punkte(BrueckenQuerschnitt* q, const double (*p)[2], int n)
{
    for (int i = 0; i < n && i < q->n; ++i) {
        q->y[i] = p[i][0];
        q->z[i] = p[i][1];
    }
}

}  // namespace

const Brueckenquerschnitt_Typdaten* Get_Brueckenquerschnitt_Typdaten(int typ)
{
    return typ >= 0 && typ < BRUECKENQUERSCHNITT_TYPEN ? &TYPEN[typ] : nullptr;
}

const char* Get_Voreinstellungsname(int typ)
{
    static const char* const NAMEN[BRUECKENQUERSCHNITT_TYPEN] = {
        "Voreinstellung RE", "Voreinstellung PB", "Voreinstellung DT", "Voreinstellung HK", "Voreinstellung KR"};
    return typ >= 0 && typ < BRUECKENQUERSCHNITT_TYPEN ? NAMEN[typ] : "";
}

void Show_Speicherfehler(int nummer)
{
    Show_Meldung(nummer, MELDUNGSMODUS_ZEIGEN, "Fehler %4d:\nZuwenig Speicher!", nummer);
}

void Init_KuS_4227(KusParameter4227* k)
{
    k->lage = 2;
    k->zement = 0;
    k->stufen = 2;
    k->phi_f0 = 2.0;
    k->eps_s0 = -32.0;  // the basic shrinkage of the position "Im Freien"
    k->d_ef = 100.0;
    for (int i = 0; i < KUS_STUFEN; ++i) {
        k->modus[i] = 1;
        k->verlust[i] = i == 0 ? 8.0 : 10.0;
        k->t0[i] = 14.0;
        k->t[i] = i == 0 ? 365.0 : 36500.0;
        k->phi[i] = 3.43;
        k->eps[i] = -28.19;
    }
}

void Init_KuS_FB102(KusParameterFB102* k)
{
    k->i0 = 2;
    for (int i = 0; i < KUS_STUFEN; ++i) k->aktiv[i] = 1;
    k->i24 = 5;
    k->RH = 70.0;
    k->zement = 2;
    k->i40 = 10;
    k->i44 = 0;
    k->d48 = 0.0;
    k->h0 = 125.0;
    k->i64 = k->i68 = 0;
    k->d72 = 10.0;
    for (int i = 0; i < KUS_STUFEN; ++i) {
        k->t_ende[i] = i == 0 ? 365.0 : 36500.0;
        k->phi[i] = 3.72;
        k->eps[i] = -40.12;
        k->alter[i] = i == 0 ? 8.0 : 10.0;
    }
    k->d120 = 1.0;
    for (int i = 0; i < 20; ++i) {
        k->dauer[i] = 0.0;
        k->temperatur[i] = 20.0;
    }
    k->i528 = k->i532 = 0;
    k->d536 = 0.0;
}

void Free_Brueckenquerschnitt(BrueckenQuerschnitt* q)
{
    if (!q) return;
    std::free(q->y);
    std::free(q->z);
    std::free(q->lagen);
    q->y = q->z = nullptr;
    q->lagen = nullptr;
}

namespace {

struct Felder {
    double* y = nullptr;
    double* z = nullptr;
    Schlaffstahllage* lagen = nullptr;
    ~Felder()
    {
        std::free(y);
        std::free(z);
        std::free(lagen);
    }
};

// Zeroed arrays for n points and the layers; 0 or the failing array's code.
int Alloc_Felder(int n, int lagen, Felder* f, bool melden)
{
    f->y = static_cast<double*>(std::calloc(n > 0 ? n : 1, sizeof(double)));
    if (!f->y) {
        if (melden) Show_Speicherfehler(100);
        return QUERSCHNITT_KEIN_SPEICHER_Y;
    }
    f->z = static_cast<double*>(std::calloc(n > 0 ? n : 1, sizeof(double)));
    if (!f->z) {
        if (melden) Show_Speicherfehler(101);
        return QUERSCHNITT_KEIN_SPEICHER_Z;
    }
    f->lagen = static_cast<Schlaffstahllage*>(std::calloc(lagen > 0 ? lagen : 1, sizeof(Schlaffstahllage)));
    if (!f->lagen) {
        if (melden) Show_Speicherfehler(102);
        return QUERSCHNITT_KEIN_SPEICHER_LAGEN;
    }
    return QUERSCHNITT_OK;
}

void Uebernimm(BrueckenQuerschnitt* q, Felder* f)
{
    Free_Brueckenquerschnitt(q);
    q->y = f->y;
    q->z = f->z;
    q->lagen = f->lagen;
    f->y = f->z = nullptr;
    f->lagen = nullptr;
}

}  // namespace

int Alloc_Brueckenquerschnitt(int typ, BrueckenQuerschnitt* q)
{
    q->typ = static_cast<char>(typ);
    Free_Brueckenquerschnitt(q);
    if (const auto* t = Get_Brueckenquerschnitt_Typdaten(typ)) {
        q->n = t->punkte;
        q->anzahl_rand = t->randlagen;
        q->anzahl_zusatz = t->zusatzlagen;
        q->werte.teile = t->gurtteile;
    }
    Felder f;
    if (const int r = Alloc_Felder(q->n, Anzahl_Lagen(*q), &f, true)) return r;
    Uebernimm(q, &f);
    return QUERSCHNITT_OK;
}

void Set_Querschnittsname(BrueckenQuerschnitt* q, const char* name)
{
    std::snprintf(q->name, sizeof q->name, "%-20.20s", name ? name : "");
}

int Init_Brueckenquerschnitt(int typ, BrueckenQuerschnitt* q, int id)
{
    std::memset(q, 0, sizeof *q);
    q->aktiv = 1;
    q->normfamilie = Get_Nummer(Normfamilie::FB102);
    q->symmetrisch = 0;
    q->lagenoption = 0;
    Brueckenquerschnittswerte& w = q->werte;
    w.modus4227 = w.modus102 = 0;
    w.modusIt = 0;
    w.It_faktor = 0.5;
    w.t4227 = w.t102 = 10.0;
    q->id = id;
    Set_Querschnittsname(q, Get_Voreinstellungsname(typ));

    if (Alloc_Brueckenquerschnitt(typ, q) != QUERSCHNITT_OK) return 1;

    switch (typ) {
    case QTYP_RECHTECK: {
        const double p[4][2] = {{0, 0}, {80, 0}, {80, 120}, {0, 120}};
        Setze_Punkte(q, p, 4);
        w.h = 120.0;
        break;
    }
    case QTYP_PLATTENBALKEN: Setze_Punkte(q, PLATTENBALKEN, 10); w.h = 160.0; break;
    case QTYP_DOPPELT: Setze_Punkte(q, DOPPELT, 12); w.h = 130.0; break;
    case QTYP_HOHLKASTEN: Setze_Punkte(q, HOHLKASTEN, 36); w.h = 311.0; break;
    case QTYP_KREIS:
        w.h = 80.0;
        w.di = 0.0;
        (void)Calc_Kreispolygon(q->n, w.h, 0.5 * w.h, 0.5 * w.h, q->y, q->z);
        break;
    default: break;
    }

    if (typ == QTYP_PLATTENBALKEN || typ == QTYP_DOPPELT || typ == QTYP_HOHLKASTEN) {
        for (int i = 0; i < MITWIRKUNGSPOSITIONEN; ++i) {
            q->mwb1075[i].modus = q->mwb102[i].modus = MWB_GEMAESS_NORM;
            q->mwb1075[i].system = q->mwb102[i].system = SYSTEM_EINFELDTRAEGER;
            q->mwb1075[i].l = q->mwb102[i].l = 3000.0;
            q->mwb1075[i].s = q->mwb102[i].s = 1500.0;
        }
        if (typ == QTYP_HOHLKASTEN) {
            for (int k = 0; k < 2; ++k) {
                w.steg_definiert[k] = 1;
                Calc_Hohlkasten_Stegbereich(k, q->y, q->z, q->n, w.steg_y[k], w.steg_z[k]);
            }
        }
    }

    q->vorgabe_flag = 1;
    q->vorgabe_stab = 3;
    q->vorgabe_wert1 = 15.0;
    q->vorgabe_abstand = 15.0;
    q->vorgabe_rand = 5.0;
    // The extra layers start without bars, in the spacing mode (a mode 0
    // would be read back as 1).
    for (int i = 0; i < Anzahl_Lagen(*q); ++i) q->lagen[i].modus = LAGE_S_GEGEBEN;
    for (int i = 0; i < q->anzahl_rand; ++i) {
        Schlaffstahllage& l = q->lagen[i];
        l.s = 15.0;
        l.c = 5.0;
        l.iDs = 3;
        l.modus = LAGE_S_GEGEBEN;
    }
    if (typ == QTYP_HOHLKASTEN) {
        for (int i : {20, 35}) {
            Schlaffstahllage& l = q->lagen[i];
            l.s = 50.0;
            l.c = 0.0;
            l.As = 0.0;
            l.iDs = 1;
            l.modus = LAGE_AS_GEGEBEN;
        }
    }

    Calc_Schlaffstahllagen(q);
    Update_Brueckenquerschnitt(q);
    Calc_Mitwirkende_Breiten_DIN1075(typ, q->y, q->z, q->n, q->mwb1075, w.teile);
    Calc_Mitwirkende_Breiten_FB102(typ, q->y, q->z, q->n, q->mwb102, w.teile);
    Init_KuS_4227(&q->kus4227);
    Init_KuS_FB102(&q->kus102);
    return 0;
}

int Copy_Brueckenquerschnitt(BrueckenQuerschnitt* ziel, const BrueckenQuerschnitt* quelle, int id)
{
    if (ziel == quelle) {
        ziel->id = id;
        return 0;
    }
    Felder f;
    if (Alloc_Felder(quelle->n, Anzahl_Lagen(*quelle), &f, true) != QUERSCHNITT_OK) return 1;
    if (quelle->y && quelle->n > 0) std::memcpy(f.y, quelle->y, sizeof(double) * quelle->n);
    if (quelle->z && quelle->n > 0) std::memcpy(f.z, quelle->z, sizeof(double) * quelle->n);
    if (quelle->lagen && Anzahl_Lagen(*quelle) > 0)
        std::memcpy(f.lagen, quelle->lagen, sizeof(Schlaffstahllage) * Anzahl_Lagen(*quelle));
    // Everything else is plain data; the name is normalised to 20 places.
    double* const y = ziel->y;
    double* const z = ziel->z;
    Schlaffstahllage* const lagen = ziel->lagen;
    std::memcpy(ziel, quelle, sizeof *ziel);
    ziel->y = y;
    ziel->z = z;
    ziel->lagen = lagen;
    char name[QUERSCHNITTSNAME_BYTES + 1];
    std::memcpy(name, quelle->name, QUERSCHNITTSNAME_BYTES);
    name[QUERSCHNITTSNAME_BYTES] = '\0';
    Set_Querschnittsname(ziel, name);
    ziel->id = id;
    Uebernimm(ziel, &f);
    return 0;
}

Querschnittsliste& Querschnittsliste::operator=(Querschnittsliste&& o) noexcept
{
    if (this != &o) {
        Leeren();
        q = std::move(o.q);
        o.q.clear();
        naechste_id = o.naechste_id;
    }
    return *this;
}

void Querschnittsliste::Leeren()
{
    for (BrueckenQuerschnitt& r : q) Free_Brueckenquerschnitt(&r);
    q.clear();
    q.shrink_to_fit();
    naechste_id = 0;
}

Querschnittsliste& Querschnittsbibliothek()
{
    static Querschnittsliste bibliothek;
    return bibliothek;
}

int Add_Querschnitt(Querschnittsliste& liste, int typ, const char* name)
{
    BrueckenQuerschnitt neu;
    if (Init_Brueckenquerschnitt(typ, &neu, liste.naechste_id) != 0) return 2;
    Set_Querschnittsname(&neu, name);
    try {
        liste.q.push_back(neu);
    } catch (const std::bad_alloc&) {
        Free_Brueckenquerschnitt(&neu);
        Show_Speicherfehler(302);
        return 2;
    }
    ++liste.naechste_id;
    return 0;
}

int Add_Brueckenquerschnitt(int typ, const char* name)
{
    return Add_Querschnitt(Querschnittsbibliothek(), typ, name);
}

void Add_Querschnitt_Voreinstellungen()
{
    Querschnittsliste& b = Querschnittsbibliothek();
    int anzahl[BRUECKENQUERSCHNITT_TYPEN] = {};
    for (const BrueckenQuerschnitt& q : b.q)
        if (q.typ >= 0 && q.typ < BRUECKENQUERSCHNITT_TYPEN) ++anzahl[static_cast<int>(q.typ)];
    for (int t = 0; t < BRUECKENQUERSCHNITT_TYPEN; ++t)
        if (anzahl[t] == 0) (void)Add_Querschnitt(b, t, Get_Voreinstellungsname(t));
}

int Get_Querschnitt_Listenstatus(int typ, const BrueckenQuerschnitt& q, int aktuelle_id)
{
    if (q.typ != typ) return LISTE_NICHT;
    const bool aktuell = q.id == aktuelle_id;
    if (q.aktiv == 1) return aktuell ? LISTE_AKTIV_AKTUELL : LISTE_AKTIV;
    if (q.aktiv == 0) return aktuell ? LISTE_INAKTIV_AKTUELL : LISTE_INAKTIV;
    return aktuell ? LISTE_GELOESCHT_AKTUELL : LISTE_NICHT;
}
