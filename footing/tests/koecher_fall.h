// A socket footing in a scratch position for the socket tests: the default
// socket and column (0.4 x 0.4 m, C25/30, BSt 500 S(A)), collectives with
// the first load set given, the document of a socket chapter written into
// memory with the reinforcement choice driven by a script.
#pragma once

#include "footing/socket/koecher_bemessung.h"
#include "slabtools/meldungslisten.h"
#include "slabtools/oli_tablle.h"
#include "fund_position.h"
#include "kit/symbolliste.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

class KoecherFall : public FundPosition {
public:
    void SetUp() override
    {
        FundPosition::SetUp();
        koecherdaten.art = KOECHER_VERZAHNT;
        Init_Ueberschriften(3, 1, 0);
        Set_Erlaeuterungsausgabe(1);
        Clear_Symbolliste();
        Clear_Literaturliste();
        for (int l = 0; l < MELDUNGSLISTEN_ANZAHL; ++l) Clear_Meldungsliste(l);
        Free_Koecher_Ergebnisse();
    }
    void TearDown() override
    {
        Free_Koecher_Ergebnisse();
        FundPosition::TearDown();
    }

    struct Last {
        double N, Hx, Hy, Mx, My;
    };
    // The collectives of the position with these first load sets.
    std::vector<Lastsatz> Lasten(std::initializer_list<Last> lasten)
    {
        fundamentlasten.kollektive.resize(lasten.size());
        std::vector<Lastsatz> s;
        size_t i = 0;
        for (const Last& l : lasten) {
            Lastkollektiv& k = fundamentlasten.kollektive[i++];
            Init_Lastkollektiv(&k);
            k.satz[0][LAST_N] = l.N;
            k.satz[0][LAST_HX] = l.Hx;
            k.satz[0][LAST_HY] = l.Hy;
            k.satz[0][LAST_MX] = l.Mx;
            k.satz[0][LAST_MY] = l.My;
            s.push_back({l.N, l.Hx, l.Hy, l.Mx, l.My, 1.5, 1.5, -koecherdaten.hoehe_oben});
        }
        return s;
    }
    // What the routine writes into a memory stream.
    static std::string Dokument(const std::function<void(FILE*)>& schreibe)
    {
        char* puffer = nullptr;
        size_t laenge = 0;
        FILE* f = open_memstream(&puffer, &laenge);
        schreibe(f);
        std::fclose(f);
        std::string s(puffer, laenge);
        std::free(puffer);
        return s;
    }
    static bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
    static std::vector<std::string> Meldungen(int liste)
    {
        std::vector<std::string> m;
        for (int i = 0; i < Count_Meldungsliste(liste); ++i) m.push_back(Get_Meldung(liste, i));
        return m;
    }
    static bool Gemeldet(int liste, const std::string& text)
    {
        for (const std::string& m : Meldungen(liste))
            if (m == text) return true;
        return false;
    }
};
