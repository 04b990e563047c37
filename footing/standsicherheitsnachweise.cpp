#include "footing/standsicherheitsnachweise.h"

#include "footing/auftrieb.h"
#include "footing/gleiten.h"
#include "footing/grundbruch.h"
#include "footing/kippen.h"
#include "slabtools/meldungslisten.h"
#include "slabtools/oli_tablle.h"
#include "footing/projektdaten.h"
#include "footing/schnittgroessen_fund.h"
#include "footing/setzung.h"
#include "footing/zulaessige_bodenpressung.h"
#include "frame/meldungen.h"
#include "frame/numerik.h"
#include "frame/polygon_integrale.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int LISTE = MELDUNGEN_NICHT_ERFUELLT;

Sohlfugenlast Sohlfuge(const Lastsatz& s) { return {s.N, s.Hx, s.Hy, s.Mx, s.My, 0.0, 0.0}; }

bool Kippen_Erfuellt(double r) { return Get_Nachweisvergleich(r, 1.0) >= 0; }

Regelfallparameter Build_Regelfallparameter(const Bodendaten& b)
{
    Regelfallparameter p;
    p.sigma_zul = b.druckquelle == 1 ? b.zul_sohldruck : -1.0;
    p.bodenart = b.bodenart;
    p.setzungsempfindlich = b.setzungsempfindlich;
    p.zusammensetzung = b.zusammensetzung;
    p.konsistenz = b.konsistenz;
    p.lagerung = b.felslagerung;
    p.zustand = b.felszustand;
    return p;
}

}  // namespace

Standsicherheitsstatus Check_Standsicherheitseingabe(const Standsicherheitseingabe& e)
{
    if (!e.fundament || !e.stuetze || !e.koecher || !e.boden || !e.lasten) return Standsicherheitsstatus::UNVOLLSTAENDIG;
    if (e.lasten->kollektive.empty()) return Standsicherheitsstatus::KEIN_LASTKOLLEKTIV;
    if (e.boden->norm != 0) return Standsicherheitsstatus::NORM_NICHT_VORGESEHEN;
    return Standsicherheitsstatus::GUELTIG;
}

void Build_Standsicherheitsdaten(const Standsicherheitseingabe& eingabe, Standsicherheitsdaten* daten)
{
    const FundamentDaten& f = *eingabe.fundament;
    const Bodendaten& b = *eingabe.boden;
    const Stuetzendaten& s = *eingabe.stuetze;
    const Koecherdaten& k = *eingabe.koecher;
    Standsicherheitsdaten& d = *daten;
    d = Standsicherheitsdaten{};
    d.norm = b.norm;
    const bool streifen = f.fundamentart == FUNDAMENT_STREIFEN;
    d.kraft = streifen ? 'n' : 'N';
    d.moment = streifen ? 'm' : 'M';
    if (streifen) {
        d.form = SOHLE_STREIFEN;
        d.x = {1.0};
        d.y = {f.ly};
    } else if (f.fundamentart == FUNDAMENT_EINZEL) {
        d.form = SOHLE_RECHTECK;
        d.x = {f.lx};
        d.y = {f.ly};
    } else {
        d.form = static_cast<int>(f.px.size());
        d.x = f.px;
        d.y = f.py;
    }
    d.d = f.dicke;
    d.gamma_E = b.gamma_platte;
    d.A_St = s.form == STUETZE_KREIS ? std::numbers::pi * s.bx * s.bx / 4.0 : s.bx * s.by;
    d.t = b.einbindetiefe;
    d.verfahren = b.verfahren;
    d.gamma_A = b.gamma_boden;
    d.schichten = b.schichten;
    d.t_w = b.grundwasser;
    const double h_K = k.hoehe_oben;
    if (k.art != KOECHER_KEINER && Runden_Dezimalstellen(h_K, 2) > 0.0) {
        // The outer face of the socket: the column plus twice joint and wall.
        d.A_St = (s.bx + 2.0 * (k.fuge_oben_x + k.wand_oben_x)) * (s.by + 2.0 * (k.fuge_oben_y + k.wand_oben_y));
        d.G_K = d.A_St * h_K * d.gamma_E;
        const double h_w = d.t - d.t_w - d.d;
        if (h_w > 0.0) d.G_K -= d.A_St * 10.0 * std::min(h_K, h_w);
    }
}

int Calc_Standsicherheitsnachweise(FILE* stream, const Standsicherheitseingabe& eingabe)
{
    switch (Check_Standsicherheitseingabe(eingabe)) {
    case Standsicherheitsstatus::GUELTIG:
        break;
    case Standsicherheitsstatus::NORM_NICHT_VORGESEHEN:
        Print_Meldung("Nachweis der Standsicherheit nach DIN 1054-100 noch nicht vorgesehen !");
        return 1;
    case Standsicherheitsstatus::UNVOLLSTAENDIG:
    case Standsicherheitsstatus::KEIN_LASTKOLLEKTIV:
        return 1;
    }
    const FundamentDaten& f = *eingabe.fundament;
    const Bodendaten& b = *eingabe.boden;
    const FundamentLasten& lasten = *eingabe.lasten;
    const std::vector<Lastkollektiv>& kollektive = lasten.kollektive;
    const int n = static_cast<int>(kollektive.size());
    Standsicherheitsdaten daten;
    Build_Standsicherheitsdaten(eingabe, &daten);
    double xs = 0.0, ys = 0.0;
    if (f.px.size() >= 3) Calc_Polygon_Centroid(static_cast<int>(f.px.size()), f.px.data(), f.py.data(), &xs, &ys);
    // Load sets: 1 bearing, sliding, settlement, uplift; 2 total load and
    // standard cases; 3 permanent load (of the first collective).
    const Sohlfugenlast staendig =
        Sohlfuge(Calc_Lastresultierende(f, xs, ys, f.dicke, kollektive[0], lasten, 3, 0.0));
    std::vector<Sohlfugenlast> gesamt(n), satz1(n);
    std::vector<Sicherheitsbeiwerte> beiwerte(n);
    std::vector<double> faktoren(n, 1.0), ergebnis(n, 0.0);
    for (int i = 0; i < n; ++i) {
        const Lastkollektiv& lk = kollektive[i];
        gesamt[i] = Sohlfuge(Calc_Lastresultierende(f, xs, ys, f.dicke, lk, lasten, 2, 0.0));
        satz1[i] = Sohlfuge(Calc_Lastresultierende(f, xs, ys, f.dicke, lk, lasten, 1, 0.0));
        beiwerte[i] = {lk.eta[0], lk.eta[1], lk.eta[2], lk.eta[3], lk.eta[4]};
    }
    const Nachweisrahmen rahmen{stream, 2, LISTE};
    const Kollektivlasten kollektivlasten{n, satz1.data(), gesamt.data(), beiwerte.data()};
    int r = Print_Standsicherheit_Kopf(stream, 1, &daten, LISTE);
    if (r > 0) return r;
    Print_Ueberschrift(stream, 2, "Kippen");
    const Kippparameter kippen;
    const double r_staendig = Check_Kippen_Staendig(stream, 3, &daten, staendig, &kippen, LISTE);
    const double r_gesamt = Check_Kippen_Gesamt(stream, 3, &daten, n, gesamt.data(), &kippen, LISTE, ergebnis.data());
    Auftriebsparameter auftrieb;
    auftrieb.gamma_E_A = b.gamma_auftrieb;
    if (daten.verfahren == 0) {
        const int erfuellt = Kippen_Erfuellt(r_staendig) && Kippen_Erfuellt(r_gesamt);
        const Regelfallparameter regelfall = Build_Regelfallparameter(b);
        if ((r = Check_Zulaessige_Bodenpressung(rahmen, &daten, n, gesamt.data(), &regelfall, erfuellt, ergebnis.data())) >
            0)
            return r;
    } else {
        Grundbruchparameter grundbruch;
        grundbruch.bezug = b.grundbruch_bezug;
        if ((r = Calc_Grundbruchnachweis(rahmen, &daten, kollektivlasten, faktoren.data(), faktoren.data(), &grundbruch,
                                         ergebnis.data())) > 0)
            return r;
        Gleitparameter gleiten;
        gleiten.delta_s = b.sohlreibungswinkel;
        gleiten.delta_w = b.wandreibungswinkel;
        gleiten.K = b.erdwiderstand;
        gleiten.f_Red = b.stuetzanteil;
        const Gleitfaktoren gleitfaktoren{faktoren.data(), faktoren.data(), faktoren.data()};
        if ((r = Check_Gleiten(rahmen, &daten, kollektivlasten, gleitfaktoren, &gleiten, ergebnis.data())) > 0)
            return r;
        if (b.setzung) {
            Setzungsparameter setzung;
            setzung.grenztiefe = b.grenztiefe;
            setzung.zul_s = b.zul_setzung;
            setzung.zul_alpha_x = b.zul_verdrehung_x;
            setzung.zul_alpha_y = b.zul_verdrehung_y;
            if ((r = Calc_Setzungsnachweis(rahmen, &daten, n, gesamt.data(), &setzung, ergebnis.data(), nullptr)) > 0)
                return r;
        }
    }
    if (b.auftrieb)
        r = Check_Auftrieb(rahmen, &daten, kollektivlasten, faktoren.data(), &auftrieb, ergebnis.data());
    return r;
}
