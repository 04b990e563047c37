#include "prestressed/crosssection/duennwandmodell.h"

#include <cmath>
#include <vector>

namespace {

struct Duennwandknoten {
    int nummer;
    int elemente;     // element ends attached
    int arbeit;       // work count of the walk
    double y, z;
    double y_s, z_s;  // relative to the centroid
    double S_y, S_z;  // accumulated static moments
};

struct Duennwandelement {
    int nummer;
    int k1, k2;       // node indices, -1 when missing
    double t, L, A;
    int richtung;     // 0 not walked, +1 from the first node, -1 from the second
    double Sy[DUENNWAND_STATIONEN];
    double Sz[DUENNWAND_STATIONEN];
};

struct Baumeintrag {
    int knoten;
    int eltern;                 // -1 for the root
    std::vector<int> partner;   // records that reached this node again
};

struct Duennwandmodell {
    std::vector<Duennwandknoten> knoten;
    std::vector<Duennwandelement> elemente;
    int fehler = 0;
    bool ergebnis = false;
    double A = 0, ys = 0, zs = 0;
};

Duennwandmodell modell;

int Finde_Knoten(int nummer)
{
    int treffer = -1;
    for (int i = 0; i < (int)modell.knoten.size(); ++i)
        if (modell.knoten[i].nummer == nummer) treffer = i;
    return treffer;
}

void Setze_Fehler(int f)
{
    if (modell.fehler == 0) modell.fehler = f;
}

int Pruefe_Modell()
{
    auto& kn = modell.knoten;
    auto& el = modell.elemente;
    if (kn.empty() || el.empty()) return DUENNWAND_LEER;
    for (auto& e : el) {
        e.L = std::hypot(kn[e.k2].y - kn[e.k1].y, kn[e.k2].z - kn[e.k1].z);
        if (!(e.L > 0.0)) return DUENNWAND_LAENGE;
        if (!(e.t > 0.0) || !std::isfinite(e.t)) return DUENNWAND_DICKE;
    }
    std::vector<char> erreicht(kn.size(), 0), erweitert(kn.size(), 0);
    erreicht[0] = 1;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int i = 0; i < (int)kn.size(); ++i) {
            if (!erreicht[i] || erweitert[i]) continue;
            erweitert[i] = 1;
            weiter = true;
            for (auto& e : el) {
                if (e.k1 == i) erreicht[e.k2] = 1;
                if (e.k2 == i) erreicht[e.k1] = 1;
            }
        }
    }
    for (char r : erreicht)
        if (!r) return DUENNWAND_NICHT_VERBUNDEN;
    return DUENNWAND_OK;
}

std::vector<Baumeintrag> Build_Duennwand_Baum()
{
    auto& el = modell.elemente;
    std::vector<Baumeintrag> baum;
    std::vector<int> eintrag(modell.knoten.size(), -1);
    std::vector<char> genommen(el.size(), 0);
    baum.push_back(Baumeintrag{0, -1, {}});
    eintrag[0] = 0;
    for (size_t r = 0; r < baum.size(); ++r) {
        const int k = baum[r].knoten;
        for (size_t i = 0; i < el.size(); ++i) {
            if (genommen[i] || (el[i].k1 != k && el[i].k2 != k)) continue;
            genommen[i] = 1;
            const int anderer = el[i].k1 == k ? el[i].k2 : el[i].k1;
            if (eintrag[anderer] < 0) {
                eintrag[anderer] = (int)baum.size();
                baum.push_back(Baumeintrag{anderer, (int)r, {}});
            } else {
                baum[eintrag[anderer]].partner.push_back((int)r);
            }
        }
    }
    return baum;
}

void Calc_Duennwand_Flaeche()
{
    double A = 0, Sy = 0, Sz = 0;
    for (auto& e : modell.elemente) {
        e.A = e.t * e.L;
        const auto& a = modell.knoten[e.k1];
        const auto& b = modell.knoten[e.k2];
        A += e.A;
        Sy += e.A * 0.5 * (a.y + b.y);
        Sz += e.A * 0.5 * (a.z + b.z);
    }
    modell.A = A;
    modell.ys = Sy / A;
    modell.zs = Sz / A;
    for (auto& k : modell.knoten) {
        k.y_s = k.y - modell.ys;
        k.z_s = k.z - modell.zs;
    }
}

bool Beruehrt(const Duennwandelement& e, int k) { return e.k1 == k || e.k2 == k; }

// Start of the next walk: node and element, or false.
struct Baumzeiger {
    size_t eintrag = 0;
    size_t partner_genommen = 0;
};

bool Next_Duennwand_Start(std::vector<Baumeintrag>& baum, Baumzeiger& zeiger, int* knoten, int* element)
{
    auto& el = modell.elemente;
    for (int i = 0; i < (int)modell.knoten.size(); ++i) {
        if (modell.knoten[i].arbeit != 1) continue;
        for (int j = 0; j < (int)el.size(); ++j)
            if (el[j].richtung == 0 && Beruehrt(el[j], i)) {
                *knoten = i;
                *element = j;
                return true;
            }
    }
    for (; zeiger.eintrag < baum.size(); ++zeiger.eintrag, zeiger.partner_genommen = 0) {
        Baumeintrag& r = baum[zeiger.eintrag];
        while (zeiger.partner_genommen < r.partner.size()) {
            const int p = r.partner[r.partner.size() - 1 - zeiger.partner_genommen];
            ++zeiger.partner_genommen;
            const int k = r.knoten, kp = baum[p].knoten;
            int j = 0;
            while (j < (int)el.size() && !(Beruehrt(el[j], k) && Beruehrt(el[j], kp))) ++j;
            while (j < (int)el.size() && !(el[j].richtung == 0 && Beruehrt(el[j], k))) ++j;
            if (j < (int)el.size()) {
                *knoten = k;
                *element = j;
                return true;
            }
        }
    }
    return false;
}

void Calc_Element_Statische_Momente(int start, int j)
{
    Duennwandelement& e = modell.elemente[j];
    Duennwandknoten& s = modell.knoten[start];
    const bool vorwaerts = e.k1 == start;
    Duennwandknoten& f = modell.knoten[vorwaerts ? e.k2 : e.k1];
    const double Sz0 = s.arbeit == 1 ? s.S_z : 0.0;
    const double Sy0 = s.arbeit == 1 ? s.S_y : 0.0;
    --s.arbeit;
    double Sz = 0, Sy = 0;
    for (int g = 0; g < DUENNWAND_STATIONEN; ++g) {
        const double t = g / 10.0;
        Sz = Sz0 + e.A * (t * s.y_s + t * t * (f.y_s - s.y_s) / 2.0);
        Sy = Sy0 + e.A * (t * s.z_s + t * t * (f.z_s - s.z_s) / 2.0);
        if (vorwaerts) {
            e.Sz[g] = Sz;
            e.Sy[g] = Sy;
        } else {
            e.Sz[10 - g] = -Sz;
            e.Sy[10 - g] = -Sy;
        }
    }
    e.richtung = vorwaerts ? 1 : -1;
    --f.arbeit;
    f.S_z += Sz;
    f.S_y += Sy;
}

}  // namespace

void Clear_Duennwand_Modell()
{
    modell.knoten.clear();
    modell.elemente.clear();
}

void Init_Duennwand_Modell()
{
    Clear_Duennwand_Modell();
    modell.fehler = 0;
    modell.ergebnis = false;
    modell.A = modell.ys = modell.zs = 0.0;
}

void Add_Duennwand_Knoten(int nummer, double y, double z)
{
    if (Finde_Knoten(nummer) >= 0) Setze_Fehler(DUENNWAND_KNOTEN_DOPPELT);
    if (!std::isfinite(y) || !std::isfinite(z)) Setze_Fehler(DUENNWAND_KOORDINATE);
    modell.knoten.push_back(Duennwandknoten{nummer, 0, 0, y, z, 0, 0, 0, 0});
}

void Add_Duennwand_Element(int nummer, int knoten1, int knoten2, double dicke)
{
    Duennwandelement e{};
    e.nummer = nummer;
    e.t = dicke;
    e.k1 = Finde_Knoten(knoten1);
    e.k2 = Finde_Knoten(knoten2);
    for (int k : {e.k1, e.k2}) {
        if (k < 0) continue;
        if (++modell.knoten[k].elemente > DUENNWAND_ELEMENTE_JE_KNOTEN) Setze_Fehler(DUENNWAND_ZU_VIELE_ELEMENTE);
    }
    if (e.k1 < 0 || e.k2 < 0) Setze_Fehler(DUENNWAND_OHNE_KNOTEN);
    modell.elemente.push_back(e);
}

int Collect_Duennwand_Modell()
{
    return modell.knoten.size() > 100 || modell.elemente.size() > 100 ? 1 : 0;
}

int Calc_Duennwand_Schubfluss(int /*collect*/)
{
    modell.ergebnis = false;
    if (modell.fehler != 0) return modell.fehler;
    if (const int f = Pruefe_Modell(); f != DUENNWAND_OK) return f;
    std::vector<Baumeintrag> baum = Build_Duennwand_Baum();
    Calc_Duennwand_Flaeche();
    for (auto& k : modell.knoten) {
        k.arbeit = k.elemente;
        k.S_y = k.S_z = 0.0;
    }
    for (auto& e : modell.elemente) e.richtung = 0;
    Baumzeiger zeiger;
    int start = 0, element = 0;
    // Every walk takes one unwalked element: at most as many walks as elements.
    for (size_t n = 0; n < modell.elemente.size() && Next_Duennwand_Start(baum, zeiger, &start, &element); ++n)
        Calc_Element_Statische_Momente(start, element);
    modell.ergebnis = true;
    return DUENNWAND_OK;
}

int Get_Duennwand_Elementergebnis(int nummer, const double** Sz, const double** Sy)
{
    for (auto& e : modell.elemente)
        if (e.nummer == nummer) {
            *Sz = e.Sz;
            *Sy = e.Sy;
            return 1;
        }
    return 0;
}

void Get_Duennwand_Flaeche(double* A, double* ys, double* zs)
{
    *A = modell.A;
    *ys = modell.ys;
    *zs = modell.zs;
}
