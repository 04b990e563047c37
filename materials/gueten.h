// Grade tables of concrete and reinforcing steel: names and characteristic
// values of every grade a material record can refer to by index.
//
// Concrete grade index: 0..4 the grades of DIN 1045 (7.88), 5..29 the newer
// grades (5..19 EN/DIN grades, 14..19 high-strength, 20..29 Austrian),
// 30 the free grade.  Steel grade index: 0..2 DIN 1045 (7.88), 3..8 newer
// grades (7, 8 Austrian only), 9 the free grade.
#pragma once

constexpr int ANZAHL_STAHL_ALT = 3;
constexpr int ANZAHL_STAHL_NEU = 6;
constexpr int ANZAHL_BETON_ALT = 5;
constexpr int ANZAHL_BETON_NEU = 25;
constexpr int ANZAHL_LEICHTBETON = 11;
constexpr int ERSTE_HOCHFESTE_GUETE = 9;  // places into the newer concrete list

constexpr int BETON_ERSTE_NEU = ANZAHL_BETON_ALT;                                   // 5
constexpr int BETON_ERSTE_HOCHFEST = ANZAHL_BETON_ALT + ERSTE_HOCHFESTE_GUETE;      // 14
constexpr int BETON_ERSTE_OENORM = ANZAHL_BETON_ALT + ANZAHL_BETON_NEU - 10;        // 20
constexpr int BETON_FREI = ANZAHL_BETON_ALT + ANZAHL_BETON_NEU;                     // 30
constexpr int BETON_LETZTE_LEICHT = ANZAHL_BETON_ALT + ANZAHL_LEICHTBETON - 1;      // 15

constexpr int STAHL_BST500 = 2;
constexpr int STAHL_BST500A = 3;
constexpr int STAHL_BST500B = 4;
constexpr int STAHL_GFK = 5;
constexpr int STAHL_GITTERTRAEGER = 6;
constexpr int STAHL_OE_BST550 = 7;
constexpr int STAHL_OE_BST600 = 8;
constexpr int STAHL_FREI = ANZAHL_STAHL_ALT + ANZAHL_STAHL_NEU;                     // 9

struct BetonGueteAlt {
  const char* Name;
  double beta_WN;  // nominal strength
  double beta_R;   // design value of the old code
  double E;
};

struct BetonGueteNeu {
  const char* Name;
  const char* Name_Leicht;  // null for grades without a lightweight name
  double f_ck;
  double f_ck_cube;
  double E_oenorm;
  double f_ctm_oenorm;
  double eps_c2;
  double eps_c2u;
  double n;
  double eps_c1;
  double eps_c1u;
};

struct StahlGuete {
  const char* Name;
  double f_yk;
  double k;  // f_tk / f_yk
  double eps_uk;
  double E_s;
};

extern const BetonGueteAlt Betongueten_Alt[ANZAHL_BETON_ALT];
extern const BetonGueteNeu Betongueten_Neu[ANZAHL_BETON_NEU];
extern const StahlGuete Stahlgueten_Alt[ANZAHL_STAHL_ALT];
extern const StahlGuete Stahlgueten_Neu[ANZAHL_STAHL_NEU];
extern const char* const Name_Frei;  // " frei"

// Table names by index; " frei" for the free grade and above.
const char* Get_Betonguete_Name(int guete);
const char* Get_Stahlguete_Name(int guete);
// The lightweight name for grades 5..15, else the normal name.
const char* Get_Leichtbeton_Name(int guete);
