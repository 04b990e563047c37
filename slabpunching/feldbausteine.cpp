#include "slabpunching/feldbausteine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>

#include "frame/bildschirm.h"
#include "frame/meldungen.h"
#include "frame/orvi.h"
#include "frame/view_area_items.h"
#include "slabpunching/registerblatt.h"

namespace {

int schrift = SCHRIFT_NORMAL;

// What the items of a page point to (their active flags and list tables)
// lives until the page's next fill.
struct Seitenspeicher {
  int durchgang = -1;
  std::deque<int> zustaende;
  std::deque<std::vector<ViewAreaListEntry>> tabellen;
};
std::map<int, Seitenspeicher> speicher;

Seitenspeicher& Speicher() {
  Seitenspeicher& s = speicher[Get_Seitenbereich()];
  if (s.durchgang != Get_Seitendurchgang()) {
    s.durchgang = Get_Seitendurchgang();
    s.zustaende.clear();
    s.tabellen.clear();
  }
  return s;
}

int* Aktiv(int wert) {
  Seitenspeicher& s = Speicher();
  s.zustaende.push_back(wert);
  return &s.zustaende.back();
}

int Grau() { return Nearest_RGB_Color_(198, 195, 198); }
int Farbe(const int* zustand) { return zustand && *zustand ? Get_Registertextfarbe() : Grau(); }
bool Bereich() { return Get_Seitenbereich() >= 0; }

double Hue_Zu_Rgb(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

int Text(int x, int y, const char* text, int font, int* zustand) {
  if (!Bereich() || !text) return 0;
  Add_Text_to_View_Area(Get_Seitenbereich(), x, y, text, font, Farbe(zustand), 0);
  return Get_Textbreite_Font(text, font);
}

// The field's format; a unit is written after the value, so that the field
// is named with it.
std::string Format(int W, int D, const char* einheit) {
  char f[32];
  std::snprintf(f, sizeof f, "%%%d.%df", W, D);
  return einheit && *einheit ? std::string(f) + " " + einheit : std::string(f);
}

}  // namespace

void Set_Textfarbe(int farbe) { Set_Registertextfarbe(farbe); }
void Set_Balkenfarbe(int farbe) { Set_Registerbalkenfarbe(farbe); }

int Get_Textbreite_Font(const char* text, int font) {
  Pop_RFont_(font & ~SCHRIFT_FETT);
  const int w = Get_Text_Width(text);
  Push_RFont_();
  return w + 3 + ((font & SCHRIFT_FETT) ? 2 : 0);
}

int Shade_Farbe(int farbe, double prozent) {
  int ri = 0, gi = 0, bi = 0;
  pxQCR_(farbe, &ri, &gi, &bi);
  const double r = ri / 255.0, g = gi / 255.0, b = bi / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  double h = 0.0, s = 0.0, l = (mx + mn) / 2.0;
  if (mx > mn) {
    const double d = mx - mn;
    s = l <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
    if (mx == r)
      h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
      h = (b - r) / d + 2;
    else
      h = (r - g) / d + 4;
    h /= 6.0;
  }
  l *= 1.0 + prozent / 100.0;
  double ro = 0, go = 0, bo = 0;
  if (l > 0.0) {
    l = std::min(l, 1.0);
    if (s == 0.0) {
      ro = go = bo = l;
    } else {
      const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
      ro = Hue_Zu_Rgb(p, q, h + 1.0 / 3);
      go = Hue_Zu_Rgb(p, q, h);
      bo = Hue_Zu_Rgb(p, q, h - 1.0 / 3);
    }
  }
  return Nearest_RGB_Color_(static_cast<int>(ro * 255 + 0.5), static_cast<int>(go * 255 + 0.5),
                            static_cast<int>(bo * 255 + 0.5));
}

int Add_Seitentext(int x, int y, const char* text, int* zustand) { return Text(x, y, text, schrift, zustand); }
int Add_Ueberschrift(int x, int y, const char* text, int* zustand) {
  return Text(x, y, text, schrift | SCHRIFT_FETT, zustand);
}
int Add_Hinweiszeile(int x, int y, const char* text, int* zustand) { return Text(x, y, text, SCHRIFT_KLEIN, zustand); }

int Add_Formelzeichen(int x, int y, const char* symbol, const char* index, int* zustand) {
  if (!Bereich()) return 0;
  int w = Text(x, y, symbol, SCHRIFT_NORMAL, zustand);
  if (index && *index) w += Text(x + w + 1, y + 1, index, SCHRIFT_KLEIN, zustand) + 1;
  return w;
}

void Add_Ueberschriftsbalken(double x1, double y1, double x2, double y2) {
  if (!Bereich()) return;
  auto r = [](double v) { return static_cast<int>(v + 0.5); };
  Add_Filled_Rect_to_View_Area(Get_Seitenbereich(), r(x1), r(y1), r(x2), r(y2), Get_Registerbalkenfarbe());
}

int Add_Schalter(int x, int y, const char* text, int* wert, int* zustand) {
  if (!Bereich()) return 0;
  const bool an = wert && *wert && zustand && *zustand;
  const int font = an ? schrift | SCHRIFT_FETT : schrift;
  Add_Check_Box_to_View_Area(Get_Seitenbereich(), x + 20, y, text, font, Farbe(zustand), wert, Aktiv(zustand && *zustand));
  return text && *text ? Get_Textbreite_Font(text, schrift) + 20 : 13;
}

int Add_Optionsknopf(int x, int y, const char* text, int eigener_wert, int* variable, int* zustand) {
  if (!Bereich()) return 0;
  const bool an = variable && *variable == eigener_wert && zustand && *zustand;
  const int font = an ? schrift | SCHRIFT_FETT : schrift;
  Add_Radio_Button_to_View_Area(Get_Seitenbereich(), x + 20, y, text, font, Farbe(zustand), eigener_wert, variable,
                                Aktiv(zustand && *zustand));
  return text && *text ? Get_Textbreite_Font(text, schrift) + 20 : 13;
}

int Add_Auswahlliste(int x, int y, const char* const* texte, const int* farben, int textbreite, int anzahl, int* index,
                     int* zustand) {
  if (!Bereich() || anzahl < 1 || textbreite < 2 || !texte) return 0;
  Seitenspeicher& s = Speicher();
  s.tabellen.emplace_back(anzahl);
  std::vector<ViewAreaListEntry>& tabelle = s.tabellen.back();
  int breite = 0;
  for (int i = 0; i < anzahl; ++i) {
    tabelle[i] = {farben ? farben[i] : Farbe(zustand), texte[i]};
    breite = std::max(breite, Get_Textbreite_Font(texte[i], schrift));
  }
  const int zeichen = static_cast<int>(breite * 0.125);
  Add_Text_List_to_View_Area(Get_Seitenbereich(), x + 7, y, tabelle.data(), schrift, zeichen, anzahl, index,
                             Aktiv(zustand && *zustand));
  return zeichen * 8 + 33;
}

int Add_Zahlfeld_Einheit(int x, int y, double* wert, double faktor, int W, int D, int* zustand, const char* einheit) {
  if (!Bereich()) return 0;
  if (faktor != 1.0) Add_Umrechnung(wert, faktor);
  const int z = zustand ? *zustand : 0;
  int farbe = Grau();
  if (z == 1) {
    farbe = Get_Registertextfarbe();
  } else if (z == -1) {
    farbe = Shade_Farbe(Get_Registertextfarbe(), 40.0);
    Add_Filled_Rect_to_View_Area(Get_Seitenbereich(), x, y + 5, x + 8 * W + 14, y - 13,
                                 Nearest_RGB_Color_(220, 220, 0));
  }
  Add_Float_to_View_Area(Get_Seitenbereich(), x + 7, y, wert, Format(W, D, einheit).c_str(), schrift, farbe,
                         Aktiv(z == 1));
  return W * 8 + 15;
}

int Add_Zahlfeld(int x, int y, double* wert, int W, int D, int* zustand, const char* einheit) {
  return Add_Zahlfeld_Einheit(x, y, wert, 1.0, W, D, zustand, einheit);
}

int Add_Zahlfeld_Bereich(int x, int y, double* wert, int W, int D, double min, double max, int* zustand,
                         const char* einheit) {
  if (!Bereich()) return 0;
  Add_Wertebereich(wert, min, max);
  Add_Float_to_View_Area(Get_Seitenbereich(), x + 7, y, wert, Format(W, D, einheit).c_str(), schrift, Farbe(zustand),
                         Aktiv(zustand && *zustand));
  Set_Callback_of_Last_View_Area_Item(Get_Seitenbereich(), Clamp_Wertebereich);
  return W * 8 + 15;
}

int Add_Zahlfeld_Grenzen(int x, int y, double* wert, int W, int D, double min, double max, const char* name,
                         int* zustand, const char* einheit) {
  if (!Bereich()) return 0;
  if (name) {
    char grenze[64];
    const std::string f = "%." + std::to_string(D) + "f";
    if (*wert > max) {
      std::snprintf(grenze, sizeof grenze, f.c_str(), max);
      Print_Hinweis("%s darf den Wert %s nicht überschreiten", name, grenze);
    } else if (*wert < min) {
      std::snprintf(grenze, sizeof grenze, f.c_str(), min);
      Print_Hinweis("%s darf den Wert %s nicht unterschreiten", name, grenze);
    }
  }
  if (*wert <= min) *wert = min;
  if (*wert >= max) *wert = max;
  return Add_Zahlfeld(x, y, wert, W, D, zustand, einheit);
}

int Add_Zahlfeld_Beschriftet(int x, int y, const char* text, double* wert, int W, int D, const char* einheit,
                             int* zustand) {
  if (!Bereich()) return 0;
  int w = 0;
  if (text && *text) w = Add_Seitentext(x, y, text, zustand) + 3;
  w += Add_Zahlfeld(x + w, y, wert, W, D, zustand, einheit);
  if (einheit && *einheit) w += 3 + Get_Textbreite_Font(einheit, schrift);
  return w;
}

namespace {

struct Eintrag {
  const char* text;
  int code;
  int r, g, b;
  int flags;
};

Sortenliste* Liste(int art, int textbreite, std::initializer_list<std::initializer_list<Eintrag>> gruppen, int alt) {
  auto* l = new Sortenliste;
  l->art = art;
  l->textbreite = textbreite;
  bool erste = true;
  for (const auto& gruppe : gruppen) {
    if (!erste) {
      if (art == 0) break;  // the old code: its grades only
      l->texte.emplace_back("-------");
      l->farben.push_back(Nearest_RGB_Color_(234, 164, 0));
      l->flags.push_back(SORTE_TRENNER);
      l->codes.push_back(-1);
    }
    for (const Eintrag& e : gruppe) {
      l->texte.emplace_back(e.text);
      l->farben.push_back(e.r < 0 ? _BLACK_CI : Nearest_RGB_Color_(e.r, e.g, e.b));
      l->flags.push_back(e.flags);
      l->codes.push_back(e.code);
    }
    erste = false;
  }
  (void)alt;
  l->anzahl = static_cast<int>(l->texte.size());
  for (const std::string& t : l->texte) l->textzeiger.push_back(t.c_str());
  return l;
}

}  // namespace

Sortenliste* Create_Betonsortenliste(int art) {
  const int A = SORTE_BETON_ALT, L = SORTE_LEICHTBETON;
  return Liste(art, 9,
               {{{"B15", 0, 0, 164, 0, A}, {"B25", 1, 0, 164, 0, A}, {"B35", 2, 0, 164, 0, A}, {"B45", 3, 0, 164, 0, A},
                 {"B55", 4, 0, 164, 0, A}},
                {{"C12/15", 5, -1, 0, 0, 0},   {"C16/20", 6, -1, 0, 0, 0},   {"C20/25", 7, -1, 0, 0, 0},
                 {"C25/30", 8, -1, 0, 0, 0},   {"C30/37", 9, -1, 0, 0, 0},   {"C35/45", 10, -1, 0, 0, 0},
                 {"C40/50", 11, -1, 0, 0, 0},  {"C45/55", 12, -1, 0, 0, 0},  {"C50/60", 13, -1, 0, 0, 0},
                 {"C55/67", 14, -1, 0, 0, 0},  {"C60/75", 15, -1, 0, 0, 0},  {"C70/85", 16, -1, 0, 0, 0},
                 {"C80/95", 17, -1, 0, 0, 0},  {"C90/105", 18, -1, 0, 0, 0}, {"C100/115", 19, -1, 0, 0, 0}},
                {{"LC12/13", 5, 155, 126, 66, L},
                 {"LC16/18", 6, 155, 126, 66, L},
                 {"LC20/22", 7, 155, 126, 66, L},
                 {"LC25/28", 8, 155, 126, 66, L},
                 {"LC30/33", 9, 155, 126, 66, L},
                 {"LC35/38", 10, 155, 126, 66, L},
                 {"LC40/44", 11, 155, 126, 66, L},
                 {"LC45/50", 12, 155, 126, 66, L},
                 {"LC50/55", 13, 155, 126, 66, L},
                 {"LC55/60", 14, 155, 126, 66, L},
                 {"LC60/66", 15, 155, 126, 66, L}},
                {{"frei", 20, 0, 0, 255, SORTE_BETON_FREI}}},
               0);
}

Sortenliste* Create_Stahlsortenliste(int art) {
  const int A = SORTE_STAHL_ALT;
  return Liste(art, 13,
               {{{"BSt 220/340", 0, 0, 164, 0, A}, {"BSt 420 S", 1, 0, 164, 0, A}, {"BSt 500 S", 2, 0, 164, 0, A}},
                {{"BSt 500 S(A)", 3, -1, 0, 0, 0}, {"BSt 500 S(B)", 4, -1, 0, 0, 0}},
                {{"frei", 5, 0, 0, 255, SORTE_STAHL_FREI}}},
               0);
}

void Free_Sortenliste(Sortenliste* liste) { delete liste; }

int Find_Sortenposition(const Sortenliste* l, int code, int maske) {
  if (!l) return -1;
  for (int i = 0; i < l->anzahl; ++i)
    if (l->codes[i] == code && (maske == 0 || (l->flags[i] & maske))) return i;
  return -1;
}

int Add_Sortenauswahl(int x, int y, Sortenliste* l, int* position, int* zustand) {
  if (!l || !position) return 0;
  while (*position > 0 && *position < l->anzahl && (l->flags[*position] & SORTE_TRENNER)) --*position;
  return Add_Auswahlliste(x, y, l->textzeiger.data(), l->farben.data(), l->textbreite, l->anzahl, position, zustand);
}

void Get_Sortenauswahl(const Sortenliste* l, int position, int* code, int* flags) {
  if (!l || position >= l->anzahl) {
    if (code) *code = -1;
    if (flags) *flags = 0;
    return;
  }
  position = std::max(0, position);
  while (position > 0 && (l->flags[position] & SORTE_TRENNER)) --position;
  if (code) *code = l->codes[position];
  if (flags) *flags = l->flags[position];
}

namespace {

int immer = 1;

int Kopf(int x, int y, const char* titel, Sortenliste* l, int* position) {
  Set_Textfarbe(_BLACK_CI);
  Add_Ueberschrift(x, y, titel, &immer);
  Add_Sortenauswahl(x + 75, y, l, position, &immer);
  return 0;
}

// A row: formula symbol, field at x + 75 with its unit after the value.
void Zeile(int x, int y, const char* symbol, const char* index, double* wert, double faktor, int D, const char* einheit,
           int* zustand = &immer) {
  Add_Formelzeichen(x, y, symbol, index, &immer);
  (void)Add_Zahlfeld_Einheit(x + 75, y, wert, faktor, 8, D, zustand, einheit);
}

}  // namespace

int Add_Betonseite_DIN1045(int, int x, int y, Beton_DIN1045*, Sortenliste* l, int* position) {
  return Kopf(x, y, "Betongüte", l, position);
}

int Add_Stahlseite_DIN1045(int, int x, int y, Betonstahl_DIN1045*, Sortenliste* l, int* position) {
  return Kopf(x, y, "Stahlgüte", l, position);
}

int Add_Betonseite(int bereich, int x, int y, BetonKennwerte* b, Sortenliste* l, int* position) {
  Kopf(x, y, "Betongüte", l, position);
  int code = -1, flags = 0;
  Get_Sortenauswahl(l, *position, &code, &flags);
  const bool frei = code == BETONINDEX_FREI;
  int d = y;
  if ((flags & SORTE_LEICHTBETON) || frei) {
    d = y + 23;
    Add_Seitentext(x, d, "Rohdichte", &immer);
    (void)Add_Zahlfeld_Bereich(x + 75, d, &b->dichte, 8, 1, 500.0, 2200.0, &immer, "kg/m\372");
  }
  Zeile(x, d + 23, "\272", "c", &b->alpha, 1.0, 3, nullptr);
  if (!frei) return d - y + 23;
  if (bereich >= 0)
    Add_Picture_to_View_Area(bereich, "tools\\bemop_fcd.bmp", x + 200, y - 17, x + 420, y + 175,
                             Nearest_RGB_Color_(239, 253, 238));
  Zeile(x, d + 66, "f", "ck", &b->fck, 0.001, 2, "MN/m\375");
  // The strains of compression, shown as positive numbers after a minus
  // drawn of two dashes; each field is named by its symbol alone.
  const struct {
    const char* index;
    const char* name;
    double* wert;
    int y;
  } dehnungen[] = {{"c2", "\276c2", &b->eps_c2, d + 89}, {"c2u", "\276c2u", &b->eps_c2u, d + 112}};
  for (const auto& e : dehnungen) {
    Add_Seitentext(x + 65, e.y, "-", &immer);
    Add_Seitentext(x + 68, e.y, "-", &immer);
    Zeile(x, e.y, "\276", e.index, e.wert, -1000.0, 3, "\211");
    Set_Name_of_Last_View_Area_Item(Get_Seitenbereich(), e.name);
  }
  Zeile(x, d + 135, "n", "c", &b->n, 1.0, 2, nullptr);
  static int ecm_zustand = 1;
  ecm_zustand = b->zusatzwert ? -1 : 1;
  Add_Formelzeichen(x, d + 170, "E", "cm", &immer);
  const int w = Add_Zahlfeld_Einheit(x + 75, d + 170, &b->Ecm, 0.001, 8, 1, &ecm_zustand, "MN/m\375");
  // While automatic, Ecm follows fck (both in display units, MN/m², once
  // their fields are placed).
  if (b->zusatzwert) b->Ecm = Calc_Ecm_DIN1045_1(b->fck * 1000.0) * 0.001;
  const int we = Get_Textbreite_Font("MN/m\375", schrift);
  Add_Schalter(x + 75 + w + 3 + we + 15, d + 170, "automatisch ermitteln", &b->zusatzwert, &immer);
  return d - y + 180;
}

int Add_Stahlseite(int bereich, int x, int y, StahlKennwerte* s, Sortenliste* l, int* position) {
  Kopf(x, y, "Stahlgüte", l, position);
  int code = -1;
  Get_Sortenauswahl(l, *position, &code, nullptr);
  if (code != STAHLINDEX_FREI) return 0;
  if (bereich >= 0)
    Add_Picture_to_View_Area(bereich, "tools\\bemop_fyk.bmp", x + 220, y - 17, x + 436, y + 124,
                             Nearest_RGB_Color_(239, 253, 238));
  Zeile(x, y + 23, "f", "yk", &s->fyk, 0.001, 2, "MN/m\375");
  Zeile(x, y + 46, "f", "tk", &s->ftk, 0.001, 2, "MN/m\375");
  Zeile(x, y + 69, "\276", "su", &s->eps_uk, 1000.0, 3, "\211");
  Zeile(x, y + 92, "E", "s", &s->Es, 0.001, 1, "MN/m\375");
  return 107;
}
