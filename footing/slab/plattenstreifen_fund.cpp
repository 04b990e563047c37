#include "footing/slab/plattenstreifen_fund.h"

#include "slabtools/meldungslisten.h"
#include "footing/model/projektdaten.h"
#include "footing/slab/querschnittsbemessung_fund.h"

#include <cstdio>

int Calc_Bemessung_Plattenstreifen(double m, double b, double c_o, double c_u, double gamma_c, double gamma_s,
                                   char richtung, const char* lk_name, double* Ao, double* Au, double* eo, double* eu)
{
    const FundamentDaten& f = fundamentdaten;
    const int code = Calc_Bemessung_Rechteckquerschnitt(f.dicke, b, c_o, c_u, &f.werkstoff, gamma_c, gamma_s, 0.0, m,
                                                        f.betonnorm, 0, Ao, Au, eo, eu);
    if (code > 0) {
        char text[MELDUNGSTEXT_GROESSE];
        std::snprintf(text, sizeof text,
                      "Biegebemessung der Fundamentplatte in %c-Richtung (LK:'%s', m = %.2f kNm) nicht möglich", richtung,
                      lk_name, m);
        Add_Meldung(MELDUNGEN_FEHLER, text);
        return BIEGUNG_FEHLER;
    }
    return 0;
}

