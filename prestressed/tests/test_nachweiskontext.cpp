// The check context: start values of the result records, release, the
// cache record of every section type read back field by field, damaged
// cache records, and the stress at a point of the section against the
// strain solver on an unsymmetric T-beam.
#include "prestressed/checks/nachweiskontext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frame/orvi.h"
#include "nachweismodell_hilfen.h"
#include "prestressed/checks/arbeitsdateien.h"
#include "prestressed/bridge/brueckenquerschnittswerte.h"
#include "prestressed/crosssection/nachweisspannungen.h"
#include "punkt_hilfen.h"

namespace {

// A context of the type as the point build leaves it, every cached field
// given a value of its own.
void Fuelle_Kontext(Nachweiskontext* k, int typ)
{
    BrueckenQuerschnitt q{};
    ASSERT_EQ(Init_Brueckenquerschnitt(typ, &q, 1), 0);
    Copy_Querschnittskopf_in_Kontext(k, q);
    std::snprintf(k->name, sizeof k->name, "Schnitt %d", typ);
    if (typ == QTYP_HOHLKASTEN) k->umrisse[1].n = k->umrisse[2].n = UMRISS_PUNKTE_HOHLKASTEN_REDUZIERT;
    Init_Nachweiskontext(k);
    double w = 1.0;
    auto naechster = [&w] { return w += 0.25; };
    for (Nachweisumriss& u : k->umrisse)
        for (int i = 0; i < u.n; ++i) u.y[i] = naechster(), u.z[i] = naechster();
    for (int v = 0; v < NACHWEIS_VARIANTEN; ++v) {
        k->querschnitte[v].A = naechster();
        k->querschnitte[v].u = naechster();
        for (Querschnittswerte_Art& a : k->werte[v].art) a = {naechster(), naechster(), naechster(), naechster(),
                                                              naechster(), naechster()};
    }
    for (int i = 0; i < Anzahl_Lagen(*k); ++i) {
        k->lagen[i].As[1] = naechster();
        k->lagen[i].iDs = i;
    }
    k->mwb102.beff[3] = naechster();
    k->abgeleitet.ecke_y[2] = naechster();
    k->abgeleitet.wanddicke = naechster();
    k->stege[1].bw = naechster();
    k->randneigung[3] = naechster();
    k->normfamilie = 1;
    k->gamma_c[2] = naechster();
    k->gamma_s[1] = naechster();
    Init_Werkstoffauswahl(&k->werkstoffe, Werkstoffnormfamilie::NEUE_NORMEN);
    k->winkel_kopf = 0.5;
    k->winkel_koerper = -0.25;
    k->asw_min[1] = naechster();
    k->punktwert = -1.0;
    k->spannstahl.typ_anzahl = k->spannstahl.lagen_anzahl = 2;
    Alloc_Spannstahl_Felder(&k->spannstahl);
    k->spannstahl.lagen[1].anzahl = naechster();
    k->spannstahl.typen[1].A_p = naechster();
    k->spannstahl.spannrand = 2;
    k->spannstahl.E_mittel = 195000;
    k->kus4227.phi[2] = naechster();
    k->kus102.RH = naechster();
    for (Vorspanngruppe& g : k->vorspannung) g = {naechster(), 0, 0, 0, naechster(), naechster(), 7};
    Free_Brueckenquerschnitt(&q);
}

struct Kontextcache : punkt_hilfen::Arbeitsordner {};

TEST_F(Kontextcache, EverySectionTypeReadsBackFieldByField)
{
    for (int typ = QTYP_RECHTECK; typ <= QTYP_KREIS; ++typ) {
        SCOPED_TRACE(typ);
        NachweiskontextPtr a = Create_Nachweiskontext(), b = Create_Nachweiskontext();
        Fuelle_Kontext(a.get(), typ);
        // Results are not cached: an entry in the written context must not
        // come back.
        Nachweiseintrag* e = nullptr;
        ASSERT_EQ(Add_Nachweiseintrag(&e, 0, &a->ergebnisse.biegung301.anzahl, 0, 6, 1, 0, 0, 0), 0);
        a->ergebnisse.biegung301.eintraege = e;
        ASSERT_EQ(Write_Kontextsatz(*a, 10 + typ), 0);
        EXPECT_EQ(Close_Nachweis_Arbeitsdateien(), 1);
        ASSERT_EQ(Read_Kontextsatz(b.get(), 10 + typ), KONTEXTSATZ_GELESEN);
        EXPECT_EQ(Pack_Kontextsatz(*a), Pack_Kontextsatz(*b));
        EXPECT_STREQ(b->name, a->name);
        EXPECT_EQ(b->umrisse[2].n, a->umrisse[2].n);
        EXPECT_EQ(b->umrisse[2].y[b->umrisse[2].n - 1], a->umrisse[2].y[a->umrisse[2].n - 1]);
        EXPECT_EQ(b->werte[2].art[4].Iyz, a->werte[2].art[4].Iyz);
        ASSERT_EQ(Anzahl_Lagen(*b), Anzahl_Lagen(*a));
        EXPECT_EQ(b->lagen[Anzahl_Lagen(*b) - 1].As[1], a->lagen[Anzahl_Lagen(*a) - 1].As[1]);
        EXPECT_EQ(b->spannstahl.typen[1].A_p, a->spannstahl.typen[1].A_p);
        EXPECT_EQ(b->vorspannung[3].Mz, a->vorspannung[3].Mz);
        EXPECT_EQ(b->vorspannung[3].lastfall, 7);
        EXPECT_EQ(b->punktwert, -1.0);
        EXPECT_EQ(b->ergebnisse.biegung301.anzahl, 0);
        EXPECT_EQ(b->ergebnisse.rissbreiten.raender, Get_Nachweisteile(typ));
        for (Spannungsdehnungslinie* l : b->werkstoffe.linien) EXPECT_EQ(l, nullptr);
        for (const Nachweismodellsatz& r : b->modelle)
            for (const Nachweismodell& m : r.slot) EXPECT_EQ(m.modell, nullptr);
    }
}

TEST_F(Kontextcache, MissingShortAndLongRecordsAreRebuilt)
{
    NachweiskontextPtr a = Create_Nachweiskontext(), b = Create_Nachweiskontext();
    EXPECT_EQ(Read_Kontextsatz(b.get(), 0), KONTEXTSATZ_DATEI_FEHLT);
    Fuelle_Kontext(a.get(), QTYP_PLATTENBALKEN);
    ASSERT_EQ(Write_Kontextsatz(*a, 4), 0);
    EXPECT_EQ(Read_Kontextsatz(b.get(), 2), KONTEXTSATZ_FEHLT);
    EXPECT_EQ(Read_Kontextsatz(b.get(), 5), KONTEXTSATZ_FEHLT);
    std::vector<unsigned char> satz = Pack_Kontextsatz(*a);
    // Cut by one byte, one byte too many, a point count beyond the outline.
    std::vector<unsigned char> kurz(satz.begin(), satz.end() - 1);
    std::vector<unsigned char> lang = satz;
    lang.push_back(0);
    std::vector<unsigned char> zaehler = satz;
    zaehler[QUERSCHNITTSNAME_BYTES] = 0xFF;
    for (const auto* s : {&kurz, &lang, &zaehler}) {
        EXPECT_FALSE(Unpack_Kontextsatz(s->data(), s->size(), b.get()));
        EXPECT_EQ(b->lagen, nullptr);
        EXPECT_EQ(b->spannstahl.lagen, nullptr);
    }
    EXPECT_TRUE(Unpack_Kontextsatz(satz.data(), satz.size(), b.get()));
    ASSERT_EQ(Write_Arbeitsdatei_Satz(ARBEITSDATEI_BRQ2, kurz.data(), static_cast<int>(kurz.size()), 6), 0);
    EXPECT_EQ(Read_Kontextsatz(b.get(), 6), KONTEXTSATZ_FEHLT);
}

TEST(Nachweiskontext, StartValuesOfTheResultRecords)
{
    struct Fall {
        int typ, teile;
    } faelle[] = {{QTYP_RECHTECK, 2}, {QTYP_PLATTENBALKEN, 4}, {QTYP_DOPPELT, 6},
                  {QTYP_HOHLKASTEN, 8}, {QTYP_KREIS, 2},      {7, 0}};
    for (const Fall& f : faelle) {
        Nachweiskontext k{};
        k.querschnitte[0].typ = f.typ;
        Init_Nachweiskontext(&k);
        const Nachweisergebnisse& e = k.ergebnisse;
        EXPECT_EQ(e.riss.teile, f.teile);
        EXPECT_EQ(e.mindestbewehrung.teile, f.teile);
        EXPECT_EQ(e.rissbreiten.raender, f.teile);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(e.riss.randspannung[i], -1e9);
            EXPECT_EQ(e.mindestbewehrung.eckspannung[i], -1e9);
            EXPECT_EQ(e.zustand.max_ecke[i], -1e9);
        }
        EXPECT_EQ(e.spannungsgrenzen.stahl_min, 1e9);
        EXPECT_EQ(e.spannungsgrenzen.ecke_min, 1e9);
        EXPECT_EQ(k.lagen, nullptr);
        Free_Nachweiskontext(&k);
    }
}

TEST(Nachweiskontext, ReleaseLeavesNothingAndASecondReleaseDoesNothing)
{
    Nachweiskontext k{};
    k.querschnitte[0].typ = QTYP_RECHTECK;
    k.anzahl_rand = 4;
    k.anzahl_staebe = 2;
    Init_Nachweiskontext(&k);
    ASSERT_NE(k.lagen, nullptr);
    ASSERT_NE(k.staebe, nullptr);
    Nachweisergebnisse& e = k.ergebnisse;
    ASSERT_EQ(Add_Nachweiseintrag(&e.spannung.eintraege, 0, &e.spannung.anzahl, 0, 6, 1, 0, 0, 0), 0);
    ASSERT_EQ(Add_Nachweiseintrag(&e.riss.eintraege, 0, &e.riss.anzahl, 0, 6, 1, 0, 0, 0), 0);
    ASSERT_NE(Add_Feldeintrag(&e.zustand.eintraege, &e.zustand.anzahl), nullptr);
    for (Nachweiseintrag_Felder** p : {&e.spannungsgrenzen.eintraege, &e.rissbreiten.eintraege,
                                       &e.ermuedung.eintraege}) {
        int anzahl = 0;
        Nachweiseintrag_Felder* f = Add_Feldeintrag(p, &anzahl);
        ASSERT_NE(f, nullptr);
        for (double*& d : f->feld) d = static_cast<double*>(std::calloc(3, sizeof(double)));
    }
    e.spannungsgrenzen.anzahl = e.rissbreiten.anzahl = e.ermuedung.anzahl = 1;
    for (double*& d : e.ermuedung.feld) d = static_cast<double*>(std::calloc(3, sizeof(double)));
    k.spannstahl.typ_anzahl = k.spannstahl.lagen_anzahl = 1;
    Alloc_Spannstahl_Felder(&k.spannstahl);
    EXPECT_EQ(Free_Nachweiskontext(&k), 0);
    EXPECT_EQ(k.lagen, nullptr);
    EXPECT_EQ(k.staebe, nullptr);
    EXPECT_EQ(k.spannstahl.lagen, nullptr);
    EXPECT_EQ(e.spannungsgrenzen.eintraege, nullptr);
    EXPECT_EQ(e.ermuedung.feld[5], nullptr);
    EXPECT_EQ(e.zustand.eintraege, nullptr);
    EXPECT_EQ(Free_Nachweiskontext(&k), 0);
}

TEST(Nachweiskontext, TendonArraysStayNullWithoutLayers)
{
    Nachweiskontext k{};
    k.spannstahl.typ_anzahl = 3;
    k.spannstahl.lagen_anzahl = 0;
    Alloc_Spannstahl_Felder(&k.spannstahl);
    EXPECT_EQ(k.spannstahl.lagen, nullptr);
    EXPECT_EQ(k.spannstahl.typen, nullptr);
}

// ---- stress at a point ---------------------------------------------------------

Querschnittswerte_Arten Arten(const Querschnittswerte_Art& a)
{
    Querschnittswerte_Arten w{};
    for (Querschnittswerte_Art& x : w.art) x = a;
    return w;
}

TEST(Spannung_Querschnittspunkt, KindsAreaAndTheUncoupledCase)
{
    // 80 x 120 rectangle: A 0.96 m², Iy 1152 dm⁴, Iz 512 dm⁴, centroid (40, 60).
    const Querschnittswerte_Art r{0.96, 1152, 40, 512, 60, 0};
    const Querschnittswerte_Arten w[3] = {Arten(r), Arten(r), Arten(r)};
    EXPECT_EQ(Calc_Spannung_Querschnittspunkt(6, 0, 0, -2000, 100, 0, w, 0, 0), 0.0);
    EXPECT_EQ(Calc_Spannung_Querschnittspunkt(0, 0, 0, -2000, 100, 0, w, 0, 0), 0.0);
    EXPECT_EQ(Calc_Spannung_Querschnittspunkt(1, 0, 0, -2000, 100, 0, w, 3, 0), 0.0);
    // -2000/0.96 kN/m², 100 kNm over I at 60 cm, 50 kNm over Iz at -40 cm.
    const double s = Calc_Spannung_Querschnittspunkt(1, 0, 0, -2000, 100, 50, w, 0, 0);
    EXPECT_NEAR(s, -2000 / 0.96 / 1000 - 100 * 0.6 / 0.1152 / 1000 - 50 * 0.4 / 0.0512 / 1000, 1e-12);
    Querschnittswerte_Arten klein[3] = {Arten(r), Arten(r), Arten(r)};
    klein[1].art[0].A = 0.000005;
    EXPECT_EQ(Calc_Spannung_Querschnittspunkt(1, 0, 0, -2000, 100, 50, klein, 1, 0), 0.0);
    // Area from record i, moments from record j.
    EXPECT_NEAR(Calc_Spannung_Querschnittspunkt(1, 40, 60, -2000, 0, 0, klein, 0, 1), -2000 / 0.96 / 1000, 1e-12);
}

// An unsymmetric T-beam (left flange 110 cm, right 130 cm) in full
// compression: the stresses of the formula at the four corners equal those
// of the strain plane the solver finds with a linear concrete law.  With
// the product-moment terms added (My Iz + Mz Iyz, Mz Iy + My Iyz) the
// corners differ by up to 0.5 MN/m².  One set of forces gives the same
// stresses both ways (the solver's own sign of Mz is taken care of inside).
struct Spannung_TBalken : nachweismodell_hilfen::Modellbasis {
    Nachweismodellsatz satz{};
    void TearDown() override
    {
        Free_Nachweismodellsatz(&satz);
        Modellbasis::TearDown();
    }
};

TEST_F(Spannung_TBalken, CornerStressesAgainstTheStrainSolver)
{
    p = querschnitt_hilfen::Pruefling(
        QTYP_PLATTENBALKEN, querschnitt_hilfen::Umriss({{20, 0}, {300, 0}, {300, 20}, {190, 25}, {170, 40},
                                                        {170, 150}, {130, 150}, {130, 40}, {110, 25}, {20, 20}}));
    const Nachweismodelldaten d = Daten();
    const Nachweisumriss& u = p.umrisse[0];
    double A, Iy, Iz, Iyz, ys, zs, Sy, Sz;
    ASSERT_EQ(Calc_Polygon_Querschnittswerte(u.y, u.z, u.n, &Iy, &Iz, &Iyz, &ys, &zs, &Sy, &Sz, &A), 1);
    const Querschnittswerte_Art a = Get_Querschnittswerte_Art(A, Iy, Iz, Iyz, ys, zs);
    ASSERT_GT(std::fabs(a.Iyz), 1.0);
    EXPECT_NEAR(a.ys, p.q[0].ys, 1e-9);
    EXPECT_NEAR(a.zs, p.q[0].zs, 1e-9);
    const Querschnittswerte_Arten w[3] = {Arten(a), Arten(a), Arten(a)};
    struct Last {
        double N, My, Mz;
    } lasten[] = {{-8000, 600, 900}, {-8000, -500, 700}, {-6000, 300, -800}};
    const int ecken[4] = {0, 1, 5, 6};
    for (const Last& l : lasten) {
        double beton[4], smin, smax, spann[1];
        int imin, imax;
        ASSERT_EQ(Calc_Nachweisspannungen_Spannungsberechnung(d, &satz, l.N, l.My, l.Mz, 0, beton, &smin, &smax,
                                                              &imin, &imax, spann, NACHWEISSITUATION_ERMUEDUNG),
                  SPANNUNGEN_BERECHNET);
        for (int k = 0; k < 4; ++k) {
            const double s = Calc_Spannung_Querschnittspunkt(1, u.y[ecken[k]], u.z[ecken[k]], l.N, l.My, l.Mz, w, 0, 0);
            ASSERT_LT(s, 0.0) << "the case must stay in compression";
            EXPECT_NEAR(s, beton[k], 1e-4) << "corner " << k << " N " << l.N << " My " << l.My << " Mz " << l.Mz;
        }
    }
}

// Mz alone on a rectangle 80 x 120 cm with a vertical layer of bars at
// each side face (y = 5 and y = 75): the section cracks (the service line
// carries no tension), and the side that the corner formula stretches
// (+y for a positive Mz) is the side whose bars the strain solver puts in
// tension and whose concrete it leaves without stress.  Before the solver
// got the sign of its own convention, a positive Mz stretched the left
// face in the cracked path and the right one in the uncracked path.
TEST_F(Spannung_TBalken, MomentMzAloneStretchesTheSameSideInBothPaths)
{
    lagen.push_back(nachweismodell_hilfen::Lage(5, 10, 5, 110, 20));
    lagen.push_back(nachweismodell_hilfen::Lage(75, 10, 75, 110, 20));
    const Nachweismodelldaten d = Daten();
    const Nachweisumriss& u = p.umrisse[0];
    double A, Iy, Iz, Iyz, ys, zs, Sy, Sz;
    ASSERT_EQ(Calc_Polygon_Querschnittswerte(u.y, u.z, u.n, &Iy, &Iz, &Iyz, &ys, &zs, &Sy, &Sz, &A), 1);
    const Querschnittswerte_Arten w[3] = {Arten(Get_Querschnittswerte_Art(A, Iy, Iz, Iyz, ys, zs)),
                                          Arten(Get_Querschnittswerte_Art(A, Iy, Iz, Iyz, ys, zs)),
                                          Arten(Get_Querschnittswerte_Art(A, Iy, Iz, Iyz, ys, zs))};
    for (const double Mz : {300.0, -300.0}) {
        double beton[4], smin, smax, spann[1];
        int imin, imax;
        ASSERT_EQ(Calc_Nachweisspannungen_Spannungsberechnung(d, &satz, 0.0, 0.0, Mz, 0, beton, &smin, &smax, &imin,
                                                              &imax, spann, NACHWEISSITUATION_ERMUEDUNG),
                  SPANNUNGEN_BERECHNET);
        // The layer in tension: the right one (index 1) for a positive Mz.
        EXPECT_EQ(imax, Mz > 0 ? 1 : 0) << "Mz " << Mz;
        EXPECT_GT(smax, 0.0);
        EXPECT_LT(smin, 0.0);
        for (int k = 0; k < 4; ++k) {
            const double y = u.y[k], z = u.z[k];
            const double linear = Calc_Spannung_Querschnittspunkt(1, y, z, 0.0, 0.0, Mz, w, 0, 0);
            if (linear > 0.0) {
                EXPECT_NEAR(beton[k], 0.0, 1e-9) << "stretched corner " << k << " Mz " << Mz;
            } else {
                EXPECT_LT(beton[k], 0.0) << "compressed corner " << k << " Mz " << Mz;
            }
        }
    }
}

}  // namespace
