#include "special/lasteinleitung_bericht.h"

#include <cmath>

namespace {

const char Pfeil[] = "\210";
const char Sigma[] = "\314";

// The single-load value when it is strictly larger, else the group value.
double Groesser(double einzel, double gruppe) { return einzel > gruppe ? einzel : gruppe; }


int Lastfall(FILE* f, const BauteilLasteinleitung* b, bool gruppe)
{
  const LasteinleitungErgebnis& r = b->ergebnis;
  const Spaltzugfall& ver = gruppe ? r.vertikal_V : r.vertikal_v;
  const Spaltzugfall& hor = gruppe ? r.horizontal_V : r.horizontal_v;
  const Spaltzugfall& pla = gruppe ? r.platte_V : r.platte_v;
  std::fprintf(f, "  vertikal  : Zugkraft Z\316\\v\316r = %.1f kN %s A\316\\s,v\316r = %.1f cm\316/2\n", ver.Z, Pfeil,
               gruppe ? r.A_sv_V : r.A_sv_v);
  std::fprintf(f, "              %s=0 bei s\316\\0,v\316r = %.2f m    %s\316\\max\316r bei s\316\\m,v\316r = %.2f m\n", Sigma,
               ver.s_0, Sigma, ver.s_m - ver.s_0);
  std::fprintf(f, "  horizontal: Zugkraft Z\316\\h\316r = %.1f kN %s A\316\\s,h\316r = %.1f cm\316/2\n", hor.Z, Pfeil,
               gruppe ? r.A_sh_V : r.A_sh_v);
  int n = std::fprintf(f, "              %s=0 bei s\316\\0,h\316r = %.2f m    %s\316\\max\316r bei s\316\\m,h\316r = %.2f m\n",
                       Sigma, hor.s_0, Sigma, hor.s_m - hor.s_0);
  if (b->geometrie.d1 > 0.0) {
    std::fprintf(f, "  Platte    : Zugkraft Z\316\\P\316r = %.1f kN %s A\316\\s,P\316r = %.1f cm\316/2\n", pla.Z, Pfeil,
                 gruppe ? r.A_sP_V : r.A_sP_v);
    n = std::fprintf(f, "  (%s\316\\v\316r=%.2fm)  %s=0 bei s\316\\0,P\316r = %.2f m    %s\316\\max\316r bei s\316\\m,P\316r = %.2f m\n",
                     gruppe ? "H" : "h", gruppe ? r.Hv : r.hv, Sigma, pla.s_0, Sigma, pla.s_m - pla.s_0);
  }
  return n;
}

}  // namespace

double Get_Erforderlich_Lasteinleitung(const BauteilLasteinleitung* b, int reihe)
{
  const LasteinleitungErgebnis& r = b->ergebnis;
  switch (reihe) {
    case REIHE_A_SV: return Groesser(r.A_sv_v, r.A_sv_V);
    case REIHE_A_SH: return Groesser(r.A_sh_v, r.A_sh_V);
    case REIHE_A_SP: return Groesser(r.A_sP_v, r.A_sP_V);
    case REIHE_A_SU: return r.A_su;
    default: return 0.0;
  }
}

int Write_Berichtsrumpf_Lasteinleitung(FILE* f, const BauteilLasteinleitung* b)
{
  if (!f) return -1;
  const LasteinleitungGeometrie& g = b->geometrie;
  const LasteinleitungBelastung& l = b->belastung;
  const LasteinleitungErgebnis& r = b->ergebnis;
  const bool variante_2 = b->variante == LASTEINLEITUNG_VARIANTE_2;
  const bool neu = b->material.Normfamilie != Werkstoffnormfamilie::DIN1045_88;
  std::fprintf(f, " \316b\316_%s\316r (Lehrbuch Massivbau, T.2)\n", variante_2 ? "Variante 2" : "Variante 1");
  std::fputs(" \316bQuerschnitt\n", f);
  std::fprintf(f, "  Höhen  : d = %.1f cm   d\316\\1\316r = %.1f cm\n", g.d, g.d1);
  std::fprintf(f, "  Breiten: b\316\\K\316r = %.1f cm   b\316\\1\316r = %.1f cm   l = %.1f cm\n", g.bK, g.b1, g.l);
  const char* G = neu ? "Bemessungsg" : "G";
  const char* S = neu ? "\316\\Ed\316r" : "";
  std::fprintf(f, " \316bEinleitungsfläche und %sröße der Einzellast\n", G);
  std::fprintf(f, "  b = %.1f cm  h = %.1f cm  e = %.1f cm   v%s = %.1f kN\n", g.b, g.h, g.e, S, l.v);
  std::fprintf(f, " \316bEinleitungsfläche und %sröße der Lastgruppe\n", G);
  int n = std::fprintf(f, "  B = %.1f cm  H = %.1f cm  E = %.1f cm   V%s = %.1f kN\n", g.B, g.H, g.E, S, l.V);
  // A failed design has no results to show; the failure note follows.
  if (r.fehlgeschlagen) return n;

  std::fputs(" \316bBemessung der Einzellast\n", f);
  if (std::fabs(l.v) > 0.001)
    Lastfall(f, b, false);
  else
    std::fputs("  nicht erforderlich, v = 0\n", f);
  std::fputs(" \316bBemessung der Lastgruppe\n", f);
  if (std::fabs(l.V) > 0.001) {
    Lastfall(f, b, true);
    if (variante_2) {
      std::fprintf(f, "              Zugkraft Z\316\\u\316r = 0.2 Z\316\\P\316r = %.1f kN\n", r.Z_u);
      std::fprintf(f, "               %s erf A\316\\s,u\316r = %.1f cm\316/2\n", Pfeil, r.A_su);
    }
  } else {
    std::fputs("  nicht erforderlich, V = 0\n", f);
  }
  std::fputs(" \316bErforderliche Bewehrung\n", f);
  n = std::fprintf(f,
                   "   \316b%s   A\316\\s,v\316r \316b= %.1f cm\316/2\316r \316bA\316\\s,h\316r \316b= %.1f cm\316/2\316r "
                   "\316bA\316\\s,P\316r \316b= %.1f cm\316/2\n",
                   Pfeil, Get_Erforderlich_Lasteinleitung(b, REIHE_A_SV), Get_Erforderlich_Lasteinleitung(b, REIHE_A_SH),
                   Get_Erforderlich_Lasteinleitung(b, REIHE_A_SP));
  if (variante_2) n = std::fprintf(f, "       \316bA\316\\s,u\316r \316b= %.1f cm\316/2\316r\n", r.A_su);
  return n;
}
