// The fixture of the soil-check tests: the message channel silenced, the
// list of failed checks empty at the start; a base without layers, dead
// load or buoyancy (γ_A < 0: N_0 = N) and one uniform layer.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "slabtools/meldungslisten.h"
#include "footing/soil/standsicherheit.h"
#include "frame/meldungen.h"

class FundNachweis : public ::testing::Test {
protected:
    int vorher = 0;
    void SetUp() override
    {
        vorher = Get_Meldungsstapel()->mode;
        Set_Meldungsausgabe(MELDUNG_VERWERFEN);
        Clear_Meldungsliste(MELDUNGEN_NICHT_ERFUELLT);
    }
    void TearDown() override { Set_Meldungsausgabe(vorher); }
};

inline Standsicherheitsdaten Grundriss(int form, double a, double b, double t, double t_w)
{
    Standsicherheitsdaten d;
    d.form = form;
    d.x = {form == SOHLE_STREIFEN ? 1.0 : a};
    d.y = {b};
    d.d = 0.5;
    d.t = t;
    d.t_w = t_w;
    d.gamma_A = -1.0;
    if (form == SOHLE_STREIFEN) {
        d.kraft = 'n';
        d.moment = 'm';
    }
    return d;
}

inline Bodenschicht Schicht(const char* name, double dicke, double gamma, double gamma_auftrieb, double phi, double c,
                            double Es)
{
    Bodenschicht s{};
    std::strncpy(s.name, name, sizeof s.name - 1);
    s.dicke = dicke;
    s.gamma = gamma;
    s.gamma_auftrieb = gamma_auftrieb;
    s.phi = phi;
    s.kohaesion = c;
    s.Es = Es;
    return s;
}
