// Test helpers of the check blocks: a check point on the scratch work files
// (rectangle 80 x 120 with one bonded tendon layer) and a result set of
// single entries as the engine lays it out (the components of the vector,
// then the result values).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "prestressed/checks/punktnachweis.h"
#include "punkt_hilfen.h"

namespace nachweisblock_hilfen {

struct Eintraege {
    std::vector<Vektoreintrag> e;
    std::vector<Ergebnisflags> flags;
    std::vector<double> werte;  // 16 components, then the result values, per entry
    int ergebnisse;
    Punktvektorsatz satz;
    Eintraege(int anzahl, int ergebnisanzahl) : e(anzahl), flags(anzahl, Ergebnisflags{1, 0}), ergebnisse(ergebnisanzahl)
    {
        werte.assign(static_cast<size_t>(anzahl) * (ERGEBNISKOMPONENTEN + ergebnisanzahl), 0.0);
        for (int i = 0; i < anzahl; ++i) {
            e[i].flags = &flags[i];
            e[i].komponentenvektor = Vektor(i);
            e[i].ergebnisvektor = Ergebnis(i);
            e[i].komponente = KOMPONENTE_KOLLEKTIV;
        }
        satz.anzahl = anzahl;
        satz.eintraege = e.data();
        satz.ergebnisanzahl = ergebnisanzahl;
    }
    double* Vektor(int i) { return &werte[static_cast<size_t>(i) * (ERGEBNISKOMPONENTEN + ergebnisse)]; }
    double* Ergebnis(int i) { return Vektor(i) + ERGEBNISKOMPONENTEN; }
};

struct Blockpunkt : punkt_hilfen::Punktdaten {
    Nachweispunktsatz s{};
    void Aufbau(int klasse, double h, double z_spannglied)
    {
        m->anforderungsklasse = klasse;
        Rechtecke(h, h);
        Schreibe_Dateien();
        Spannglied(z_spannglied);
        s = Satz();
        Load_Querschnittsbibliothek();
    }
    void Koerper(int offset, int32_t wert) { std::memcpy(s.koerper + offset, &wert, sizeof wert); }
    void Treiber(int nr, int s0, int s1, Eintraege& t, int punkt = 3)
    {
        NachweiskontextPtr k = Create_Nachweiskontext();
        Run_Punktnachweis_Daten(nr, s0, s1, punkt_hilfen::Punkt(0, 0, 0.5), punkt, s, &t.satz, k.get());
    }
};

}  // namespace nachweisblock_hilfen
