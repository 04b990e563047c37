/*
 * Handles the life of the check context of one design point: setting up, releasing, handing out
 * views for the models and reinforcement layers, stress at a section point, and storing in a work
 * file. The counts in the context govern everything else: they have to be set first, because
 * Init_Nachweiskontext sizes the layer and bar arrays from them and the record functions loop over
 * them. Pack_Kontextsatz and Unpack_Kontextsatz are mirror images, field by field. Reading
 * releases the old content, checks the head of the record, allocates, and then fills the arrays; a
 * record that does not fit leaves an empty context.
 */
#include "prestressed/checks/nachweiskontext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frame/orvi.h"
#include "kit/meldung.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/bridge/satzbytes.h"
#include "prestressed/model/normfamilie.h"
#include "prestressed/model/teilsicherheitsbeiwerte.h"
#include "prestressed/settings/brueckeneinstellungen.h"

namespace {

constexpr double NULL_TOL = 1e-5;

// A count of zero or less gives nullptr without a message, so a null array is normal for a section
// without layers or bars. A failed allocation also gives nullptr, but after message 9901.
template <typename T>
T* Feld(int anzahl, const char* was)
{
    if (anzahl <= 0) return nullptr;
    T* p = static_cast<T*>(std::calloc(static_cast<size_t>(anzahl), sizeof(T)));
    if (!p) Show_Meldung(9901, MELDUNGSMODUS_FATAL, "%s %s ", "", was);
    return p;
}

// The negative test comes first, so that a negative count cannot offset a large one in the sum.
// The three layer groups share one array, which is why their sum is limited and not each count.
// Outline counts are held to the capacity because loops index y and z up to n.
bool Zaehlungen_Gueltig(const Nachweiskontext& k)
{
    if (k.anzahl_rand < 0 || k.anzahl_zusatz < 0 || k.anzahl_dritte < 0 || k.anzahl_staebe < 0) return false;
    if (static_cast<long>(k.anzahl_rand) + k.anzahl_zusatz + k.anzahl_dritte > KONTEXT_LAGEN_MAX) return false;
    if (k.anzahl_staebe > KONTEXT_STAEBE_MAX) return false;
    for (const Nachweisumriss& u : k.umrisse)
        if (u.n < 0 || u.n > UMRISS_KAPAZITAET) return false;
    return true;
}

}  // namespace

// Needs the counts and the section type already in place. It overwrites the pointers to layers and
// bars without releasing them, so a context that was in use has to go through Free_Nachweiskontext
// first. With invalid counts it returns before changing anything.
void Init_Nachweiskontext(Nachweiskontext* k)
{
    if (!Zaehlungen_Gueltig(*k)) {
        Show_Meldung(9903, MELDUNGSMODUS_FATAL, "%s", "Nachweisinitialisierung");
        return;
    }
    for (Nachweismodellsatz& reihe : k->modelle) reihe = Nachweismodellsatz{};
    Init_Nachweisergebnisse(&k->ergebnisse, Get_Querschnittstyp(*k));
    for (Spannungsdehnungslinie*& l : k->werkstoffe.linien) l = nullptr;
    k->lagen = Feld<NachweisLage>(Anzahl_Lagen(*k), "Betonstahllagen2");
    k->staebe = Feld<NachweisStab>(k->anzahl_staebe, "Betonstahllagen3");
}

// Nulls the layer and bar pointers after freeing but leaves their counts standing; code that loops
// over the counts must not run until the arrays are set up again.
int Free_Nachweiskontext(Nachweiskontext* k)
{
    if (!k) return 0;
    for (Nachweismodellsatz& reihe : k->modelle) Free_Nachweismodellsatz(&reihe);
    Free_Nachweisergebnisse(&k->ergebnisse);
    std::free(k->lagen);
    k->lagen = nullptr;
    std::free(k->staebe);
    k->staebe = nullptr;
    Free_Spannstahl_Felder(&k->spannstahl);
    return 0;
}

// The arrays hang on raw pointers, so they have to be released before the object holding them is
// deleted.
void NachweiskontextFreigabe::operator()(Nachweiskontext* k) const
{
    Free_Nachweiskontext(k);
    delete k;
}

// Exhausted memory gives an empty pointer instead of an exception; the caller has to test it.
NachweiskontextPtr Create_Nachweiskontext() { return NachweiskontextPtr(new (std::nothrow) Nachweiskontext{}); }

// Sets counts and types but allocates nothing and copies no outline points. Init_Nachweiskontext
// has to follow, so that the arrays match the new counts.
void Copy_Querschnittskopf_in_Kontext(Nachweiskontext* k, const BrueckenQuerschnitt& q)
{
    for (Nachweisquerschnitt& s : k->querschnitte) s.typ = static_cast<unsigned char>(q.typ);
    for (Nachweisumriss& u : k->umrisse) u.n = q.n;
    k->anzahl_rand = q.anzahl_rand;
    k->anzahl_zusatz = q.anzahl_zusatz;
    k->anzahl_dritte = 0;
    k->anzahl_staebe = 0;
    k->lagenoption = q.lagenoption;
    k->spannstahl.typ_anzahl = 0;
    k->spannstahl.lagen_anzahl = 0;
    k->spannstahl.zwangsflags = 0;
    k->spannstahl.vorgabeart = 0;
}

// The area comes from variant i, the moments of inertia and the centroid from variant j, so axial
// force and bending can act on different sections; art counts from 1. A bad index or a vanishing
// section value gives 0.0. With N = -1000, A = 0.5, My = 1000, Iy = 10000, Iyz = 0, Mz = 0 and z
// 50 above zs, the result is -2.0 + 0.1 * 0.1 * 50 = -1.5.
double Calc_Spannung_Querschnittspunkt(int art, double y, double z, double N, double My, double Mz,
                                       const Querschnittswerte_Arten werte[NACHWEIS_VARIANTEN], int i, int j)
{
    if (art < 1 || art > QUERSCHNITTSARTEN || i < 0 || i >= NACHWEIS_VARIANTEN || j < 0 ||
        j >= NACHWEIS_VARIANTEN)
        return 0.0;
    const double A = werte[i].art[art - 1].A;
    const Querschnittswerte_Art& w = werte[j].art[art - 1];
    if (std::fabs(A) < NULL_TOL || std::fabs(w.Iy) < NULL_TOL || std::fabs(w.Iz) < NULL_TOL) return 0.0;
    const double det = w.Iy * w.Iz - w.Iyz * w.Iyz;
    // The limit is relative to Iy * Iz, so it works for small and large sections alike; the
    // negated comparison also catches a NaN.
    if (!(std::fabs(det) > 1e-12 * std::fabs(w.Iy * w.Iz))) return 0.0;
    // Solves My = a_z * Iy + a_y * Iyz and Mz = a_z * Iyz + a_y * Iz for the two stress gradients,
    // so axes that are not principal axes are covered.
    const double a_z = (My * w.Iz - Mz * w.Iyz) / det;
    const double a_y = (Mz * w.Iy - My * w.Iyz) / det;
    return 0.001 * N / A + 0.1 * (a_z * (z - w.zs) + a_y * (y - w.ys));
}

Querschnittswerte_Art Get_Querschnittswerte_Art(double A, double Iy, double Iz, double Iyz, double ys, double zs)
{
    return {A * 1e-4, Iy * 1e-4, ys, Iz * 1e-4, zs, Iyz * 1e-4};
}

Nachweismodelldaten Get_Nachweismodelldaten(const Nachweiskontext& k)
{
    // The result borrows the arrays and material data of k, so it must not outlive the context or
    // a release of its arrays.
    Nachweismodelldaten d;
    d.umrisse = k.umrisse;
    d.querschnitte = k.querschnitte;
    // Shifts the origin to the reference point of the full section: ys = 120 gives y0 = -120.
    d.y0 = -k.querschnitte[VARIANTE_VOLL].ys;
    d.z0 = -k.querschnitte[VARIANTE_VOLL].zs;
    d.lagen = k.lagen;
    d.anzahl_rand = k.anzahl_rand;
    d.anzahl_zusatz = k.anzahl_zusatz;
    d.anzahl_dritte = k.anzahl_dritte;
    d.staebe = k.staebe;
    d.anzahl_staebe = k.anzahl_staebe;
    d.spannstahl = &k.spannstahl;
    d.normfamilie = Get_Normfamilie(k.normfamilie) != Normfamilie::DIN4227 ? Normfamilie::FB102 : Normfamilie::DIN4227;
    d.werkstoffe = &k.werkstoffe;
    d.einstellungen = &Nachweislauf_Brueckeneinstellungen;
    d.anwendung = CurOb_Application_Number_();
    return d;
}

Bewehrungslagendaten Get_Bewehrungslagendaten(Nachweiskontext* k)
{
    Bewehrungslagendaten d;
    d.umrisse = k->umrisse;
    d.querschnitte = k->querschnitte;
    d.webs = k->stege;
    d.lagen = k->lagen;
    d.anzahl_rand = k->anzahl_rand;
    d.anzahl_zusatz = k->anzahl_zusatz;
    d.anzahl_dritte = k->anzahl_dritte;
    d.normfamilie = Get_Normfamilie(k->normfamilie) != Normfamilie::DIN4227 ? Normfamilie::FB102 : Normfamilie::DIN4227;
    d.brueckenart = Nachweislauf_Brueckeneinstellungen.brueckenart;
    d.betonindex = k->werkstoffe.betonindex;
    // The concrete strength comes from a different material record for DIN4227, so fck then
    // carries beta_WN.
    d.fck = Get_Normfamilie(k->normfamilie) != Normfamilie::DIN4227 ? k->werkstoffe.beton.fck : k->werkstoffe.beton_alt.beta_WN;
    d.zp = k->spannstahl.zs;
    const int typ = Get_Querschnittstyp(*k);
    d.vorgespannter_zuggurt = Hat_Spannglieder(*k) && typ >= QTYP_PLATTENBALKEN && typ <= QTYP_HOHLKASTEN;
    return d;
}

// ---- cache record -------------------------------------------------------------

std::vector<unsigned char> Pack_Kontextsatz(const Nachweiskontext& k)
{
    // The order of the writes is the record format; a change here needs the same change in
    // Unpack_Kontextsatz. Bars are not stored, neither their count nor their data.
    std::vector<unsigned char> v;
    satzbytes::Schreiber s(v);
    s.roh(k.name, sizeof k.name);
    for (const Nachweisumriss& u : k.umrisse) s.i32(u.n);
    s.i32(k.anzahl_rand);
    s.i32(k.anzahl_zusatz);
    s.i32(k.anzahl_dritte);
    s.i32(k.lagenoption);
    s.f64(k.winkel_kopf);
    s.f64(k.winkel_koerper);
    s.f64(k.asw_min, STEGE_MAX);
    const Spannstahldaten& sp = k.spannstahl;
    // A count whose array is missing is written as 0, so that the reader does not expect entries
    // that never follow.
    const int typen = sp.typen ? sp.typ_anzahl : 0;
    const int lagen = sp.lagen ? sp.lagen_anzahl : 0;
    s.i32(typen);
    s.i32(lagen);
    s.i32(sp.zwangsflags);
    for (const Nachweisquerschnitt& q : k.querschnitte) s.objekt(q);
    for (const Querschnittswerte_Arten& w : k.werte) s.objekt(w);
    s.objekt(k.mwb1075);
    s.objekt(k.mwb102);
    for (const Nachweisumriss& u : k.umrisse)
        for (int i = 0; i < u.n; ++i) {
            s.f64(u.y[i]);
            s.f64(u.z[i]);
        }
    s.objekt(k.abgeleitet);
    for (const Stegdaten& w : k.stege) s.objekt(w);
    for (int i = 0; i < Anzahl_Lagen(k) && k.lagen; ++i) s.objekt(k.lagen[i]);
    s.f64(k.randneigung, 4);
    s.roh(&k.normfamilie, 1);
    s.f64(k.gamma_c, 3);
    s.f64(k.gamma_s, 3);
    s.objekt(k.werkstoffe);
    s.f64(k.punktwert);
    s.i32(sp.vorgabeart);
    s.i32(sp.spannrand);
    s.f64(sp.ys);
    s.f64(sp.zs);
    s.f64(sp.E_mittel);
    for (int i = 0; i < typen; ++i) s.objekt(sp.typen[i]);
    for (int i = 0; i < lagen; ++i) s.objekt(sp.lagen[i]);
    s.objekt(k.kus4227);
    s.objekt(k.kus102);
    for (const Vorspanngruppe& g : k.vorspannung) s.objekt(g);
    return v;
}

bool Unpack_Kontextsatz(const unsigned char* satz, size_t laenge, Nachweiskontext* k)
{
    // The old arrays must go before the assignment, which would otherwise drop the pointers to
    // them.
    Free_Nachweiskontext(k);
    *k = Nachweiskontext{};
    satzbytes::Leser l(satz, laenge);
    l.roh(k->name, sizeof k->name);
    k->name[sizeof k->name - 1] = '\0';
    for (Nachweisumriss& u : k->umrisse) u.n = l.i32();
    k->anzahl_rand = l.i32();
    k->anzahl_zusatz = l.i32();
    k->anzahl_dritte = l.i32();
    k->lagenoption = l.i32();
    k->winkel_kopf = l.f64();
    k->winkel_koerper = l.f64();
    l.f64(k->asw_min, STEGE_MAX);
    Spannstahldaten& sp = k->spannstahl;
    sp.typ_anzahl = l.i32();
    sp.lagen_anzahl = l.i32();
    sp.zwangsflags = l.i32();
    for (Nachweisquerschnitt& q : k->querschnitte) l.objekt(&q);
    for (Querschnittswerte_Arten& w : k->werte) l.objekt(&w);
    l.objekt(&k->mwb1075);
    l.objekt(&k->mwb102);
    const int typ = Get_Querschnittstyp(*k);
    // Counts and type come from the file and steer the allocations and loops below, so they are
    // checked first. Nothing has been allocated yet, hence a plain reset is enough here.
    if (!l.ok() || !Zaehlungen_Gueltig(*k) || typ < QTYP_RECHTECK || typ > QTYP_KREIS || sp.typ_anzahl < 0 ||
        sp.typ_anzahl > SPANNSTAHL_MAX_LAGEN || sp.lagen_anzahl < 0 || sp.lagen_anzahl > SPANNSTAHL_MAX_LAGEN) {
        *k = Nachweiskontext{};
        return false;
    }
    // Has to come after the section type and counts are read and before the layers are filled,
    // since it creates their array.
    Init_Nachweiskontext(k);
    Alloc_Spannstahl_Felder(&sp);
    const int typen = sp.typen ? sp.typ_anzahl : 0;
    const int lagen = sp.lagen ? sp.lagen_anzahl : 0;
    // Turns false when a tendon array could not be allocated; its entries are then not read and
    // the record is rejected at the end.
    bool ok = typen == sp.typ_anzahl && lagen == sp.lagen_anzahl;
    for (Nachweisumriss& u : k->umrisse)
        for (int i = 0; i < u.n; ++i) {
            u.y[i] = l.f64();
            u.z[i] = l.f64();
        }
    l.objekt(&k->abgeleitet);
    for (Stegdaten& w : k->stege) l.objekt(&w);
    for (int i = 0; i < Anzahl_Lagen(*k); ++i) l.objekt(&k->lagen[i]);
    l.f64(k->randneigung, 4);
    l.roh(&k->normfamilie, 1);
    l.f64(k->gamma_c, 3);
    l.f64(k->gamma_s, 3);
    l.objekt(&k->werkstoffe);
    // The material data was stored whole, including pointer values that mean nothing in this run.
    for (Spannungsdehnungslinie*& p : k->werkstoffe.linien) p = nullptr;
    k->punktwert = l.f64();
    sp.vorgabeart = l.i32();
    sp.spannrand = l.i32();
    sp.ys = l.f64();
    sp.zs = l.f64();
    sp.E_mittel = l.f64();
    for (int i = 0; i < typen; ++i) l.objekt(&sp.typen[i]);
    for (int i = 0; i < lagen; ++i) l.objekt(&sp.lagen[i]);
    l.objekt(&k->kus4227);
    l.objekt(&k->kus102);
    for (Vorspanngruppe& g : k->vorspannung) l.objekt(&g);
    // Leftover bytes count as failure too: they show that the record was written with another
    // layout or other counts.
    if (!ok || !l.ok() || l.rest() != 0) {
        Free_Nachweiskontext(k);
        *k = Nachweiskontext{};
        return false;
    }
    return true;
}

// Failures before unpacking leave k untouched, whereas a record rejected by Unpack_Kontextsatz
// leaves it empty.
int Read_Kontextsatz(Nachweiskontext* k, int punktnummer)
{
    if (!Exists_Nachweis_Arbeitsdatei(ARBEITSDATEI_BRQ2)) return KONTEXTSATZ_DATEI_FEHLT;
    const int h = Open_Nachweis_Arbeitsdatei(ARBEITSDATEI_BRQ2, 0, 2);
    if (h < 0) return KONTEXTSATZ_NICHT_OFFEN;
    if (punktnummer < 0) return KONTEXTSATZ_FEHLT;
    const int laenge = vioRecLen_(h, punktnummer);
    // The first four bytes hold the point number, so a length of 4 or less has no content.
    if (laenge <= 4) return KONTEXTSATZ_FEHLT;
    std::vector<unsigned char> satz(static_cast<size_t>(laenge));
    if (vioRdPrt_(h, punktnummer, 0, satz.data(), laenge) != laenge) return KONTEXTSATZ_FEHLT;
    if (satzbytes::Lies_I32(satz.data()) != punktnummer) return KONTEXTSATZ_FEHLT;
    if (!Unpack_Kontextsatz(satz.data() + 4, satz.size() - 4, k)) return KONTEXTSATZ_FEHLT;
    const int anwendung = CurOb_Application_Number_();
    // Except in the application with two norms, the running application decides the norm family,
    // overriding the stored one.
    if (anwendung != ANWENDUNG_ZWEI_NORMEN) k->normfamilie = Get_Nummer(anwendung == ANWENDUNG_DIN4227 ? Normfamilie::DIN4227 : Normfamilie::FB102);
    return KONTEXTSATZ_GELESEN;
}

// The packed bytes do not contain the point number; it is passed separately.
int Write_Kontextsatz(const Nachweiskontext& k, int punktnummer)
{
    const std::vector<unsigned char> satz = Pack_Kontextsatz(k);
    return Write_Arbeitsdatei_Satz(ARBEITSDATEI_BRQ2, satz.data(), static_cast<int>(satz.size()), punktnummer);
}
