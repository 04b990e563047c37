#include "prestressed/run/superposition.h"

#include "definitionen/def_nachweise.h"

#include <algorithm>
#include <new>

namespace {

int herkunftsverfolgung = 0;
const DefNachweis* aktueller_nachweis = nullptr;

// Rows, p and a of a verification's block; false without description.
struct Masse {
    int32_t zeilen = 0, p = 0, a = 0;
};
bool Masse_von(const DefNachweis* v, Masse& m)
{
    const auto* w = v ? static_cast<const Werteliste*>(v->daten) : nullptr;
    const Nachweisgruppenbeschreibung* b = w ? w->beschreibung : nullptr;
    if (!b || b->punktanzahl < 0) return false;
    m.zeilen = b->punktanzahl;
    m.p = b->komponenten ? std::max(0, b->komponenten->komponenten) : 0;
    m.a = b->plugin ? std::max(0, b->plugin->ergebnisanzahl) : 0;
    return m.p <= 4096 && m.a <= 4096;
}

// rows * per_row doubles, refused beyond 2^31 values.
bool Zuteilen(std::vector<double>& v, std::vector<int32_t>& flags, int64_t zeilen, int64_t je_zeile)
{
    const int64_t n = zeilen * je_zeile;
    if (n < 0 || n > (int64_t{1} << 31)) return false;
    try {
        v.assign(static_cast<size_t>(std::max<int64_t>(n, 1)), 0.0);
        flags.assign(static_cast<size_t>(std::max<int64_t>(zeilen, 1)), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

Extremblock Block(double* werte, int32_t zeilen, int32_t n, int32_t stride, int32_t offset)
{
    Extremblock b;
    b.werte = werte;
    b.zeilen = zeilen;
    b.n = n;
    b.stride = stride;
    b.min_offset = offset;
    b.max_offset = offset + n * n;
    return b;
}

double* Vektor(const Extremblock& b, int zeile, int j, int seite)
{
    return b.werte + static_cast<ptrdiff_t>(zeile) * b.stride + (seite ? b.max_offset : b.min_offset) +
           static_cast<ptrdiff_t>(j) * b.n;
}

const Werteliste* Typdaten(const DefNachweis* v) { return v ? static_cast<const Werteliste*>(v->daten) : nullptr; }
Werteliste* Typdaten_w(const DefNachweis* v) { return v ? static_cast<Werteliste*>(v->daten) : nullptr; }
const Nachweisgruppenbeschreibung* Beschreibung(const DefNachweis* v)
{
    const Werteliste* w = Typdaten(v);
    return w ? w->beschreibung : nullptr;
}

// Puts a header entry in front of a cell's chain.
void Voranstellen(Herkunftszelle* zelle, const Herkunftseintrag& e)
{
    if (zelle && zelle->anzahl > 0) (void)Prepend_Herkunft(e, zelle);
}

}  // namespace

int Set_Herkunftsverfolgung(int an)
{
    const int vorher = herkunftsverfolgung;
    herkunftsverfolgung = an ? 1 : 0;
    return vorher;
}
int Get_Herkunftsverfolgung() { return herkunftsverfolgung; }
const DefNachweis* Get_Aktueller_Nachweis() { return aktueller_nachweis; }

// ---- records ------------------------------------------------------------------------------

double* Extremierungsergebnis::Vektorergebnis(int zeile, int komponente, int seite)
{
    const int64_t stride = 2 * int64_t{p} * p + 2 * int64_t{p} * a + 2 * int64_t{a} * a;
    return werte.data() + zeile * stride + 2 * int64_t{p} * p + (int64_t{seite} * p + komponente) * a;
}

Superpositionsergebnis* Create_Superpositionsergebnis(const DefNachweis* v, int)
{
    Masse m;
    if (!Masse_von(v, m)) return nullptr;
    auto r = std::make_unique<Superpositionsergebnis>();
    const int32_t stride = 2 * m.p * m.p + 2 * m.a * m.a;
    if (!Zuteilen(r->werte, r->flags, m.zeilen, stride)) return nullptr;
    r->zeilen = m.zeilen;
    r->p = m.p;
    r->a = m.a;
    r->komponenten = Block(r->werte.data(), m.zeilen, m.p, stride, 0);
    r->ergebnisse = Block(r->werte.data(), m.zeilen, m.a, stride, 2 * m.p * m.p);
    if (herkunftsverfolgung) {
        r->tab_komponenten.reset(Create_Herkunftstabelle(m.zeilen, m.p, 0));
        r->tab_ergebnisse.reset(Create_Herkunftstabelle(m.zeilen, m.a, 0));
    }
    return r.release();
}

Extremierungsergebnis* Create_Extremierungsergebnis(const DefNachweis* v, int)
{
    Masse m;
    if (!Masse_von(v, m)) return nullptr;
    auto r = std::make_unique<Extremierungsergebnis>();
    const int32_t stride = 2 * m.p * m.p + 2 * m.p * m.a + 2 * m.a * m.a;
    if (!Zuteilen(r->werte, r->flags, m.zeilen, stride)) return nullptr;
    r->zeilen = m.zeilen;
    r->p = m.p;
    r->a = m.a;
    r->komponenten = Block(r->werte.data(), m.zeilen, m.p, stride, 0);
    r->ergebnisse = Block(r->werte.data(), m.zeilen, m.a, stride, 2 * m.p * m.p + 2 * m.p * m.a);
    if (herkunftsverfolgung) {
        r->tab_komponenten.reset(Create_Herkunftstabelle(m.zeilen, m.p, 0));
        r->tab_ergebnisse.reset(Create_Herkunftstabelle(m.zeilen, m.a, 0));
    }
    return r.release();
}

Lastkollektivergebnis* Create_Lastkollektivergebnis(const DefNachweis* v, int)
{
    Masse m;
    if (!Masse_von(v, m)) return nullptr;
    auto r = std::make_unique<Lastkollektivergebnis>();
    const int32_t stride = m.p + m.a;
    if (!Zuteilen(r->werte, r->flags, m.zeilen, stride)) return nullptr;
    r->zeilen = m.zeilen;
    r->p = m.p;
    r->a = m.a;
    r->vektor = {r->werte.data(), m.zeilen, m.p, stride};
    r->ergebnis = {r->werte.data() + m.p, m.zeilen, m.a, stride};
    if (herkunftsverfolgung) r->tabelle.reset(Create_Herkunftstabelle(m.zeilen, 0, 1));
    return r.release();
}

void Free_Superpositionsergebnis(Superpositionsergebnis* r) { delete r; }
void Free_Extremierungsergebnis(Extremierungsergebnis* r) { delete r; }
void Free_Lastkollektivergebnis(Lastkollektivergebnis* r) { delete r; }

Gesamtergebnis* Create_Gesamtergebnis(int punkte, int werte)
{
    if (punkte < 0 || werte < 0 || werte > 4096) return nullptr;
    auto g = std::make_unique<Gesamtergebnis>();
    if (!Zuteilen(g->werte, g->flags, punkte, werte)) return nullptr;
    g->zeilen = punkte;
    g->anzahl = werte;
    if (herkunftsverfolgung) g->tabelle.reset(Create_Herkunftstabelle(punkte, 0, werte));
    return g.release();
}

void Free_Gesamtergebnis(Gesamtergebnis* g) { delete g; }

int Find_Sortierte_Nummer(int32_t nummer, const int32_t* feld, int anzahl)
{
    if (!feld || anzahl <= 0) return -1;
    const void* t = Search_Sortiert(&nummer, feld, static_cast<size_t>(anzahl), sizeof(int32_t),
                                    [](const void* a, const void* b) {
                                        const int32_t x = *static_cast<const int32_t*>(a);
                                        const int32_t y = *static_cast<const int32_t*>(b);
                                        return x < y ? -1 : (x > y ? 1 : 0);
                                    });
    return t ? static_cast<int>(static_cast<const int32_t*>(t) - feld) : -1;
}

// ---- merges --------------------------------------------------------------------------------

int Merge_Extremierungsergebnis(Extremierungsergebnis* e, Superpositionsergebnis* s)
{
    if (!e || !s || !e->initialisiert) return 1;
    const bool kk = e->tab_komponenten && s->tab_komponenten;
    const bool ke = e->tab_ergebnisse && s->tab_ergebnisse;
    Herkunftsangabe hk, he;
    hk.quelle = e->tab_komponenten.get();
    hk.ziel = s->tab_komponenten.get();
    he.quelle = e->tab_ergebnisse.get();
    he.ziel = s->tab_ergebnisse.get();
    const int p = s->p, a = s->a;
    const Extremziel komponenten{&s->komponenten};
    const Extremziel ergebnisse{&s->ergebnisse, 0, 0, s->flags.data()};
    if (s->initialisiert) {
        (void)(kk ? Update_Extrem_Extrem_Kette(e->komponenten, 0, p, komponenten, 1.0, 1.0, hk)
                  : Update_Extrem_Extrem(e->komponenten, 0, p, komponenten, 1.0, 1.0));
        (void)(ke ? Merge_Extrem_Extrem_Punktweise_Kette(e->ergebnisse, e->flags.data(), 0, a, ergebnisse, he)
                  : Merge_Extrem_Extrem_Punktweise(e->ergebnisse, e->flags.data(), 0, a, ergebnisse));
    } else {
        (void)(kk ? Init_Extrem_Extrem_Kette(e->komponenten, 0, p, komponenten, 1.0, 1.0, hk)
                  : Init_Extrem_Extrem(e->komponenten, 0, p, komponenten, 1.0, 1.0));
        (void)(ke ? Init_Extrem_Extrem_Punktweise_Kette(e->ergebnisse, e->flags.data(), 0, a, ergebnisse, he)
                  : Init_Extrem_Extrem_Punktweise(e->ergebnisse, e->flags.data(), 0, a, ergebnisse));
        s->initialisiert = 1;
    }
    return 1;
}

int Merge_Lastkollektivergebnis(Lastkollektivergebnis* e, Superpositionsergebnis* s)
{
    if (!e || !s || !e->initialisiert) return 1;
    Herkunftsangabe hk, he;
    hk.quelle = he.quelle = e->tabelle.get();
    hk.ziel = s->tab_komponenten.get();
    he.ziel = s->tab_ergebnisse.get();
    const bool kk = hk.quelle && hk.ziel;
    const bool ke = he.quelle && he.ziel;
    const int p = s->p, a = s->a;
    const Extremziel komponenten{&s->komponenten};
    const Extremziel ergebnisse{&s->ergebnisse, 0, 0, s->flags.data()};
    if (s->initialisiert) {
        (void)(kk ? Update_Extrem_Werte_Kette(e->vektor, 0, p, komponenten, 1.0, 1.0, hk)
                  : Update_Extrem_Werte(e->vektor, 0, p, komponenten, 1.0, 1.0));
        (void)(ke ? Merge_Extrem_Werte_Punktweise_Kette(e->ergebnis, e->flags.data(), 0, a, ergebnisse, he)
                  : Merge_Extrem_Werte_Punktweise(e->ergebnis, e->flags.data(), 0, a, ergebnisse));
    } else {
        (void)(kk ? Init_Extrem_Werte_Kette(e->vektor, 0, p, komponenten, 1.0, 1.0, hk)
                  : Init_Extrem_Werte(e->vektor, 0, p, komponenten, 1.0, 1.0));
        (void)(ke ? Init_Extrem_Werte_Punktweise_Kette(e->ergebnis, e->flags.data(), 0, a, ergebnisse, he)
                  : Init_Extrem_Werte_Punktweise(e->ergebnis, e->flags.data(), 0, a, ergebnisse));
        s->initialisiert = 1;
    }
    return 1;
}

int Merge_Gesamtergebnis(Werteliste* w, const DefNachweis* v, Superpositionsergebnis* s, Gesamtergebnis* g,
                         Plugin_Zusammenfuehrung hook)
{
    if (!s || !g) return 0;
    const DefNachweis* vorher = aktueller_nachweis;
    aktueller_nachweis = v;
    const int zeilen = std::min(g->zeilen, s->zeilen);
    const bool tabellen = s->tab_ergebnisse && g->tabelle;
    for (int i = 0; i < zeilen; ++i) {
        if (hook && Is_Punkt_Aktiv(w, i)) {
            int erster = g->initialisiert ? 1 : 0;
            for (int seite = 0; seite < 2; ++seite)
                for (int j = 0; j < s->a; ++j) {
                    Herkunftszelle* zelle =
                        tabellen ? Get_Herkunftszelle(s->tab_ergebnisse.get(), i, j, seite) : nullptr;
                    g->flags[static_cast<size_t>(i)] |= hook(erster, w, i, Vektor(s->ergebnisse, i, j, seite),
                                                             g->Zeile(i), zelle, tabellen ? g->tabelle.get() : nullptr);
                    erster = 1;
                }
        }
        g->flags[static_cast<size_t>(i)] |= s->flags[static_cast<size_t>(i)];
    }
    g->initialisiert = 1;
    aktueller_nachweis = vorher;
    return 1;
}

void Take_Vektorergebnis(Extremierungsergebnis& e, int i, int j, int seite, const Herkunftseintrag& h, int32_t flags)
{
    const int a = e.a;
    Wertematrix q{e.Vektorergebnis(i, j, seite), 1, a, a};
    int32_t& flag = e.flags[static_cast<size_t>(i)];
    const Extremziel ziel{&e.ergebnisse, i};
    if (e.tab_ergebnisse) {
        Herkunftsangabe ha;
        ha.eintrag[0] = ha.eintrag[1] = &h;
        ha.ziel = e.tab_ergebnisse.get();
        (void)(flag ? Update_Extrem_Werte_Herkunft(q, 0, a, ziel, 1.0, 1.0, ha)
                    : Init_Extrem_Werte_Herkunft(q, 0, a, ziel, 1.0, 1.0, ha));
    } else {
        (void)(flag ? Update_Extrem_Werte(q, 0, a, ziel, 1.0, 1.0)
                    : Init_Extrem_Werte(q, 0, a, ziel, 1.0, 1.0));
    }
    flag |= flags;
}

void Call_Plugin_Abschluss(Werteliste* w, int32_t* flags, Extremblock& e, Plugin_Vektorabschluss vektor,
                           Plugin_Punktabschluss punkt)
{
    if (!flags || !e.werte) return;
    for (int i = 0; i < e.zeilen; ++i) {
        if (!Is_Punkt_Aktiv(w, i)) continue;
        if (vektor)
            for (int seite = 0; seite < 2; ++seite)
                for (int j = 0; j < e.n; ++j) flags[i] |= vektor(w, i, &flags[i], Vektor(e, i, j, seite));
        if (punkt) flags[i] |= punkt(w, i, &flags[i], e.n, Vektor(e, i, 0, 0), Vektor(e, i, 0, 1));
    }
}

// ---- definitions --------------------------------------------------------------------------

int Calc_Extremierung(const DefNachweis* v, const DefExtremierung* x, Superpositionsergebnis* s, int index)
{
    Werteliste* w = Typdaten_w(v);
    const Nachweisgruppenbeschreibung* b = Beschreibung(v);
    const NachweisPlugin* plugin = b ? b->plugin : nullptr;
    Ausgabehaken* haken = b ? b->haken : nullptr;
    if (haken && haken->vor_extremierung && !haken->vor_extremierung(w, v, x, haken->daten, index)) return 0;
    ExtremierungsergebnisPtr e(Create_Extremierungsergebnis(v, index));
    if (!e) return 0;
    Extremkontext k;
    k.quelle = Call_Lastfallquelle;
    k.quelldaten = b->komponenten;
    k.ziel = e->komponenten;
    k.tabelle = e->tab_komponenten.get();
    int status = Calc_Extremierung_Extremwerte(x, k);
    if (status && k.initialisiert) {
        if (plugin && plugin->vektorauswertung) {
            for (int i = 0; i < e->zeilen; ++i) {
                if (!Is_Punkt_Aktiv(w, i)) continue;
                for (int j = 0; j < e->p; ++j)
                    for (int seite = 0; seite < 2; ++seite) {
                        double* ergebnis = e->Vektorergebnis(i, j, seite);
                        Herkunftszelle* zelle = Get_Herkunftszelle(e->tab_komponenten.get(), i, j, seite);
                        const int fl = plugin->vektorauswertung(w, i, j, seite, ergebnis,
                                                                Vektor(e->komponenten, i, j, seite), x, zelle);
                        if (!fl) continue;
                        Herkunftspfad pfad;
                        pfad.zelle = zelle;
                        pfad.faktor1 = static_cast<float>(j);
                        pfad.faktor2 = static_cast<float>(seite);
                        pfad.extremierung = x;
                        Take_Vektorergebnis(*e, i, j, seite, Herkunftseintrag{HERKUNFT_PFAD, 1.0f, 1.0f, &pfad}, fl);
                    }
            }
            Call_Plugin_Abschluss(w, e->flags.data(), e->ergebnisse, plugin->vektorabschluss,
                                  plugin->punktabschluss);
        }
        e->initialisiert = 1;
    }
    if (haken && haken->nach_extremierung && !haken->nach_extremierung(w, v, x, e.get(), haken->daten, index))
        status = 0;
    if (s) {
        if (e->tab_komponenten)
            for (int i = 0; i < e->zeilen; ++i)
                for (int j = 0; j < e->p; ++j)
                    for (int seite = 0; seite < 2; ++seite) {
                        Herkunftspfad pfad;
                        pfad.extremierung = x;
                        pfad.faktor1 = static_cast<float>(j);
                        pfad.faktor2 = static_cast<float>(seite);
                        Voranstellen(Get_Herkunftszelle(e->tab_komponenten.get(), i, j, seite),
                                     Herkunftseintrag{HERKUNFT_PFAD, 1.0f, 1.0f, &pfad});
                    }
        (void)Merge_Extremierungsergebnis(e.get(), s);
    }
    return status;
}

int Calc_Lastkollektiv(const DefNachweis* v, const DefLastkollektiv* lk, Superpositionsergebnis* s, int index)
{
    Werteliste* w = Typdaten_w(v);
    const Nachweisgruppenbeschreibung* b = Beschreibung(v);
    const NachweisPlugin* plugin = b ? b->plugin : nullptr;
    Ausgabehaken* haken = b ? b->haken : nullptr;
    if (haken && haken->vor_lastkollektiv && !haken->vor_lastkollektiv(w, v, lk, haken->daten, index)) return 0;
    LastkollektivergebnisPtr e(Create_Lastkollektivergebnis(v, index));
    if (!e) return 0;
    Kollektivkontext k;
    const bool mit_kollektivquelle = b->komponenten && b->komponenten->lastkollektiv;
    if (mit_kollektivquelle)
        k.lastkollektivquelle = Call_Lastkollektivquelle;
    else
        k.lastfallquelle = Call_Lastfallquelle;
    k.quelldaten = b->komponenten;
    k.ziel = e->vektor;
    k.tabelle = e->tabelle.get();
    int status = Calc_Lastkollektiv_Vektor(lk, k);
    if (status && k.initialisiert && plugin && plugin->kollektivauswertung) {
        for (int i = 0; i < e->zeilen; ++i) {
            if (!Is_Punkt_Aktiv(w, i)) continue;
            double* vektor = e->werte.data() + static_cast<size_t>(i) * static_cast<size_t>(e->vektor.stride);
            double* ergebnis = vektor + e->p;
            int32_t& flag = e->flags[static_cast<size_t>(i)];
            flag |= plugin->kollektivauswertung(w, i, vektor, ergebnis, lk,
                                                Get_Herkunftszelle_Extra(e->tabelle.get(), i, 0));
            if (plugin->vektorabschluss) flag |= plugin->vektorabschluss(w, i, &flag, ergebnis);
        }
    }
    e->initialisiert = 1;
    if (haken && haken->nach_lastkollektiv && !haken->nach_lastkollektiv(w, v, lk, e.get(), haken->daten, index))
        status = 0;
    if (s) {
        if (e->tabelle && !mit_kollektivquelle)
            for (int i = 0; i < e->zeilen; ++i)
                Voranstellen(Get_Herkunftszelle_Extra(e->tabelle.get(), i, 0),
                             Herkunftseintrag{HERKUNFT_LASTKOLLEKTIV, 1.0f, 1.0f, lk});
        (void)Merge_Lastkollektivergebnis(e.get(), s);
    }
    return status;
}

// ---- verifications ----------------------------------------------------------------------------

int Run_Superposition_Speicher(const DefNachweis* v, SuperpositionsergebnisPtr& ergebnis, int index)
{
    const int nx = Get_Extremierung_Anzahl(v);
    const int nk = Get_Lastkollektiv_Anzahl(v);
    if (nx + nk == 0) return 1;
    if (!ergebnis) ergebnis.reset(Create_Superpositionsergebnis(v, index));
    if (!ergebnis) return 0;
    int status = 1;
    for (int i = 0; i < nx; ++i)
        if (!Calc_Extremierung(v, Get_Extremierung(v, i), ergebnis.get(), index)) {
            status = 0;
            break;
        }
    for (int i = 0; i < nk; ++i)
        if (!Calc_Lastkollektiv(v, Get_Lastkollektiv(v, i), ergebnis.get(), index)) {
            status = 0;
            break;
        }
    return status;
}

int Run_Superposition_Nachweis(const DefNachweis* v, Gesamtergebnis* gesamt, int index)
{
    Werteliste* w = Typdaten_w(v);
    const Nachweisgruppenbeschreibung* b = Beschreibung(v);
    if (!b) return 0;
    const NachweisPlugin* plugin = b->plugin;
    Ausgabehaken* haken = b->haken;
    if (haken && haken->vor_nachweis && !haken->vor_nachweis(w, v, haken->daten, index)) return 0;
    SuperpositionsergebnisPtr ergebnis;
    int status = plugin && plugin->punktberechnung ? Run_Superposition_Punktweise(v, ergebnis, index)
                                                   : Run_Superposition_Speicher(v, ergebnis, index);
    if (ergebnis && plugin && (plugin->vektorabschluss || plugin->punktabschluss))
        Call_Plugin_Abschluss(w, ergebnis->flags.data(), ergebnis->ergebnisse, plugin->vektorabschluss,
                              plugin->punktabschluss);
    if (haken && haken->nach_nachweis && !haken->nach_nachweis(w, v, ergebnis.get(), haken->daten, index))
        status = 0;
    // A result into which no definition entered holds no combination: its
    // zeros would read as a check result of 0.
    if (ergebnis && ergebnis->initialisiert && gesamt &&
        !Merge_Gesamtergebnis(w, v, ergebnis.get(), gesamt, plugin ? plugin->zusammenfuehrung : nullptr))
        status = 0;
    return status;
}

int Calc_Nachweise(const DefNachweisliste* liste, Gesamtergebnis* gesamt, int index, Nachweisfilter_Fn filter,
                   void* filterdaten)
{
    for (int i = 0; i < Get_Nachweis_Anzahl(liste); ++i) {
        const DefNachweis* v = Get_Nachweis(liste, i);
        if (filter && !filter(v, filterdaten)) continue;
        if (!Run_Superposition_Nachweis(v, gesamt, index)) return 0;
    }
    return 1;
}
