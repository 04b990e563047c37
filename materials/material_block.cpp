#include "materials/material_block.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include "frame/fehlerliste.h"
#include "frame/orvi.h"
#include "frame/zahlen_lesen.h"
#include "materials/gueten.h"
#include "materials/nad_dokument.h"

namespace {

// Stored codes of the two special bars.
constexpr int CODE_GFK = 105;
constexpr int CODE_GITTERTRAEGER = 106;

int kodiere_stahl(int guete) {
  if (guete == STAHL_GFK) return CODE_GFK;
  if (guete == STAHL_GITTERTRAEGER) return CODE_GITTERTRAEGER;
  return guete;
}

int dekodiere_stahl(int code) {
  if (code == CODE_GFK) return STAHL_GFK;
  if (code == CODE_GITTERTRAEGER) return STAHL_GITTERTRAEGER;
  return code;
}

struct Schreiber {
  FILE* f;
  bool fehler = false;
  template <typename... A>
  void operator()(const char* format, A... werte) {
    if (std::fprintf(f, format, werte...) < 0) fehler = true;
  }
};

void rest_der_zeile(FILE* f) {
  for (int c = std::fgetc(f); c != EOF && c != '\n'; c = std::fgetc(f)) {
  }
}

bool lies_stahlwerte(FILE* f, int version, const MaterialRecord* m, StahlEintrag* s) {
  if (version < 9 && s->Guete < STAHL_FREI) return true;
  if (!Lies_Zahlen(f, &s->f_yd, &s->f_td, &s->eps_uk, &s->E_s)) return false;
  s->f_yk = s->f_yd * m->gamma_s;
  s->f_tk = s->f_td * m->gamma_s;
  return true;
}

}  // namespace

int Write_Material_Record(FILE* f, const MaterialRecord* m) {
  if (!f || !m || m->Anzahl_Beton < 1 || m->Anzahl_Stahl < 1) return 1;
  const BetonEintrag& b = m->Betoneintraege[0];
  const StahlEintrag& s1 = m->Stahleintraege[0];
  const StahlEintrag& s2 = m->Stahleintraege[m->Anzahl_Stahl > 1 ? 1 : 0];
  Schreiber w{f};
  const bool neu = m->Normfamilie != Werkstoffnormfamilie::DIN1045_88;
  w("%d %d %lf %lf", neu ? -MATERIAL_BLOCK_VERSION : -1, m->Bemessungssituation, m->gamma_c,
    m->gamma_s);
  if (neu) w(" %d %lf %d %d %d", m->Arbeitslinie_GZG, m->alpha_e, m->DIN_Fb_102, m->OENORM, m->EC2);
  w("\n");
  w("%d %d %d %d %lf", ~b.Guete, ~kodiere_stahl(s1.Guete), kodiere_stahl(s2.Guete), b.Leichtbeton,
    b.Rohdichte);
  w("\n");
  if (neu) {
    w(" %lf", b.phi_eff);
    w(" %d %d %d %lf %lf %lf %lf %lf", b.phi_berechnen, b.eps_cs_berechnen, b.Zementklasse,
      b.u_Umfang, b.RH, b.t_0, b.phi_Faktor, b.eps_cs);
    w(" %lf %lf\n", b.A_c, b.h_0);
    w("%lf %lf %lf %lf %lf %lf", b.f_ck, b.alpha, b.eps_c2, b.eps_c2u, b.n_Exponent, b.E_cm);
    w(" %lf", b.f_ctm);
    w("\n");
    w("%lf %lf %lf %lf\n", s1.f_yd, s1.f_td, s1.eps_uk, s1.E_s);
    w("%lf %lf %lf %lf\n", s2.f_yd, s2.f_td, s2.eps_uk, s2.E_s);
    w("%lf %lf\n", s1.f_yk_2, s2.f_yk_2);
  }
  if (w.fehler) return 1;
  if (neu) {
    Write_NAD_Aktiv(f, "");
    if (std::ferror(f)) return 1;
  }
  return 0;
}

int Read_Material_Record(FILE* f, MaterialRecord* m, Lesestelle* fehlerstelle) {
  if (fehlerstelle) *fehlerstelle = {};
  if (!f || Alloc_MaterialRecord_Eintraege(m, 1, 2) != 0) return 1;
  // A number refused: its place, taken before anything else reads on.
  const auto abgelehnt = [f, fehlerstelle] {
    if (fehlerstelle) *fehlerstelle = Get_Lesestelle(f);
    return 1;
  };
  BetonEintrag& b = m->Betoneintraege[0];
  StahlEintrag& s1 = m->Stahleintraege[0];
  StahlEintrag& s2 = m->Stahleintraege[1];

  int x = 0, betoncode = 0, stahlcode = 0, version = 0;
  // The negative version word is negated: INT_MIN has no positive.
  if (!Lies_Ganzzahl(f, &x, -INT_MAX)) return abgelehnt();
  if (x >= 0) {
    betoncode = x;
    if (!Lies_Zahlen(f, &stahlcode)) return abgelehnt();
    m->gamma_c = m->gamma_s = 1.0;
    m->DIN_Fb_102 = m->OENORM = m->EC2 = 0;
    m->Bemessungssituation = SITUATION_GRUNDKOMBINATION;
    m->Arbeitslinie_GZG = GZG_PARABEL_RECHTECK;
    m->alpha_e = 0.0;
    m->Normfamilie = Werkstoffnormfamilie::DIN1045_88;
  } else {
    version = -x;
    if (version > MATERIAL_BLOCK_VERSION) {
      PrintMessage_("%s", "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion");
      return 1;
    }
    m->Normfamilie = version >= 2 ? Werkstoffnormfamilie::NEUE_NORMEN : Werkstoffnormfamilie::DIN1045_88;
    if (!Lies_Zahlen(f, &m->Bemessungssituation, &m->gamma_c, &m->gamma_s)) return abgelehnt();
    if (version < 4) {
      m->Arbeitslinie_GZG = GZG_WIRKLICHKEITSNAH;
      m->alpha_e = 10.0;
    } else if (!Lies_Zahlen(f, &m->Arbeitslinie_GZG, &m->alpha_e)) {
      return abgelehnt();
    }
    m->DIN_Fb_102 = m->OENORM = m->EC2 = 0;
    if (version >= 5 && !Lies_Zahlen(f, &m->DIN_Fb_102)) return abgelehnt();
    if (version >= 9 && !Lies_Zahlen(f, &m->OENORM)) return abgelehnt();
    if (version >= 10 && !Lies_Zahlen(f, &m->EC2)) return abgelehnt();
    if (!Lies_Zahlen(f, &betoncode, &stahlcode)) return abgelehnt();
  }
  // The old code has no serviceability law of its own: the material sheet
  // gives its records the parabola-rectangle law, and so does a reload.
  if (m->Normfamilie == Werkstoffnormfamilie::DIN1045_88) {
    m->Arbeitslinie_GZG = GZG_PARABEL_RECHTECK;
    m->alpha_e = 0.0;
  }
  m->xi_lim = 0.0;
  m->Einheitssicherheit = 0;

  if (stahlcode < 0) {
    s1.Guete = -1 - stahlcode;
    if (!Lies_Zahlen(f, &s2.Guete)) return abgelehnt();
  } else {
    s1.Guete = stahlcode;
    s2.Guete = -1;
  }
  if (betoncode < 0) {
    b.Guete = -1 - betoncode;
    if (!Lies_Zahlen(f, &b.Leichtbeton, &b.Rohdichte)) return abgelehnt();
  } else {
    b.Guete = betoncode;
    b.Leichtbeton = 0;
    b.Rohdichte = 2200.0;
  }

  if (version >= 6 && !Lies_Zahlen(f, &b.phi_eff)) return abgelehnt();
  if (version >= 7) {
    if (!Lies_Zahlen(f, &b.phi_berechnen, &b.eps_cs_berechnen, &b.Zementklasse,
              &b.u_Umfang, &b.RH, &b.t_0, &b.phi_Faktor, &b.eps_cs))
      return abgelehnt();
  } else {
    b.Zementklasse = 1;
    b.u_Umfang = 0.0;
    b.RH = 50.0;
    b.t_0 = 28.0;
    b.phi_Faktor = 1.0;
  }
  if (version >= 8 && !Lies_Zahlen(f, &b.A_c)) return abgelehnt();
  if (version >= 11 && !Lies_Zahlen(f, &b.h_0)) return abgelehnt();
  // Creep and shrinkage are never taken over from a file.
  b.phi_berechnen = b.eps_cs_berechnen = 0;
  b.eps_cs = 0.0;
  b.phi_eff = 0.0;

  if (version >= 9 || b.Guete >= BETON_FREI) {
    if (!Lies_Zahlen(f, &b.f_ck)) return abgelehnt();
    if (version >= 10) {
      if (!Lies_Zahlen(f, &b.alpha)) return abgelehnt();
    } else {
      if (!Lies_Zahlen(f, &b.f_cd)) return abgelehnt();
      b.alpha = b.f_ck > 0.001 ? m->gamma_c * b.f_cd / b.f_ck : 0.0;
    }
    if (!Lies_Zahlen(f, &b.eps_c2, &b.eps_c2u, &b.n_Exponent, &b.E_cm)) return abgelehnt();
    if (version >= 3 && !Lies_Zahlen(f, &b.f_ctm)) return abgelehnt();
  }
  b.f_ct_eff_min = b.eta_1 = 0.0;
  b.reserviert[0] = b.reserviert[1] = b.reserviert[2] = 0.0;

  if (!lies_stahlwerte(f, version, m, &s1)) return abgelehnt();
  if (s2.Guete >= 0 && !lies_stahlwerte(f, version, m, &s2)) return abgelehnt();
  if (s2.Guete < 0) Copy_StahlEintrag(&s1, &s2);
  for (StahlEintrag* s : {&s1, &s2}) {
    s->reserviert = 0.0;
    s->Guete = dekodiere_stahl(s->Guete);
  }

  if (m->Normfamilie == Werkstoffnormfamilie::DIN1045_88) rest_der_zeile(f);
  if (version >= 13 && !Lies_Zahlen(f, &s1.f_yk_2, &s2.f_yk_2)) return abgelehnt();
  if (version >= 12) {
    // A number of the national-annex section that does not convert refuses
    // the block with its place, as a number of the block itself does.
    Lesestelle nad;
    Read_NAD_Aktiv(f, &nad);
    NadSeite_aktuell = Get_NAD_Materialseite();
    if (nad.zeile > 0) {
      if (fehlerstelle) *fehlerstelle = nad;
      return 1;
    }
  }
  // Under EN 1992-1-1 the position designs with the alpha_cc of its annex
  // page; one saved with another alpha (by an earlier version) is told so.
  const NadMaterialseite* seite = NadSeite_aktuell ? NadSeite_aktuell : m->Nad;
  if (Get_Material_Norm(m) == Bemessungsnorm::EC2 && m->Nad && seite && b.alpha >= 0.001) {
    const double alpha_cc = Get_Alpha_Norm(Bemessungsnorm::EC2, seite);
    if (std::fabs(b.alpha - alpha_cc) >= 0.005)
      PrintMessage_("Hinweis: Die Position ist mit \272cc = %.2f gespeichert,\nder Nationale Anhang %s gibt "
                    "\272cc = %.2f an.\nBemessen wird mit \272cc = %.2f des Nationalen Anhangs.",
                    b.alpha, Get_NAD_Name(), alpha_cc, alpha_cc);
  }
  return Calc_Material_Kennwerte(m) != 0 ? 1 : 0;
}
