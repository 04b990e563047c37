#include "footing/slab/querschnittsbemessung_fund.h"

#include "slabtools/werkstoffgesetze_fund.h"
#include "section/standardquerschnitt_bemessung.h"

#include <cmath>
#include <initializer_list>

namespace {

bool Endlich(std::initializer_list<double> werte)
{
    for (double x : werte)
        if (!std::isfinite(x)) return false;
    return true;
}

void Setze_Ergebnisse_Null(double* a, double* b, double* c, double* d) { *a = *b = *c = *d = 0.0; }

// Designs the built section; the results from the engine's record.
int Bemesse(Standardquerschnitt* q, const Werkstoffauswahl* w, double gamma_c, double gamma_s, double N, double M,
            Werkstoffnormfamilie norm, int modus, double* As_oben, double* As_unten, double* eps_oben,
            double* eps_unten)
{
    Set_Werkstoffgesetze_Querschnitt(norm, w, gamma_c, gamma_s, q);
    Bemessungsergebnis erg;
    Reset_Bemessungsergebnis(&erg);
    const int r =
        Calc_Bemessung_Standardquerschnitt(q, N, M, norm == Werkstoffnormfamilie::NEUE_NORMEN ? 1.0 : 0.0, modus, &erg);
    if (r > 0 && r != STQ_BEM_SICHERHEIT_ZU_KLEIN) {
        Setze_Ergebnisse_Null(As_oben, As_unten, eps_oben, eps_unten);
        return r;
    }
    *As_oben = erg.As_oben;
    *As_unten = erg.As_unten;
    *eps_oben = erg.eps_oben;
    *eps_unten = erg.eps_unten;
    return r;
}

}  // namespace

void Set_Werkstoffgesetze_Querschnitt(Werkstoffnormfamilie norm, const Werkstoffauswahl* w, double gamma_c,
                                      double gamma_s, Standardquerschnitt* q)
{
    if (norm == Werkstoffnormfamilie::NEUE_NORMEN) {
        Set_Werkstoffgesetze_DIN1045_1(&w->beton, &w->stahl[0], gamma_c, gamma_s, q);
        return;
    }
    Betongesetz_Fund* b = &q->Beton;
    Init_Betongesetz_Fund(b);
    b->f_c = w->beton_alt.beta_R;
    b->eps_cu = -0.0035;
    b->eps_c2 = -0.002;
    b->n_Parabel = 2.0;
    const Betonstahl_DIN1045& st = w->stahl_alt[0];
    for (Stahlgesetz_Fund& s : q->Stahl) {
        Init_Stahlgesetz_Fund(&s);
        // Compression takes the grade's values as well: the defaults of the
        // reset record are those of BSt 500 S and would overstate the
        // compression steel of BSt 420 S and BSt 220/340.
        s.f_y_Zug = s.f_y_Druck = st.beta_S;
        s.k_Zug = s.k_Druck = 1.0;
        s.eps_u_Zug = s.eps_u_Druck = st.dehnung;
        s.E_s_Zug = s.E_s_Druck = st.E;
        s.eps_Grenze = 0.003;
    }
    Set_Standardgesetze_Fund(q);
}

int Calc_Bemessung_Rechteckquerschnitt(double h, double b, double c_o, double c_u, const Werkstoffauswahl* w,
                                       double gamma_c, double gamma_s, double N, double M, Werkstoffnormfamilie norm,
                                       int modus, double* As_oben, double* As_unten, double* eps_oben,
                                       double* eps_unten)
{
    Setze_Ergebnisse_Null(As_oben, As_unten, eps_oben, eps_unten);
    if (!Endlich({h, b, c_o, c_u, gamma_c, gamma_s, N, M}) || !(h > 0.0) || !(b > 0.0) || c_o < 0.0 || c_u < 0.0 ||
        !(c_o < h) || !(c_u < h))
        return STQ_FEHLER_FLAECHE_NULL;
    Standardquerschnitt q;
    Init_Standardquerschnitt(&q);
    Build_Standardquerschnitt_Geometrie(&q, 0, h * 100.0, b * 100.0, 0.0, 0.0, 0.0, 0.0, c_o * 100.0, c_u * 100.0,
                                        h * 50.0);
    return Bemesse(&q, w, gamma_c, gamma_s, N, M, norm, modus, As_oben, As_unten, eps_oben, eps_unten);
}

int Calc_Bemessung_Doppel_T_Querschnitt(double h, double b, double t, double s, double w_steg, double c_o, double c_u,
                                        const Werkstoffauswahl* w, double gamma_c, double gamma_s, double N, double M,
                                        Werkstoffnormfamilie norm, int modus, double* as_oben, double* as_unten,
                                        double* eps_oben, double* eps_unten)
{
    Setze_Ergebnisse_Null(as_oben, as_unten, eps_oben, eps_unten);
    const double h_w = h - t - s;
    if (!Endlich({h, b, t, s, w_steg, c_o, c_u, gamma_c, gamma_s, N, M}) || !(h > 0.0) || !(b > 0.0) || t < 0.0 ||
        s < 0.0 || w_steg < 0.0 || h_w < 0.0 || c_o < 0.0 || c_u < 0.0 || !(c_o < h) || !(c_u < h))
        return STQ_FEHLER_FLAECHE_NULL;
    const double A = b * t + 2.0 * w_steg * h_w + b * s;
    if (!(A > 0.0)) return STQ_FEHLER_FLAECHE_NULL;
    const double z_s = (b * t * t / 2.0 + 2.0 * w_steg * h_w * (t + h_w / 2.0) + b * s * (h - s / 2.0)) / A;
    Standardquerschnitt q;
    Init_Standardquerschnitt(&q);
    Build_Standardquerschnitt_Geometrie(&q, 2, h * 100.0, 2.0 * w_steg * 100.0, t * 100.0, b * 100.0, s * 100.0,
                                        b * 100.0, c_o * 100.0, c_u * 100.0, z_s * 100.0);
    const int r = Bemesse(&q, w, gamma_c, gamma_s, N, M, norm, modus, as_oben, as_unten, eps_oben, eps_unten);
    *as_oben /= b;
    *as_unten /= b;
    return r;
}
