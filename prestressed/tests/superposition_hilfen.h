// A small definitions model for the superposition tests: actions, folders
// and load cases with given values per point and component, verifications
// bound to a description with a source over those values.
#pragma once

#include "definitionen/def_nachweise.h"
#include "definitionen/einwirkungen.h"
#include "kit/werteliste.h"
#include "prestressed/run/superposition.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace superposition_test {

struct Modell {
    EinwirkungslistePtr einwirkungen{Create_Einwirkungsliste()};
    NachweislistePtr nachweise{Create_Nachweisliste()};
    std::map<int, std::vector<double>> werte;  // load-case id -> points x components
    int punkte = 1;
    int p = 2;
    int erster = 0;  // first point of the block the sources deliver
    Komponentenbeschreibung kb;
    Nachweisgruppenbeschreibung beschreibung{};
    NachweisPlugin plugin;
    Ausgabehaken haken;
    int abrufe = 0;  // source calls

    static int Quelle(int32_t id, int32_t, void* daten, Wertematrix* aus)
    {
        auto* m = static_cast<Modell*>(daten);
        ++m->abrufe;
        auto it = m->werte.find(id);
        if (it == m->werte.end()) return 0;
        *aus = Wertematrix{it->second.data() + static_cast<size_t>(m->erster) * m->p, m->punkte, m->p, m->p};
        return 1;
    }
    static int Quelle_Punkt(int32_t id, int32_t, int punkt, void* daten, Wertematrix* aus)
    {
        auto* m = static_cast<Modell*>(daten);
        ++m->abrufe;
        auto it = m->werte.find(id);
        if (it == m->werte.end()) return 0;
        *aus = Wertematrix{it->second.data() + static_cast<size_t>(m->erster + punkt) * m->p, 1, m->p, m->p};
        return 1;
    }

    explicit Modell(int punkte_ = 1, int p_ = 2) : punkte(punkte_), p(p_)
    {
        kb.komponenten = p;
        kb.lastfall = Quelle;
        kb.lastfall_punkt = Quelle_Punkt;
        kb.daten = this;
        beschreibung.punktanzahl = punkte;
        beschreibung.komponenten = &kb;
        beschreibung.plugin = &plugin;
        beschreibung.haken = &haken;
    }
    Modell(const Modell&) = delete;

    // art 0 permanent (never leading), 1 typed.
    DefEinwirkung* Einwirkung(int id, int art)
    {
        DefEinwirkung* e = Create_Einwirkung(art, art ? 2 : 1, 1, id, id, nullptr, 0, nullptr);
        EXPECT_EQ(Add_Einwirkung(einwirkungen.get(), e), 1);
        return e;
    }
    DefLastfallordner* Ordner(DefEinwirkung* e, int id, int art, DefLastfallordner* eltern = nullptr)
    {
        DefLastfallordner* o = Create_Lastfallordner(art, e, 0, id, id, nullptr, 0, nullptr, eltern);
        EXPECT_EQ(Add_Lastfallordner(e, o), 1);
        return o;
    }
    // art 1 additive, 30.. alternative group; values: points x components.
    DefLastfall* Lastfall(DefEinwirkung* e, int id, std::vector<double> v, int art = 1,
                          DefLastfallordner* o = nullptr)
    {
        DefLastfall* lf = Create_Lastfall(art, id, id, nullptr, 0, nullptr, e, o);
        EXPECT_EQ(Add_Lastfall(e, lf), 1);
        werte[id] = std::move(v);
        return lf;
    }
    DefNachweis* Nachweis(int id, int nachweisnummer = 999)
    {
        Werteliste* w = Create_Werteliste(nachweisnummer, WERTELISTE_WERTE, WERTELISTE_WERTE, nullptr);
        w->beschreibung = &beschreibung;
        DefNachweis* v = Create_Nachweis(0, id, id, nullptr, nachweisnummer, w);
        EXPECT_EQ(Add_Nachweis(nachweise.get(), v), 1);
        return v;
    }
    DefExtremierung* Extremierung(DefNachweis* v, int id, int art = 2)
    {
        DefExtremierung* x = Create_Extremierung(art, id, id, nullptr);
        EXPECT_EQ(Add_Extremierung(v, x), 1);
        return x;
    }
    // Factors: favourable, unfavourable partial factor, psi accompanying, psi leading.
    static void Zeile_Einwirkung(DefExtremierung* x, DefEinwirkung* e, double inf, double sup, double psi,
                                 double psi_leit)
    {
        EXPECT_EQ(Add_Extremierung_Zeile(x, DEF_ZEILE_EINWIRKUNG, &e->kopf, inf, sup, psi, psi_leit), 1);
    }
    static void Zeile_Lastfall(DefExtremierung* x, DefLastfall* lf, double inf, double sup, double psi,
                               double psi_leit)
    {
        EXPECT_EQ(Add_Extremierung_Zeile(x, DEF_ZEILE_LASTFALL, &lf->kopf, inf, sup, psi, psi_leit), 1);
    }
    DefLastkollektiv* Lastkollektiv(DefNachweis* v, int id)
    {
        DefLastkollektiv* k = Create_Lastkollektiv(2, id, id, nullptr);
        EXPECT_EQ(Add_Lastkollektiv(v, k), 1);
        return k;
    }
};

// Component k of vector j (side 0 min, 1 max) of row i.
inline double W(const Extremblock& b, int i, int seite, int j, int k)
{
    return b.werte[static_cast<size_t>(i) * b.stride + (seite ? b.max_offset : b.min_offset) + j * b.n + k];
}

inline std::string Label(Herkunftstabelle* t, int zeile, int j, int seite, int flags = HERKUNFT_OHNE_NACHWEIS)
{
    char puffer[400];
    Format_Herkunft(puffer, sizeof puffer, Get_Herkunftszelle(t, zeile, j, seite), flags, nullptr);
    return puffer;
}

// Origin tracking on for the scope.
struct Mit_Herkunft {
    int vorher = Set_Herkunftsverfolgung(1);
    ~Mit_Herkunft() { Set_Herkunftsverfolgung(vorher); }
};

}  // namespace superposition_test
