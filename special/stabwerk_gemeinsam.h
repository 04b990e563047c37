// What the strut-and-tie designs of the corbel and the dapped beam end and
// their document bodies share: the shear stresses of DIN 1045 (7.88),
// Table 13, the texts of the splitting stirrups, the symbol bytes of the
// output font and the message list that counts errors.
#pragma once

#include <cstdio>

#include "frame/fehlerliste.h"
#include "frame/texte.h"

namespace stabwerk {

// By concrete grade B 15, B 25, B 35, B 45, B 55 (MN/m²).
inline constexpr double Tau011[5] = {0.35, 0.5, 0.6, 0.7, 0.8};
inline constexpr double Tau012[5] = {0.5, 0.75, 1.0, 1.1, 1.25};
inline constexpr double Tau02[5] = {1.2, 1.8, 2.4, 2.7, 3.0};
inline constexpr double Tau03[5] = {2.0, 3.0, 4.0, 4.5, 5.0};

// Splitting stirrups; the document takes the row ("h" or "v") from the
// first character.
inline constexpr const char* KONSTRUKTIV = "A\316\\sbü,h\316r und A\316\\sbü,v\316r konstruktiv";
inline constexpr const char* HORIZONTAL = "horizontale Bügelbewehrung (A\316\\sbü,v\316r konstr.)";
inline constexpr const char* VERTIKAL = "vertikale Bügelbewehrung (A\316\\sbü,h\316r konstr.)";
inline constexpr const char* HORIZONTAL_KURZ = "horizontale Bügelbew. (A\316\\sbü,v\316r konstr.)";
inline constexpr const char* VERTIKAL_KURZ = "vertikale Bügelbew. (A\316\\sbü,h\316r konstr.)";
inline constexpr const char* V_KONSTRUKTIV = " (A\316\\sbü,v\316r konstr.)";
inline constexpr const char* NUR_VERTIKAL = "vertikale Bügelbewehrung";

// Symbol bytes of the output font.
inline constexpr char Pfeil[] = "\210";
inline constexpr char Delta[] = "\243";
inline constexpr char Sigma[] = "\314";
inline constexpr char Tau[] = "\326";
inline constexpr char Theta[] = "\312";
inline constexpr char Alpha[] = "\272";
inline constexpr char Haenge[] = "\207";
inline constexpr char Kleiner_Gleich[] = "\363";

// The relation sign of a printed check, compared as 4-byte floats.
inline const char* Rel(double a, double b) { return Get_Relation_Sign_Le(static_cast<float>(a), static_cast<float>(b)); }

// Messages into the error list (may be null); errors are counted, notes not.
struct Meldungen {
  FILE* liste;
  int fehler = 0;
  void Fehler(const char* t) { fehler = 1, Write_Fehlerzeile(liste, 1, t); }
  void Hinweis(const char* t) { Write_Fehlerzeile(liste, 1, t); }
};

}  // namespace stabwerk
