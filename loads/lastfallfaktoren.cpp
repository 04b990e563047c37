#include "loads/lastfallfaktoren.h"

#include <cmath>
#include <new>
#include <vector>

#include "loads/auswahltabellen.h"
#include "loads/einwirk_block.h"

namespace {

double standardPsi[LASTFALLFAKTOREN_CODES];
double standardGamma[LASTFALLFAKTOREN_CODES];
bool standardGesetzt = false;

Lastfallfaktoren* Neu(const std::vector<Lastfallfaktor>& zeilen, int typ)
{
    auto* t = new (std::nothrow) Lastfallfaktoren{};
    if (!t) return nullptr;
    t->typ = typ;
    if (!zeilen.empty()) {
        t->zeilen = new (std::nothrow) Lastfallfaktor[zeilen.size()];
        if (!t->zeilen) {
            delete t;
            return nullptr;
        }
        for (size_t i = 0; i < zeilen.size(); ++i) t->zeilen[i] = zeilen[i];
        t->anzahl = int(zeilen.size());
    }
    return t;
}

int Ordnercode(const NachweisLastfall& l) { return l.ordner ? l.ordner->code : 0; }

}  // namespace

int Set_Standardfaktoren_je_Einwirkungstyp(int anzahl, const double* psi, const double* gamma)
{
    if (!psi || !gamma || anzahl < 0) return 0;
    const int n = anzahl < LASTFALLFAKTOREN_CODES ? anzahl : LASTFALLFAKTOREN_CODES;
    for (int i = 0; i < n; ++i) {
        standardPsi[i] = psi[i];
        standardGamma[i] = gamma[i];
    }
    standardGesetzt = true;
    return n;
}

Lastfallfaktoren* Build_Standard_Lastfallfaktoren()
{
    if (!standardGesetzt) return nullptr;
    Fill_Nachweis_Auswahllisten(0);
    NachweisAuswahlTabellen& a = Get_Nachweis_Auswahltabellen_Aenderbar();
    int hauptspuren = 0, tandem = 0;
    for (int i = 0; i < a.ordner.anzahl; ++i)
        if (a.ordner.eintraege[i].code == 116) ++hauptspuren;
    for (int i = 0; i < a.lastfaelle.anzahl; ++i)
        if (Ordnercode(a.lastfaelle.eintraege[i]) == 118) ++tandem;
    if (hauptspuren <= 0) hauptspuren = 1;
    if (tandem <= 0) tandem = 1;
    std::vector<Lastfallfaktor> zeilen;
    for (int i = 0; i < a.lastfaelle.anzahl; ++i) {
        NachweisLastfall& l = a.lastfaelle.eintraege[i];
        l.ausgewaehlt = 0;
        const int c = Ordnercode(l);
        if (c < 101 || c > 130) continue;
        Lastfallfaktor z{l.nummer, standardPsi[c - 101], standardGamma[c - 101], 0};
        // The main lanes are alternatives: their surcharge (and the tandem
        // positions) share the partial factor.
        if (c == 117) z.gamma /= hauptspuren;
        if (c == 118) z.gamma /= tandem;
        z.faktor = z.psi * z.gamma;
        if (z.faktor > 0) {
            l.ausgewaehlt = 1;
            zeilen.push_back(z);
        }
    }
    return Neu(zeilen, 1);
}

Lastfallfaktoren* Read_Lastfallfaktoren(FILE* f, Lastfallfaktoren* alt)
{
    Free_Lastfallfaktoren(alt);
    int anzahl, typ;
    if (!f || !Read_Einwirk_Int(f, &anzahl) || !Read_Einwirk_Int(f, &typ)) return nullptr;
    if (anzahl < 0 || anzahl > LASTFALLFAKTOREN_MAX_ZEILEN) return nullptr;
    std::vector<Lastfallfaktor> zeilen;
    for (int i = 0; i < anzahl; ++i) {
        Lastfallfaktor z{};
        if (!Read_Einwirk_Int(f, &z.nummer) || !Read_Einwirk_Double(f, &z.psi) || !Read_Einwirk_Double(f, &z.gamma))
            break;
        if (z.psi < 0 || z.gamma < 0) break;  // factors are never negative
        z.faktor = z.psi * z.gamma;
        zeilen.push_back(z);
    }
    return Neu(zeilen, typ == 1 ? 1 : 0);
}

int Write_Lastfallfaktoren(FILE* f, const Lastfallfaktoren* t)
{
    if (!f) return 1;
    const int n = t && t->zeilen ? t->anzahl : 0;
    bool ok = std::fprintf(f, " %d %d\n", n, t ? t->typ : 0) > 0;
    for (int i = 0; i < n; ++i)
        ok = std::fprintf(f, " %d %.2f %.2f\n", t->zeilen[i].nummer, t->zeilen[i].psi, t->zeilen[i].gamma) > 0 && ok;
    return ok ? 0 : 1;
}

void Free_Lastfallfaktoren(Lastfallfaktoren* t)
{
    if (!t) return;
    delete[] t->zeilen;
    delete t;
}

Lastfallfaktoren* Update_Lastfallfaktoren(Lastfallfaktoren* t)
{
    Fill_Nachweis_Auswahllisten(0);
    if (!t) return standardGesetzt ? Build_Standard_Lastfallfaktoren() : nullptr;
    if (t->typ == 1) {
        // Without standard factors there is nothing to derive it from: the
        // table stays as it is.
        if (!standardGesetzt) return t;
        Free_Lastfallfaktoren(t);
        return Build_Standard_Lastfallfaktoren();
    }
    NachweisAuswahlTabellen& a = Get_Nachweis_Auswahltabellen_Aenderbar();
    std::vector<Lastfallfaktor> zeilen;
    for (int i = 0; i < a.lastfaelle.anzahl; ++i) {
        NachweisLastfall& l = a.lastfaelle.eintraege[i];
        l.ausgewaehlt = 0;
        for (int k = 0; k < t->anzahl; ++k)
            if (t->zeilen[k].nummer == l.nummer) {
                Lastfallfaktor z = t->zeilen[k];
                z.faktor = z.psi * z.gamma;
                zeilen.push_back(z);
                l.ausgewaehlt = 1;
                break;
            }
    }
    Free_Lastfallfaktoren(t);
    return Neu(zeilen, 0);
}
