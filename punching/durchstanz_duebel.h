// Punching with shear studs (DIN 1045 (7.88) with the rules of the stud
// approvals): rails of double-headed studs laid radially in lines.  The
// route finds how far the studded zone must reach from the face of the
// loaded area, the number of studs per line from the table of five entries
// (2 .. 6 studs, the zone reaching s = 0.35 + 0.7 (n - 1) times d), and
// verifies the stress at the inner section (at d from the faces) against
// kappa_s tau_02 and at the outer section (at the zone's extent t from the
// centre) against the allowed stress without punching reinforcement.
//
// Coordinates of the sections as for the perimeters: origin at the centre
// of the loaded area, x and y as in the geometry record; the free edge of
// situation 1 lies above the area (y = b_y/2 + e_y), that of situation 2 to
// its left (x = -(b_x/2 + e_x)).  Units m, kN, kN/m².
#pragma once

#include "punching/durchstanz_ergebnis.h"

inline constexpr int DUEBEL_EINTRAEGE = 5;

// One entry of the stud table.
struct Duebeleintrag {
  int anzahl;      // studs in a line
  double bereich;  // extent of the studded zone, times d
  int schienen_2, schienen_3;  // rails with two and with three studs
  int konstante, anzahl_2;     // 2 and n - 2
};
extern const Duebeleintrag DUEBELTABELLE[DUEBEL_EINTRAEGE];

// Situation of the loaded area for the studs.
enum Duebellage : int { DUEBEL_INNEN = 0, DUEBEL_RAND_OBEN = 1, DUEBEL_RAND_LINKS = 2, DUEBEL_ECKE = 3 };

// The route: 0 done; 100 with "Noch nicht implementiert!" for more than one
// loaded area; 10 with "Stuetzenkopfverstärkung bei Bemessung mit
// Schubdübeln nicht möglich!" for a column head (both in a message box).
[[nodiscard]] int Calc_Durchstanz_Schubduebel(const DurchstanzGeometrie* g, const DurchstanzLasten* l,
                                              const DurchstanzParameter* p, DurchstanzErgebnisDuebel* e);

// Required extent l_s of the zone, the table entry, the plain lengths of
// the inner section (at d/2) and of the outer one, and the situation.
void Calc_Duebelbereich(int i, const DurchstanzGeometrie* g, double kappa_1, double d, double V,
                        const DurchstanzParameter* p, double* l_s, int* eintrag, double* u_i, double* u_a,
                        int* lage);

// The inner section (at d from the faces) and the outer one (at t from the
// centre) with free edges and openings: u_1, u_2.
void Calc_Duebel_Rundschnitte(int i, const DurchstanzGeometrie* g, int lage, double d, double t, double* u_1,
                              double* u_2);

// The first entry whose extent is not below l_s/d; the last (4) beyond
// 3.85.
int Find_Duebelanzahl(double bereich);

// Shadow of one opening seen from the centre (angles in [0, 2 pi); a shadow
// across +x has start > end): a circle its centre angle +- atan(D / 2c), a
// rectangle (turned by its angle) the range of its corners.
void Calc_Schatten_Aussparung_Duebel(int art, double x, double y, double a, double b, double winkel,
                                     double* anfang, double* ende);

// Kinds of the chain entries: a straight segment or an arc (about the
// entry's centre) to the next entry's start, and the end of the chain.
enum Kettenart : int { KETTE_GERADE = 0, KETTE_BOGEN = 1, KETTE_ENDE = 2 };

// Counted length of a chain (kinds ending with KETTE_ENDE, start points,
// arc centres): every segment walked in steps of 0.01 from its start, a
// last partial step counted whole, a step counted when its middle lies in
// no opening's shadow.  Arcs run clockwise and never exceed a half circle.
double Calc_Kette_Laenge_Duebel(const int* art, const Punkt2* anfang, const Punkt2* mitte, int n_aussparungen,
                                const double* anfangswinkel, const double* endwinkel);

// 1 when (x, y) lies strictly inside one of the shadows.
int Punkt_Verschattet_Duebel(double x, double y, int n_aussparungen, const double* anfangswinkel,
                             const double* endwinkel);
