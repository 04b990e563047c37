// Golden documents of the biaxial component through the whole report
// driver: the rectangle of every layout kind and run mode, T and I, an L
// polygon with an opening, a point opening, bar and line groups, the three
// serviceability checks, the zone method with its hot design, and DIN 1045
// (7.88) with restraint.  Beside each file the values that matter are held
// against the design's results and hand values, so that a regenerated file
// is reviewed against numbers, not only against its former self.
#include <cmath>
#include <string>

#include "components/polygon/polygon_eingabe.h"
#include "components/tests/bericht_zweiachsig_hilfe.h"
#include "testhilfen/golden.h"

namespace {

using namespace zw_test;
using namespace zb_test;

std::string Golden(const std::string& name) {
  return std::string(DREVO_SOURCE_DIR) + "/components/tests/daten/zweiachsig_" + name + ".OLI";
}

// Writes the document of t (printing, no sheet) into a fresh position and
// compares it with its golden file.
std::string Dokument(Bauteil& t, const std::string& name) {
  Position pos;
  EXPECT_EQ(Write_Bericht_Zweiachsig(t.b, 0), 0);
  const std::string text = pos.Dokument();
  EXPECT_TRUE(golden::Vergleiche_Datei(text, Golden(name)));
  return text;
}

std::string F1(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}
std::string F2(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// "erf A_s = a/b/c/d" of a summary line with the group values given.
std::string Werte(const BauteilZweiachsig* b, double (*wert)(const BauteilZweiachsig*, int)) {
  std::string s = "= " + F1(wert(b, 0));
  for (int j = 1; j < b->parameter.n_gruppen; ++j) s += "\316b/" + F1(wert(b, j));
  return s;
}
int Zaehle_Text(const std::string& s, const std::string& teil) {
  int n = 0;
  for (size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
  return n;
}

double Biegung(const BauteilZweiachsig* b, int j) { return b->gruppenergebnis[j].As_Biegung; }
double Gesamt(const BauteilZweiachsig* b, int j) { return b->gruppenergebnis[j].As_Gesamt; }

void Schub(BauteilZweiachsig* b) {
  NachweisparameterZweiachsig& p = b->parameter;
  p.schub_status = 1;
  p.schub_stahl = 9;
  p.schub_theta = 0;
}

// Rectangle 40/60 (b/h), EN 1992-1-1, C30/37, corner groups at 5 cm;
// biaxial bending with shear and torsion, explanations on.
TEST(GoldenZweiachsig, RectangleWithShearAndTorsion) {
  Bauteil t(Norm::EC2);
  t.Rechteck(60, 40, 5);
  Schub(t.b);
  t.b->parameter.rang_modus = 3;
  t.b->parameter.ausgabe_lang = 1;
  t.Zeile(1.0, -500, 200, 80, 50, 100, 20);
  t.Zeile(1.0, 0, 200, 0, 0, 0, 0);
  const std::string s = Dokument(t, "rechteck_schub_torsion");
  const BauteilZweiachsig* b = t.b;
  // A_c = 40 x 60 = 24 dm²; I_y = 40 x 60³ / 12 = 72 dm⁴, I_z = 60 x 40³ / 12 = 32 dm⁴; z_s = 30 cm
  EXPECT_TRUE(Hat(s, "A\316\\c\316r = 24.0 dm\316/2\316r   Flächenträgheitsmomente: I\316\\cys\316r = 72.0 dm\316/4\316r,  I\316\\czs\316r = 32.0 dm\316/4\316r")) << s;
  EXPECT_TRUE(Hat(s, "y\316\\s\316r = 0.0 cm,  z\316\\s\316r = 30.0 cm"));
  // the summary line holds the governing bending areas
  EXPECT_TRUE(Hat(s, "Längsbewehrung:    erf A\316\\s\316r\316b " + Werte(b, Biegung)));
  // torsion: the row's A_s,T and the combined check; the summary takes the
  // two-legged total 2 a_s,büT + a_s,büV
  const ErgebnisZweiachsig& e = b->ergebnisse[0];
  EXPECT_GT(double{e.Schub_Werte[2]}, 0.0);
  EXPECT_TRUE(Hat(s, "   LF 1:   (T\316\\Ed\316r/T\316\\Rdmax\316r)")) << s;
  EXPECT_NEAR(b->summen[ZW_SUMME_S3], 2.0 * b->summen[ZW_SUMME_S2] + b->summen[ZW_SUMME_S1], 0.01);
  // V_y's values stand in the y columns: the y lever arm of row 1 from the
  // V_y direction (Schub_2), z from the V_z direction (Schub_1)
  char zeile[160];
  std::snprintf(zeile, sizeof zeile, "%8.2f%8.2f%6.1lf%8.2f%6.1f%8.2f%6.1lf", 50.0, 100.0, e.Schub_2[6], e.Schub_2[1], e.Schub_2[3],
                e.Schub_2[4], e.Schub_1[6]);
  EXPECT_TRUE(Hat(s, zeile)) << zeile;
  // EN 1992-1-1 (6.9) with alpha_cw = 1 and nu_1 = 0.6 (1 - 30/250) = 0.528: V_Rd,max of the z
  // direction = b_w z nu_1 f_cd / (cot + tan) with the printed strut angle and lever arm
  const double th = e.Schub_1[3] * M_PI / 180.0, z = e.Schub_1[6] * 0.01;
  EXPECT_GT(double{e.Schub_1[4]}, 0.0);
  EXPECT_LE(double{e.Schub_1[4]}, 0.40 * z * 0.528 * 20000.0 / (1.0 / std::tan(th) + std::tan(th)) + 0.5);
}

// Layout kind 1 (own left and right distances) under DIN 1045-1 with both
// minimum rules: the robustness rows of the cracking moments stand without
// a number and are given back after the document.
TEST(GoldenZweiachsig, RectangleDin1045_1WithRobustnessRows) {
  Bauteil t(Norm::DIN1045_1);
  t.Rechteck(60, 30, 5);
  t.b->variante = 1;
  t.b->randabstand_rechts = 6;
  t.b->parameter.min_wert = 1;
  t.b->parameter.rang_modus = 1;
  t.b->parameter.ausgabe_lang = 1;
  t.Zeile(1.0, 0, 200, 0);
  t.Zeile(1.0, -100, 120, 30);
  const std::string s = Dokument(t, "rechteck_din1045_1");
  EXPECT_EQ(t.b->lasten.n, 2);
  // the cracking moment of the 30/60 section: f_ctm W = 2.9 x 0.3 x 0.36 / 6 MNm = 52.2 kNm
  const double fctm = t.b->material.Betoneintraege[0].f_ctm;
  const std::string mcr = F2(fctm * 1000 * 0.3 * 0.36 / 6);
  EXPECT_TRUE(Hat(s, "\n \316{\316L}" + std::string(24 - mcr.size(), ' ') + mcr + "    0.00 ")) << s;
  EXPECT_TRUE(Hat(s, "M\316\\Ed\316r = M\316\\cr\316r = f\316\\ctm\316r W\316\\c\316r \210 min. Bewehrung (13.1.1)")) << s;
  EXPECT_TRUE(Hat(s, "   d\316\\l\316r = 5.0 cm   d\316\\r\316r = 6.0 cm\n")) << s;
  EXPECT_TRUE(Hat(s, "ZRV_721.OCM")) << s;
}

// The run modes with given areas of 5 cm² per corner: safety check, strain
// state, stress resultants (DIN 1045-1, 30/60).
TEST(GoldenZweiachsig, RunModesOneToThree) {
  for (int art : {1, 2, 3}) {
    Bauteil t(Norm::DIN1045_1);
    t.Rechteck(60, 30, 5);
    NachweisparameterZweiachsig& p = t.b->parameter;
    p.rechenmodus = art;
    p.ausgabe_lang = 1;
    for (int j = 0; j < 4; ++j) p.gruppen[j].a_min = 5.0;
    p.dehnung_winkel = 90, p.dehnung_1 = -3.5, p.dehnung_2 = 5.0, p.dehnung_2_art = 2;
    t.Zeile(1.0, -300, 150, 20);
    const std::string s = Dokument(t, "modus" + std::to_string(art));
    // the given areas: "Σ A_s = 20.0 cm²" (no "erf") and ratio 20 / 1800 = 1.11 %
    EXPECT_TRUE(Hat(s, "Gesamtfläche der Längsbewehrung: \262A\316\\s\316r = 20.0 cm\316/2\316r  \210  \313\316\\s\316r = 1.11%\n")) << art << s;
    if (art == 1) {
      EXPECT_TRUE(Hat(s, "relative Tragfähigkeit:    min t = " + F2(t.E(0).Sicherheitsfaktor))) << s;
      EXPECT_GT(double{t.E(0).Sicherheitsfaktor}, 1.0);
    }
    if (art == 3) {
      // the plane -3.5 / 5.0 per mille about y: no M_z, N and M_y of the run
      EXPECT_TRUE(Hat(s, "N\316\\Rd\316r\316b = " + F1(t.b->summen[ZW_SUMME_N]) + " kN")) << s;
      EXPECT_TRUE(Hat(s, "M\316\\zRd\316r\316b = 0.0 kNm")) << s;
    }
  }
}

// Checks only: the stress check of a 30/60 rectangle with 2 x 5 cm² at the
// bottom under M = 150 kNm, linear law E_s/E_cm (state II by hand).
TEST(GoldenZweiachsig, ChecksOnlyStressLimitAgainstStateTwo) {
  Bauteil t(Norm::EC2);
  t.Rechteck(60, 30, 5);
  MaterialRecord& m = t.b->material;
  m.Arbeitslinie_GZG = GZG_LINEAR_ES_ECM;
  Calc_Material_Kennwerte(&m);
  NachweisparameterZweiachsig& p = t.b->parameter;
  p.rechenmodus = 4;
  p.ausgabe_lang = 1;
  p.spann_status = 1;
  p.spann_stahl = p.spann_beton = 1;
  p.spann_stahl_vorgabe = p.spann_beton_vorgabe = 1;
  p.spann_stahl_grenze = 400;
  p.spann_beton_grenze = 25;
  for (int j = 0; j < 4; ++j) p.gruppen[j] = {0, j < 2 ? 5.0 : 0.0, j < 2 ? 5.0 : 0.0, 1.0, 0, 0};
  t.Zeile(1.0, 0, 150, 0);
  const std::string s = Dokument(t, "nachweise_spannung");
  // alpha = E_s/E_cm, b x²/2 = alpha A_s (d - x), z = d - x/3, sigma_s = M/(A_s z)
  const double alpha = 200000.0 / m.Betoneintraege[0].E_cm, As = 10e-4, b = 0.3, d = 0.55;
  const double x = (-alpha * As + std::sqrt(alpha * As * alpha * As + 2 * b * alpha * As * d)) / b;
  const double sigma_s = 150.0 / (As * (d - x / 3)) * 0.001;
  char zeile[64];
  std::snprintf(zeile, sizeof zeile, "  1 %7.1f %7.1f ", sigma_s, sigma_s);
  EXPECT_TRUE(Hat(s, zeile)) << zeile << s;
  EXPECT_TRUE(Hat(s, " \316bBemessungsgrößen\316r\n")) << s;
  EXPECT_TRUE(Hat(s, "keine zusätzliche Spannungsbewehrung !")) << s;
  EXPECT_TRUE(Hat(s, "Spannungsnachweis (DIN EN 1992-1-1")) << s;
}

// T-beam and I-section with shear: the note that only the web is designed.
TEST(GoldenZweiachsig, TAndISectionsWithShear) {
  for (int typ : {ZWEIACHSIG_PLATTENBALKEN, ZWEIACHSIG_I_QUERSCHNITT}) {
    Bauteil t(Norm::EC2);
    BauteilZweiachsig* b = t.b;
    b->typ = typ;
    b->hoehe = 60, b->gurtdicke_oben = 15, b->stegbreite = 30, b->gurtbreite_oben = 90;
    if (typ == ZWEIACHSIG_I_QUERSCHNITT) b->gurtdicke_unten = 15, b->gurtbreite_unten = 60;
    b->randabstand_oben = b->randabstand_unten = b->randabstand_seitlich = b->randabstand_rechts = 5;
    b->variante = 1;
    b->betonflaeche = typ == ZWEIACHSIG_PLATTENBALKEN ? 0.3 * 0.45 + 0.9 * 0.15 : 0.3 * 0.3 + 0.9 * 0.15 + 0.6 * 0.15;
    Schub(b);
    b->parameter.rang_modus = 1;
    t.Zeile(1.0, 0, 300, 40, 20, 150, 0);
    const std::string s = Dokument(t, typ == ZWEIACHSIG_PLATTENBALKEN ? "plattenbalken" : "doppel_t");
    EXPECT_TRUE(Hat(s, "Es wird nur der Steg bemessen; der Anschluss von Zug-/Druckgurt muss gesondert nachgewiesen werden.")) << s;
    EXPECT_FALSE(Hat(s, "Ersatzquerschnitt")) << s;
    EXPECT_TRUE(Hat(s, typ == ZWEIACHSIG_PLATTENBALKEN ? "   h = 60.0 cm   h\316\\o\316r = 15.0 cm\n   b\316\\o\316r = 90.0 cm   b\316\\u\316r = 30.0 cm\n"
                                                        : "   h\316\\u\316r = 15.0 cm   b\316\\u\316r = 60.0 cm\n"))
        << s;
    EXPECT_TRUE(Hat(s, "Längsbewehrung:    erf A\316\\s\316r\316b " + Werte(b, Biegung))) << s;
    // Each direction is designed for its own shear force (EN 1992-1-1
    // 6.2.3(3), f_ywd = 434.78, nu_1 f_cd = 0.528 * 20 N/mm², cot theta = 2.5):
    // V_z = 150 kN on the web 30 cm, z = 0.9 d = 0.9 * 55 = 49.5 cm:
    // a_sw = 0.150 / (0.495 * 434.78 * 2.5) = 2.79 cm²/m, V_Rd,max = 0.30 *
    // 0.495 * 0.528 * 20 / 2.9 = 540.74 kN; V_y = 20 kN across the depth 60
    // cm, z = 0.9 * (30 - 5) = 22.5 cm: V_Rd,max = 0.60 * 0.225 * 0.528 * 20 /
    // 2.9 = 491.59 kN.
    EXPECT_TRUE(Hat(s, "  1  ---    20.00  150.00  22.5 ")) << s;
    EXPECT_TRUE(Hat(s, "  21.8  491.59  49.5 ")) << s;
    EXPECT_TRUE(Hat(s, "  21.8  540.74   2.79   \n")) << s;
  }
}

// An L polygon (outline 6 points) with a rectangular opening, a point
// opening, two bar groups and a line group of two lines.
Querschnitt* L_Mit_Aussparungen() {
  const double y[6] = {0.25, -0.25, -0.25, 0.05, 0.05, 0.25}, z[6] = {0.6, 0.6, 0.4, 0.4, 0.0, 0.0};
  Spannungsdehnungslinie* stahl = nullptr;
  Querschnitt* q = Umriss(y, z, 6, &stahl);
  Spannungsdehnungslinie* beton = Get_Spannungsdehnungslinie(q, 0);
  // opening 10 x 10 cm in the stem, its edges the other way round
  const double ay[4] = {0.2, 0.2, 0.1, 0.1}, az[4] = {0.1, 0.2, 0.2, 0.1};
  Querschnittsknoten* k[4];
  for (int i = 0; i < 4; ++i) Add_Querschnittsknoten(q, k[i] = Create_Querschnittsknoten(0, ay[i], az[i]));
  Querschnittsgruppe* a = Create_Querschnittsflaeche(0, beton);
  Add_Querschnittsgruppe(q, a);
  for (int i = 0; i < 4; ++i) {
    Querschnittskante* e = Create_Querschnittskante(0, k[i], k[(i + 1) % 4], 0);
    Add_Querschnittskante(q, e);
    Add_Querschnittsflaeche_Kante(a, e);
  }
  auto punkte = [&](std::initializer_list<std::pair<double, double>> p) {
    Querschnittsgruppe* g = Create_Punktgruppe(0, stahl);
    Add_Querschnittsgruppe(q, g);
    for (auto [py, pz] : p) {
      Querschnittsknoten* n = Create_Querschnittsknoten(0, py, pz);
      Add_Querschnittsknoten(q, n);
      Add_Punktgruppe_Punkt(g, n, 1e-4);
    }
  };
  punkte({{0.2, 0.55}, {-0.2, 0.55}});
  punkte({{0.2, 0.05}, {0.1, 0.05}});
  Querschnittsknoten* l[3] = {Create_Querschnittsknoten(0, -0.2, 0.45), Create_Querschnittsknoten(0, 0.0, 0.45),
                              Create_Querschnittsknoten(0, 0.2, 0.45)};
  Querschnittsgruppe* lg = Create_Liniengruppe(0, stahl);
  Add_Querschnittsgruppe(q, lg);
  for (Querschnittsknoten* n : l) Add_Querschnittsknoten(q, n);
  for (int i = 0; i < 2; ++i) {
    Querschnittskante* e = Create_Querschnittskante(0, l[i], l[i + 1], 0);
    Add_Querschnittskante(q, e);
    Add_Liniengruppe_Linie(lg, e, 1e-4 / 0.4);
  }
  // point opening of 12.6 cm² (a pipe of 4 cm) in the wide part
  Querschnittsgruppe* pa = Create_Punktgruppe(0, beton);
  Add_Querschnittsgruppe(q, pa);
  Querschnittsknoten* pk = Create_Querschnittsknoten(0, -0.1, 0.5);
  Add_Querschnittsknoten(q, pk);
  Add_Punktgruppe_Punkt(pa, pk, -12.6e-4);
  return q;
}

TEST(GoldenZweiachsig, LPolygonWithOpeningsPointAndLineGroups) {
  Bauteil t(Norm::EC2);
  BauteilZweiachsig* b = t.b;
  b->typ = ZWEIACHSIG_POLYGON;
  b->hoehe = 1;            // openings
  b->gurtdicke_oben = 2;   // point groups
  b->gurtdicke_unten = 1;  // line groups
  b->querschnitt = L_Mit_Aussparungen();
  ASSERT_EQ(Calc_Polygonquerschnitt_Kennwerte(b), 0);
  b->betonflaeche = 0.5 * 0.2 + 0.2 * 0.4 - 0.01 - 12.6e-4;
  b->parameter.n_gruppen = 3;
  b->parameter.ausgabe_lang = 1;
  for (int j = 0; j < 3; ++j) b->parameter.gruppen[j] = {1 + (j == 1), 0.0, 100.0, 1.0, 0.0, 0.0};
  Schub(b);
  t.Zeile(1.0, -200, 180, 20, 0, 80, 0);
  t.Zeile(1.0, 100, 120, -30);
  const std::string s = Dokument(t, "polygon_l");
  // box 50 x 60 cm: scale max(50 / 8, 60 / 3) = 20, w = 50 / 20 = 2.5 cm, raised to 4.0:
  // the second column at 5.5 cm, the groups table at 5.8 cm
  EXPECT_TRUE(Hat(s, "#OLI_MARGINS 1 5.50 0.00\n#OLI_FLAGS 0x280\n")) << s;
  EXPECT_TRUE(Hat(s, "#OLI_MARGINS 1 5.80 0.00")) << s;
  // point table: 6 outline points (B), 4 of the opening (A_a), the point
  // opening with 12.6 cm², 2 + 2 bars (E 1, E 2) with the rule before the
  // first, the line group 3 with three nodes (L)
  EXPECT_TRUE(Hat(s, "   1   25.0   60.0   ---- B\n")) << s;
  EXPECT_TRUE(Hat(s, "   7   20.0   10.0   ---- A\316\\a\316r\n")) << s;
  EXPECT_TRUE(Hat(s, "  11  -10.0   50.0  12.6  P\n")) << s;
  EXPECT_TRUE(Hat(s, " \316{\316L} 12   20.0   55.0    1   E\n")) << s;
  EXPECT_TRUE(Hat(s, "  16  -20.0   45.0    3   L\n  17    0.0   45.0    3   L\n  18   20.0   45.0    3   L\n")) << s;
  EXPECT_FALSE(Hat(s, "  19 ")) << s;
  // the title drawing numbers the same 18 points in the same order
  EXPECT_TRUE(Hat(s, " 33 \256" "18\257\n")) << s;
  EXPECT_FALSE(Hat(s, " 33 \256" "19\257\n")) << s;
  EXPECT_TRUE(Hat(s, "Ersatzquerschnitt")) << s;
  EXPECT_TRUE(Hat(s, "Längsbewehrung:    erf A\316\\s\316r\316b " + Werte(b, Biegung))) << s;
}

// All three serviceability checks on a design (EN 1992-1-1, 30/60).
TEST(GoldenZweiachsig, RectangleWithTheThreeChecks) {
  Bauteil t(Norm::EC2);
  t.Rechteck(60, 30, 5);
  MaterialRecord& m = t.b->material;
  m.Arbeitslinie_GZG = GZG_LINEAR_ES_ECM;
  Calc_Material_Kennwerte(&m);
  t.b->variante = 1;  // the crack check takes the four corner groups of a kind other than 0
  NachweisparameterZweiachsig& p = t.b->parameter;
  p.ausgabe_lang = 1;
  p.rang_modus = 1;
  for (int j = 0; j < 4; ++j) p.gruppen[j].grenzdurchmesser = 16;
  p.riss_status = 1;
  p.riss_verfahren = 1;
  p.riss_art = 2;
  p.riss_klasse = 1;
  p.riss_wk = 0.3;
  p.riss_kzt = 1.0;
  p.ermued_status = 1;
  p.ermued_verfahren = 0;
  p.ermued_stahl = p.ermued_beton = 1;
  p.ermued_dsigma_rsk = 162.5;
  p.ermued_gamma_s = 1.15;
  p.ermued_gamma_c = 1.5;
  p.ermued_t0 = 28;
  p.spann_status = 1;
  p.spann_stahl = p.spann_beton = 1;
  p.spann_stahl_faktor = 0.8, p.spann_stahl_grenze = 400;
  p.spann_beton_faktor = 0.6, p.spann_beton_grenze = 18;
  t.Zeile(1.0, 0, 220, 0);
  t.Zeile(1.0, 0, 120, 0);
  const std::string s = Dokument(t, "rechteck_nachweise");
  const BauteilZweiachsig* b = t.b;
  EXPECT_TRUE(Hat(s, "Begrenzung der Rissbreite\316r (EC 2, 7.3: 7.3.3 ohne direkte Berechnung)\n")) << s;
  // EN 1992-1-1 keeps no environment index (the validation clears it): three blanks, then the limit
  EXPECT_TRUE(Hat(s, "   Rissbreite w\316\\k\316r = 0.30 mm\n")) << s;
  // state II of the cracked 30/60 rectangle (linear law E_s/E_cm) under M = 220 kNm on the
  // bottom groups 1 and 2: b x²/2 = alpha A_s (d - x), sigma_s = M / (A_s (d - x/3)); the crack
  // table shows the stress on the raised areas, the stress check starts from the areas
  // after crack width and fatigue
  const GruppenergebnisZweiachsig* G = b->gruppenergebnis;
  const double alpha = 200000.0 / m.Betoneintraege[0].E_cm;
  auto sigma = [&](double As_cm2) {
    const double As = As_cm2 * 1e-4, bw = 0.3, d = 0.55;
    const double x = (-alpha * As + std::sqrt(alpha * As * alpha * As + 2 * bw * alpha * As * d)) / bw;
    return 0.220 / (As * (d - x / 3));  // MN/m²
  };
  EXPECT_NEAR(b->riss.gruppe[0].sigma_s, sigma(2 * (G[0].As_Biegung + G[0].As_Zusatz_Riss)), 0.01 * b->riss.gruppe[0].sigma_s);
  const double vor_spannung = 2 * (G[0].As_Biegung + G[0].As_Zusatz_Riss + G[0].As_Zusatz_Ermuedung);
  EXPECT_NEAR(b->spannungsergebnis[0].werte[0] * 0.001, sigma(vor_spannung), 0.005 * sigma(vor_spannung));
  // U_s2 = 162.5 / 1.15 = 141.30 N/mm² (EN 1992-1-1 6.8.4, Table 6.3N)
  EXPECT_TRUE(Hat(s, "(N\316/*\316r)/\300\316\\s,fat\316r = 141.30 N/mm\316/2\316r\n")) << s;
  EXPECT_TRUE(Hat(s, "= 0.80\316/.\316rf\316\\yk\316r = 400.0 N/mm\316/2\316r")) << s;
  EXPECT_TRUE(Hat(s, "= 0.60\316/.\316rf\316\\ck\316r = -18.0 N/mm\316/2\316r")) << s;
  EXPECT_TRUE(Hat(s, "total A\316\\s\316r\316b " + Werte(b, Gesamt))) << s;
  // the totals: bending plus every addition per group
  for (int j = 0; j < 4; ++j) {
    const GruppenergebnisZweiachsig& g = b->gruppenergebnis[j];
    EXPECT_NEAR(g.As_Gesamt, g.As_Biegung + g.As_Zusatz_Riss + g.As_Zusatz_Ermuedung + g.As_Zusatz_Spannung, 1e-9) << j;
  }
}

// The zone method on a 30/30 column, four sides exposed 90 min, the hot
// design under the design loads times 0.7: the temperature profile and the
// hot section are included, the forces the hot design used are printed.
TEST(GoldenZweiachsig, ZoneMethodWithHotDesignAndProfile) {
  Bauteil t(Norm::EC2);
  t.Rechteck(30, 30, 5);
  t.b->variante = 1;
  t.Zeile(1.35, -1500, 20, 0);
  NachweisparameterZweiachsig& p = t.b->parameter;
  p.ausgabe_lang = 1;
  p.brand_status = 1;
  p.brand_eta_fi = 0.7;
  p.heissbemessung = 1;
  p.brand_seiten = 15;
  p.brand_dauer = 90;
  p.brand_tragverhalten = 1;
  p.rohdichte = 2400;
  p.waermeuebergang = 25;
  p.emissionswert = 0.7;
  p.anfangsfeuchte = 1.5;
  p.brand_zonen = 5;
  p.brand_protokoll = 1;
  const std::string s = Dokument(t, "brand_zonen");
  const BrandergebnisZweiachsig& r = t.b->brand;
  ASSERT_EQ(r.fehler, 0) << s;
  EXPECT_TRUE(Hat(s, "#INCLUDE\n%PROJ%_TPR.oli\n")) << s;
  EXPECT_TRUE(Hat(s, "#INCLUDE\n%PROJ%_TVX.oli\n")) << s;
  EXPECT_TRUE(Hat(s, "#INCLUDE\n%PROJ%_SED.oli\n")) << s;
  EXPECT_TRUE(Hat(s, "Beflammung einer Stütze von  links, rechts, oben, unten,")) << s;
  // the hot design's forces are the design loads times 0.7 (the row factor counted once)
  char kraft[120];
  std::snprintf(kraft, sizeof kraft, "N\316\\Ed,fi\316r = %.2lf kN", r.N_fi);
  EXPECT_TRUE(Hat(s, kraft)) << s;
  EXPECT_NEAR(r.N_fi, -1500 * 1.35 * 0.7, 0.01);
  EXPECT_TRUE(Hat(s, "\301\316\\fi\316r = 0.70)")) << s;
  // the reduced section is the 30 cm less both damaged zones
  EXPECT_TRUE(Hat(s, "reduzierter Querschnitt:  b = " + F2(30 - r.a_zl - r.a_zr) + " cm")) << s;
}

// DIN 1045 (7.88): a row with a restraint factor gives every load echo the
// restraint columns; the group table still names each row.
TEST(GoldenZweiachsig, Din1045_88WithRestraint) {
  Bauteil t(Norm::DIN1045_88);
  t.Rechteck(60, 30, 5);
  t.b->parameter.ausgabe_lang = 1;
  t.b->parameter.rang_modus = 1;
  t.Zeile(1.75, 0, 150, 0);
  t.Zeile(1.75, -200, 100, 20);
  t.b->lasten.zeilen[1].faktor_zwang = 1.0;
  t.b->lasten.zeilen[1].m_y_zwang = 30.0;
  const std::string s = Dokument(t, "din1045_88_zwang");
  EXPECT_TRUE(Hat(s, "N\316\\Zwang\316r M\316\\yZwang\316r M\316\\zZwang\316r")) << s;
  EXPECT_TRUE(Hat(s, " \316bSchnittgrößen und erforderliche Bewehrungsquerschnitte\316r\n")) << s;
  EXPECT_TRUE(Hat(s, "  1.00    0.00   30.00    0.00")) << s;
  EXPECT_TRUE(Hat(s, "Bruttobetonfläche: A\316\\b\316r = 18.0 dm")) << s;
}

}  // namespace

namespace {

// The drawing of the chosen reinforcement of the L polygon: the single bars
// as filled circles with their group labels, the line group drawn at its bar
// width with its label, the sketch of the shear section; the user's scale
// only when it makes the drawing smaller.
TEST(ZeichnungZweiachsig, PolygonWithLabelsShearSketchAndScale) {
  Bauteil t(Norm::EC2);
  BauteilZweiachsig* b = t.b;
  b->typ = ZWEIACHSIG_POLYGON;
  b->hoehe = 1, b->gurtdicke_oben = 2, b->gurtdicke_unten = 1;
  b->querschnitt = L_Mit_Aussparungen();
  ASSERT_EQ(Calc_Polygonquerschnitt_Kennwerte(b), 0);
  b->parameter.schub_status = 1;
  b->lauf.schub_b = 50, b->lauf.schub_h = 60;
  b->lauf.schub_c_o = b->lauf.schub_c_u = b->lauf.schub_c_l = b->lauf.schub_c_r = 5;
  GewaehlteBewehrungZweiachsig& g = b->gewaehlt;
  g.stabgruppen[0] = {2, 5, 0.0};  // E1: 2 Ø16
  g.stabgruppen[2] = {4, 3, 0.0};  // L3: Ø12
  Position pos;
  std::string s = Text([&](FILE* f) { Draw_Bewehrung_Polygon(f, b); });
  EXPECT_TRUE(Hat(s, "Bewehrung nur angedeutet!")) << s;
  EXPECT_TRUE(Hat(s, "Schubquerschnitt:")) << s;
  EXPECT_EQ(Zaehle_Text(s, "E1"), 2) << s;  // one label per bar of group 1
  EXPECT_EQ(Zaehle_Text(s, "L3"), 2) << s;  // one label per line of group 3
  EXPECT_FALSE(Hat(s, "E2")) << s;           // group 2 holds no chosen bars
  EXPECT_TRUE(Hat(s, "4 1\n20 0\n21 1\n23 1 20\n7 9\n")) << s;
  // polygon and sketch, 50 + 50 + 30 cm wide and 60 cm high, fit 16 x 22 cm
  // at 1 : 10 at best; a user scale 1 : 5 would enlarge it and is not taken,
  // 1 : 25 is
  g.massstab = 5;
  s = Text([&](FILE* f) { Draw_Bewehrung_Polygon(f, b); });
  EXPECT_FALSE(Hat(s, "Maßstab 1 : 5\n")) << s;
  g.massstab = 25;
  s = Text([&](FILE* f) { Draw_Bewehrung_Polygon(f, b); });
  EXPECT_TRUE(Hat(s, "Maßstab 1 : 25")) << s;
}

}  // namespace
