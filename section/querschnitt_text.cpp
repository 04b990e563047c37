/*
 * Turns a section model into whitespace-separated text records and rebuilds the model from them.
 * Writer and reader keep the same order of lists: a record names the objects it refers to by
 * number, and the reader looks these up in the model under construction, so they must have been
 * read before. An element reader parses its record, creates the element, gives it the numbers from
 * the file and adds it to the model. A failure travels up as 0 or null, and Read_Querschnitt then
 * frees the partly built model.
 */
#include "section/querschnitt_text.h"

#include <climits>
#include <cstring>

#include "frame/zahlen_lesen.h"

// Every write is checked; the first failure ends the writer with 0.
#define SCHREIBE(...)                            \
  do {                                           \
    if (fprintf(f, __VA_ARGS__) < 0) return 0;   \
  } while (0)

int Write_Querschnittselement_Kopf(FILE* f, const Querschnittselement* e) {
  // The other element writers leave the null check of the stream to this function, which they call
  // before printing anything themselves.
  if (!f || !e || !e->art) return 0;
  SCHREIBE("%s %d %d\n", e->art->buchstabe, e->benutzernummer, e->interne_nummer);
  return 1;
}

// A missing reference is written as 0. The cast from void* relies on the element's kopf being its
// first member, so nodes, edges and lines can all be passed here.
static int nummer(const void* element) {
  return element ? static_cast<const Querschnittselement*>(element)->interne_nummer : 0;
}

int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* k) {
  if (!k || !Write_Querschnittselement_Kopf(f, &k->kopf)) return 0;
  // Six significant digits are kept: 1234.5678 is written as 1234.57, so a model read back can
  // differ slightly from the one in memory.
  SCHREIBE("%.6g %.6g\n", k->y, k->z);
  return 1;
}

int Write_Querschnittskante(FILE* f, const Querschnittskante* k) {
  if (!k || !Write_Querschnittselement_Kopf(f, &k->kopf)) return 0;
  SCHREIBE("%d %d %d %.6g\n", k->art, nummer(k->anfang), nummer(k->ende), k->stich);
  return 1;
}

int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l) {
  if (!l || !Write_Querschnittselement_Kopf(f, &l->kopf)) return 0;
  SCHREIBE("%d «%s»\n", (int)l->typwort, l->name ? l->name : "???");
  // An external line is stored without parameters, because the reader fetches them again by name.
  if (!(l->typwort & LINIE_EXTERN)) {
    for (double p : l->parameter) SCHREIBE(" %.6g", p);
    SCHREIBE("\n");
  }
  return 1;
}

int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g) {
  // A kind outside the range is refused before anything is written.
  if (!g || g->art < GRUPPE_PUNKTE || g->art > GRUPPE_LINIEN) return 0;
  if (!Write_Querschnittselement_Kopf(f, &g->kopf)) return 0;
  SCHREIBE("%d %d\n", g->art, nummer(g->linie));
  switch (g->art) {
    case GRUPPE_PUNKTE:
    case GRUPPE_LINIEN:
      SCHREIBE("%d\n", g->glieder.count);
      for (int i = 0; i < g->glieder.count; ++i) {
        const Gruppenglied* m = static_cast<const Gruppenglied*>(g->glieder.items[i]);
        // The count is already in the stream, so leaving out a null member would make the reader
        // take the next record for a member; the write fails instead.
        if (!m) return 0;
        SCHREIBE("%d %.6g\n", g->art == GRUPPE_PUNKTE ? nummer(m->knoten) : nummer(m->kante), m->wert);
      }
      break;
    case GRUPPE_FLAECHE:
      SCHREIBE("%d\n", g->glieder.count);
      for (int i = 0; i < g->glieder.count; ++i) SCHREIBE("%d\n", nummer(g->glieder.items[i]));
      break;
    // A circle has no member count: the number of its centre and its radius follow directly, as
    // the GRUPPE_KREIS case of the reader expects.
    default:
      SCHREIBE("%d %.6g\n", nummer(g->mittelpunkt), g->radius);
      break;
  }
  return 1;
}

// A null entry in a list makes its record writer return 0 and ends the whole write. Text printed
// up to then stays in the stream.
int Write_Querschnitt(FILE* f, const Querschnitt* q) {
  if (!f || !q) return 0;
  if (!Write_Querschnittselement_Kopf(f, &q->kopf)) return 0;
  SCHREIBE("%d\n", q->knoten.count);
  for (int i = 0; i < q->knoten.count; ++i)
    if (!Write_Querschnittsknoten(f, static_cast<const Querschnittsknoten*>(q->knoten.items[i]))) return 0;
  SCHREIBE("%d\n", q->kanten.count);
  for (int i = 0; i < q->kanten.count; ++i)
    if (!Write_Querschnittskante(f, static_cast<const Querschnittskante*>(q->kanten.items[i]))) return 0;
  SCHREIBE("%d\n", q->linien.count);
  for (int i = 0; i < q->linien.count; ++i)
    if (!Write_Spannungsdehnungslinie(f, static_cast<const Spannungsdehnungslinie*>(q->linien.items[i])))
      return 0;
  SCHREIBE("%d\n", q->gruppen.count);
  for (int i = 0; i < q->gruppen.count; ++i)
    if (!Write_Querschnittsgruppe(f, static_cast<const Querschnittsgruppe*>(q->gruppen.items[i]))) return 0;
  return 1;
}

#undef SCHREIBE

// ---- reading -----------------------------------------------------------------

int Read_Querschnittselement_Kopf(FILE* f, const Querschnittselementart* art, Elementkopf* kopf) {
  if (!f || !art || !kopf) return 0;
  // Holds the 23 characters the format admits plus the terminator. The token is compared after
  // both numbers are read, so kopf may be filled even when the result is 0.
  char token[24];
  if (fscanf(f, " %23s", token) != 1 || !Lies_Zahlen(f, &kopf->benutzernummer, &kopf->interne_nummer)) return 0;
  return strcmp(token, art->buchstabe) == 0 ? 1 : 0;
}

// Replaces the numbers set by the Create call, since later records find this element by its
// interne_nummer.
static void uebernimm_kopf(Querschnittselement* e, const Elementkopf& k) {
  e->benutzernummer = k.benutzernummer;
  e->interne_nummer = k.interne_nummer;
}

static bool lies_anzahl(FILE* f, int* n) { return Lies_Ganzzahl(f, n); }

Querschnittsknoten* Read_Querschnittsknoten(FILE* f, Querschnitt* q) {
  Elementkopf kopf;
  double y, z;
  if (!q || !Read_Querschnittselement_Kopf(f, &Art_Querschnittsknoten, &kopf)) return nullptr;
  if (!Lies_Zahlen(f, &y, &z)) return nullptr;
  Querschnittsknoten* k = Create_Querschnittsknoten(0, y, z);
  if (!k) return nullptr;
  uebernimm_kopf(&k->kopf, kopf);
  // Until the Add call succeeds the node belongs to this function and must be freed here.
  // Afterwards it is reached through q, and the returned pointer mainly signals success.
  if (!Add_Querschnittsknoten(q, k)) {
    Free_Querschnittsknoten(k);
    return nullptr;
  }
  return k;
}

Querschnittskante* Read_Querschnittskante(FILE* f, Querschnitt* q) {
  Elementkopf kopf;
  int art, a, e;
  double stich;
  if (!q || !Read_Querschnittselement_Kopf(f, &Art_Querschnittskante, &kopf)) return nullptr;
  if (!Lies_Zahlen(f, &art, &a, &e, &stich)) return nullptr;
  Querschnittskante* k = Create_Querschnittskante(0, Find_Querschnittsknoten(q, a), Find_Querschnittsknoten(q, e), stich);
  if (!k) return nullptr;
  uebernimm_kopf(&k->kopf, kopf);
  if (!Add_Querschnittskante(q, k)) {
    Free_Querschnittskante(k);
    return nullptr;
  }
  return k;
}

Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* q) {
  Elementkopf kopf;
  int typwort;
  char name[100];
  // The closing mark does not count in fscanf's result, but %n is stored only once it has matched.
  // With a name of 120 characters the scan stops after 99, the result is still 1 and ende stays
  // -1, so the record is rejected.
  int ende = -1;
  if (!q || !Read_Querschnittselement_Kopf(f, &Art_Spannungsdehnungslinie, &kopf)) return nullptr;
  // The type word is a set of bits printed as a signed int, hence the full int range: 0x80000001
  // is written as -2147483647 and the cast below restores the same bits.
  if (!Lies_Ganzzahl(f, &typwort, INT_MIN, INT_MAX, Zahlbasis::WieScanfI) ||
      fscanf(f, " «%99[^»]»%n", name, &ende) != 1 || ende < 0)
    return nullptr;
  double p[ANZAHL_LINIENPARAMETER];
  if ((unsigned)typwort & LINIE_EXTERN) {
    // The file holds no numbers for an external line, so a name the lookup does not find ends the
    // read.
    const Spannungsdehnungslinie* b = Find_Material_Law_By_Name(name);
    if (!b) return nullptr;
    memcpy(p, b->parameter, sizeof(p));
  } else {
    for (double& x : p)
      if (!Lies_Gleitzahl(f, &x)) return nullptr;
  }
  Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie(0, (unsigned)typwort, name, p);
  if (!l) return nullptr;
  uebernimm_kopf(&l->kopf, kopf);
  if (!Add_Spannungsdehnungslinie(q, l)) {
    Free_Spannungsdehnungslinie(l);
    return nullptr;
  }
  return l;
}

static bool lies_glieder(FILE* f, Querschnitt* q, Querschnittsgruppe* g) {
  int n;
  // The centre and radius of a circle were already consumed when the group was created.
  if (g->art == GRUPPE_KREIS) return true;
  if (!lies_anzahl(f, &n)) return false;
  for (int i = 0; i < n; ++i) {
    int nr;
    double wert = 0;
    // An area lists bare edge numbers. The other two kinds give a number and a value, the number
    // meaning a node for points and an edge for lines.
    if (g->art == GRUPPE_FLAECHE) {
      if (!Lies_Ganzzahl(f, &nr) || !Add_Querschnittsflaeche_Kante(g, Find_Querschnittskante(q, nr)))
        return false;
    } else if (!Lies_Zahlen(f, &nr, &wert)) {
      return false;
    } else if (g->art == GRUPPE_PUNKTE ? !Add_Punktgruppe_Punkt(g, Find_Querschnittsknoten(q, nr), wert)
                                       : !Add_Liniengruppe_Linie(g, Find_Querschnittskante(q, nr), wert)) {
      return false;
    }
  }
  return true;
}

Querschnittsgruppe* Read_Querschnittsgruppe(FILE* f, Querschnitt* q) {
  Elementkopf kopf;
  int art, linie;
  if (!q || !Read_Querschnittselement_Kopf(f, &Art_Querschnittsgruppe, &kopf)) return nullptr;
  if (!Lies_Zahlen(f, &art, &linie)) return nullptr;
  // A group cannot be built without its line, so the lines must stand before the groups in the
  // file.
  Spannungsdehnungslinie* l = Find_Spannungsdehnungslinie(q, linie);
  if (!l) return nullptr;
  Querschnittsgruppe* g = nullptr;
  switch (art) {
    case GRUPPE_PUNKTE: g = Create_Punktgruppe(0, l); break;
    case GRUPPE_FLAECHE: g = Create_Querschnittsflaeche(0, l); break;
    case GRUPPE_LINIEN: g = Create_Liniengruppe(0, l); break;
    case GRUPPE_KREIS: {
      int m;
      double r;
      if (!Lies_Zahlen(f, &m, &r)) return nullptr;
      g = Create_Querschnittskreis(0, l, Find_Querschnittsknoten(q, m), r);
      break;
    }
    default: return nullptr;
  }
  if (!g) return nullptr;
  // The group is not in q yet, so freeing q would not reach it; it is freed here with the members
  // it has so far.
  if (!lies_glieder(f, q, g)) {
    Free_Querschnittsgruppe(g);
    return nullptr;
  }
  uebernimm_kopf(&g->kopf, kopf);
  if (!Add_Querschnittsgruppe(q, g)) {
    Free_Querschnittsgruppe(g);
    return nullptr;
  }
  return g;
}

// Reads a count and that many records with the given reader. A count of 0 is a valid empty list;
// after a bad record the elements already added stay in q for the caller to free.
template <class Leser>
static bool lies_liste(FILE* f, Querschnitt* q, Leser lies) {
  int n;
  if (!lies_anzahl(f, &n)) return false;
  for (int i = 0; i < n; ++i)
    if (!lies(f, q)) return false;
  return true;
}

Querschnitt* Read_Querschnitt(FILE* f) {
  Elementkopf kopf;
  if (!f || !Read_Querschnittselement_Kopf(f, &Art_Querschnitt, &kopf)) return nullptr;
  Querschnitt* q = Create_Querschnitt(0, 0);
  if (!q) return nullptr;
  uebernimm_kopf(&q->kopf, kopf);
  q->kopf.referenzen = 0;
  // The || chain reads the lists strictly in the order Write_Querschnitt writes them and stops at
  // the first failure.
  if (!lies_liste(f, q, Read_Querschnittsknoten) || !lies_liste(f, q, Read_Querschnittskante) ||
      !lies_liste(f, q, Read_Spannungsdehnungslinie) || !lies_liste(f, q, Read_Querschnittsgruppe)) {
    Free_Querschnitt(q);
    return nullptr;
  }
  return q;
}
