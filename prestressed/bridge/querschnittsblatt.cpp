#include "prestressed/bridge/querschnittsblatt.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "prestressed/bridge/brueckenquerschnittswerte.h"
#include "prestressed/bridge/mitwirkende_breiten.h"
#include "prestressed/bridge/schlaffstahllagen.h"
#include "prestressed/crosssection/polygongeometrie.h"
#include "prestressed/model/normfamilie.h"

namespace {

// Symmetric pairs: right := left.
struct Paar {
    int rechts, links;
};
constexpr Paar PAARE_PB[] = {{386, 385}, {395, 394}, {388, 387}, {381, 380}, {383, 382}};
constexpr Paar PAARE_DT[] = {{460, 459}, {381, 380}, {383, 382}, {395, 394}, {388, 457}, {386, 456}};
constexpr Paar PAARE_HK[] = {{459, 487}, {458, 486}, {381, 491}, {460, 490}, {394, 489}, {457, 488}, {380, 493},
                             {382, 492}, {386, 497}, {383, 496}, {384, 495}, {456, 494}, {558, 545}, {560, 546},
                             {561, 547}, {562, 548}, {563, 550}, {559, 554}, {564, 555}, {565, 556}, {566, 557}};

template <size_t N>
void Kopiere(const Paar (&p)[N], double* d)
{
    for (const Paar& x : p) d[x.rechts] = d[x.links];
}

}  // namespace

const std::vector<int>& Get_Abmessungsfelder(int typ)
{
    static const std::vector<int> RE = {374, 375};
    static const std::vector<int> PB = {379, 380, 381, 382, 383, 384, 385, 386, 387, 388, 394, 395};
    static const std::vector<int> DT = {379, 380, 381, 382, 383, 384, 386, 388, 394, 395, 456, 457, 458, 459, 460};
    static const std::vector<int> HK = [] {
        std::vector<int> v = {380, 381, 382, 383, 384, 386, 394, 456, 457, 458, 459, 460};
        for (int c = 486; c <= 497; ++c) v.push_back(c);
        for (int c = 545; c <= 548; ++c) v.push_back(c);
        for (int c = 550; c <= 566; ++c) v.push_back(c);
        return v;
    }();
    static const std::vector<int> KR = {370, 371};
    static const std::vector<int> KEINE;
    switch (typ) {
    case QTYP_RECHTECK: return RE;
    case QTYP_PLATTENBALKEN: return PB;
    case QTYP_DOPPELT: return DT;
    case QTYP_HOHLKASTEN: return HK;
    case QTYP_KREIS: return KR;
    default: return KEINE;
    }
}

Breitenfelder Get_Breitenfelder(int typ, int norm)
{
    Breitenfelder f{};
    auto setze = [&](std::initializer_list<int> codes) {
        int i = 0;
        for (int c : codes) {
            if (i % 2 == 0) f.b[i / 2] = c;
            else f.e[i / 2] = c;
            ++i;
        }
        f.teile = i / 2;
    };
    switch (typ) {
    case QTYP_PLATTENBALKEN:
        if (Get_Normfamilie(norm) == Normfamilie::DIN4227) setze({392, 393, 390, 391});
        else setze({455, 622, 619, 620});
        break;
    case QTYP_DOPPELT:
        if (Get_Normfamilie(norm) == Normfamilie::DIN4227) setze({392, 393, 390, 391, 463, 464, 461, 462});
        else setze({468, 469, 466, 467, 472, 473, 470, 471});
        break;
    case QTYP_HOHLKASTEN:
        if (Get_Normfamilie(norm) == Normfamilie::DIN4227)
            setze({392, 393, 390, 391, 461, 462, 567, 568, 569, 570, 571, 572});
        else setze({575, 576, 573, 574, 577, 578, 579, 580, 581, 582, 583, 584});
        break;
    default: break;
    }
    return f;
}

void Apply_Symmetrie(int typ, Querschnittsblatt* b)
{
    if (!b->symmetrisch) return;
    switch (typ) {
    case QTYP_PLATTENBALKEN: Kopiere(PAARE_PB, b->d); break;
    case QTYP_DOPPELT: Kopiere(PAARE_DT, b->d); break;
    case QTYP_HOHLKASTEN: Kopiere(PAARE_HK, b->d); break;
    default: break;
    }
}

void Mirror_Querschnitt_z_Achse(int typ, Querschnittsblatt* b)
{
    double* d = b->d;
    auto tausche = [&](const auto& paare) {
        for (const Paar& p : paare) std::swap(d[p.rechts], d[p.links]);
    };
    if (typ == QTYP_PLATTENBALKEN) {
        d[384] = d[384] + d[380] + d[382] - d[381] - d[383];
        tausche(PAARE_PB);
    } else if (typ == QTYP_DOPPELT) {
        d[384] = d[384] + d[457] + d[456] + d[382] + d[380] - d[388] - d[386] - d[383] - d[381];
        tausche(PAARE_DT);
    }
}

void Build_Querschnittsumriss(int typ, Querschnittsblatt* b, double* y, double* z, Brueckenquerschnittswerte* w)
{
    Apply_Symmetrie(typ, b);
    const double* d = b->d;
    auto P = [&](int i, double py, double pz) {
        y[i] = py;
        z[i] = pz;
    };
    switch (typ) {
    case QTYP_RECHTECK:
        P(0, 0, 0);
        P(1, d[375], 0);
        P(2, d[375], d[374]);
        P(3, 0, d[374]);
        break;
    case QTYP_PLATTENBALKEN: {
        const double B = d[385] + d[387] + d[394] + d[379] + d[395] + d[388] + d[386];
        const double H = d[380] + d[382] + d[384];
        P(0, 0, 0);
        P(1, B, 0);
        P(2, B, d[381]);
        P(3, B - d[386], d[381]);
        P(4, B - d[386] - d[388], d[381] + d[383]);
        P(5, d[385] + d[387] + d[394] + d[379], H);
        P(6, d[385] + d[387] + d[394], H);
        P(7, d[385] + d[387], d[380] + d[382]);
        P(8, d[385], d[380]);
        P(9, 0, d[380]);
        break;
    }
    case QTYP_DOPPELT: {
        const double c = d[459] + d[458] / 2;
        const double H = d[380] + d[382] + d[384] + d[456] + d[457];
        const double B = d[459] + d[458] + d[460];
        P(0, 0, 0);
        P(1, B, 0);
        P(2, B, d[381]);
        P(3, d[459] + d[458], d[381] + d[383]);
        P(4, c + d[379] / 2, H - d[388] - d[386]);
        P(5, c + d[379] / 2 + d[395], H - d[388]);
        P(6, c + d[379] / 2 + d[395], H);
        P(7, c - d[379] / 2 - d[394], H);
        P(8, c - d[379] / 2 - d[394], H - d[457]);
        P(9, c - d[379] / 2, H - d[457] - d[456]);
        P(10, d[459], d[380] + d[382]);
        P(11, 0, d[380]);
        break;
    }
    case QTYP_HOHLKASTEN: {
        const double H = d[551] + d[552] + d[553];
        P(0, 0, 0);
        P(1, d[380] + d[382], 0);
        P(2, d[459] + d[458] - d[381] - d[460], 0);
        P(3, d[459], 0);
        P(4, d[459] + d[458], H - d[558] - d[560] - d[561] - d[562] - d[563]);
        P(5, d[459] + d[458], H - d[560] - d[561] - d[562] - d[563]);
        P(6, d[459] + d[458] - d[381], H - d[561] - d[562] - d[563]);
        P(7, d[459] + d[458] - d[381] - d[460], H - d[562] - d[563]);
        P(8, d[457] + d[394], H - d[563]);
        P(9, d[457], H);
        P(10, 0, H);
        P(11, -d[488], H);
        P(12, -d[488] - d[489], H - d[550]);
        P(13, -d[487] - d[486] + d[491] + d[490], H - d[550] - d[548]);
        P(14, -d[487] - d[486] + d[491], H - d[550] - d[548] - d[547]);
        P(15, -d[487] - d[486], H - d[550] - d[548] - d[547] - d[546]);
        P(16, -d[487] - d[486], H - d[550] - d[548] - d[547] - d[546] - d[545]);
        P(17, -d[487], 0);
        P(18, -d[487] - d[486] + d[491] + d[490], 0);
        P(19, -d[493] - d[492], 0);
        P(20, 0, 0);
        P(21, 0, d[553]);
        P(22, -d[493], d[553]);
        P(23, -d[493] - d[492], d[553] + d[554]);
        P(24, -d[494] - d[495] - d[496] - d[497], d[553] + d[554] + d[555]);
        P(25, -d[494] - d[495] - d[496], d[553] + d[552] - d[557] - d[556]);
        P(26, -d[494] - d[495], d[553] + d[552] - d[557]);
        P(27, -d[494], d[553] + d[552]);
        P(28, 0, d[553] + d[552]);
        P(29, d[456], d[553] + d[552]);
        P(30, d[456] + d[384], d[553] + d[552] - d[566]);
        P(31, d[456] + d[384] + d[383], d[553] + d[552] - d[566] - d[565]);
        P(32, d[456] + d[384] + d[383] + d[386], d[553] + d[559] + d[564]);
        P(33, d[380] + d[382], d[553] + d[559]);
        P(34, d[380], d[553]);
        P(35, 0, d[553]);
        break;
    }
    case QTYP_KREIS:
        if (w) {
            w->h = d[370];
            w->di = d[371];
        }
        (void)Calc_Kreispolygon(UMRISS_PUNKTE_KREIS, d[370], d[370] / 2, d[370] / 2, y, z);
        break;
    default: break;
    }
}

void Load_Abmessungen_aus_Umriss(const BrueckenQuerschnitt& q, Querschnittsblatt* b)
{
    double* d = b->d;
    const double* y = q.y;
    const double* z = q.z;
    b->symmetrisch = q.symmetrisch;
    if (!y || !z) return;
    switch (q.typ) {
    case QTYP_RECHTECK:
        d[375] = y[1] - y[0];
        d[374] = z[2] - z[1];
        break;
    case QTYP_PLATTENBALKEN:
        d[385] = y[8];
        d[387] = y[7] - y[8];
        d[394] = y[6] - y[7];
        d[379] = y[5] - y[6];
        d[395] = y[4] - y[5];
        d[388] = y[3] - y[4];
        d[386] = y[1] - y[3];
        d[380] = z[9];
        d[382] = z[7] - z[8];
        d[384] = z[5] - z[7];
        d[381] = z[2];
        d[383] = z[4] - z[3];
        break;
    case QTYP_DOPPELT:
        d[459] = y[10];
        d[458] = y[3] - y[10];
        d[460] = y[1] - y[3];
        d[379] = y[4] - y[9];
        d[395] = y[5] - y[4];
        d[394] = y[9] - y[8];
        d[380] = z[11];
        d[382] = z[10] - z[11];
        d[381] = z[2];
        d[383] = z[3] - z[2];
        d[388] = z[6] - z[5];
        d[386] = z[5] - z[4];
        d[457] = z[7] - z[8];
        d[456] = z[8] - z[9];
        d[384] = z[9] - z[10];
        break;
    case QTYP_HOHLKASTEN:
        d[380] = y[34];
        d[382] = y[33] - y[34];
        d[459] = y[3];
        d[458] = y[4] - y[3];
        d[381] = y[4] - y[6];
        d[460] = y[6] - y[7];
        d[457] = y[9];
        d[394] = y[8] - y[9];
        d[558] = z[5] - z[4];
        d[560] = z[6] - z[5];
        d[561] = z[7] - z[6];
        d[562] = z[8] - z[7];
        d[563] = z[9] - z[8];
        d[553] = z[21];
        d[552] = z[28] - z[21];
        d[551] = z[10] - z[28];
        d[488] = -y[11];
        d[489] = y[11] - y[12];
        d[550] = z[11] - z[12];
        d[487] = -y[17];
        d[486] = y[17] - y[16];
        d[491] = y[14] - y[16];
        d[490] = y[13] - y[14];
        d[548] = z[12] - z[13];
        d[547] = z[13] - z[14];
        d[546] = z[14] - z[15];
        d[545] = z[15] - z[16];
        d[493] = -y[22];
        d[492] = y[22] - y[23];
        d[554] = z[23] - z[22];
        d[555] = z[24] - z[23];
        d[497] = y[25] - y[24];
        d[496] = y[26] - y[25];
        d[495] = y[27] - y[26];
        d[494] = -y[27];
        d[556] = z[26] - z[25];
        d[557] = z[27] - z[26];
        d[456] = y[29];
        d[384] = y[30] - y[29];
        d[383] = y[31] - y[30];
        d[386] = y[32] - y[31];
        d[566] = z[29] - z[30];
        d[565] = z[30] - z[31];
        d[559] = z[33] - z[34];
        d[564] = z[32] - z[33];
        break;
    case QTYP_KREIS:
        d[370] = q.werte.h;
        d[371] = q.werte.di;
        break;
    default: break;
    }
}

namespace {

template <typename M>
void Store_Position(M& m, const Querschnittsblatt& b, const Breitenfelder& f, int modus, bool fb102)
{
    m.modus = modus;
    m.system = b.system;
    m.l = b.d[131];
    m.s = b.d[132];
    for (int k = 0; k < f.teile; ++k) {
        m.b[k] = b.d[f.b[k]];
        m.beff[k] = b.d[f.e[k]];
    }
    (void)fb102;
}

template <typename M>
void Load_Position(const M& m, Querschnittsblatt* b, const Breitenfelder& f, int* modus)
{
    *modus = m.modus;
    b->system = m.system;
    b->d[131] = m.l;
    b->d[132] = m.s;
    for (int k = 0; k < f.teile; ++k) {
        b->d[f.b[k]] = m.b[k];
        b->d[f.e[k]] = m.beff[k];
    }
    b->wahl = 1;
}

bool Mit_Breiten(int typ) { return typ == QTYP_PLATTENBALKEN || typ == QTYP_DOPPELT || typ == QTYP_HOHLKASTEN; }

bool Position_Gueltig(int p) { return p >= 0 && p < MITWIRKUNGSPOSITIONEN; }

}  // namespace

void Store_Mitwirkende_Breite_DIN1075(BrueckenQuerschnitt* q, const Querschnittsblatt& b, int position)
{
    if (!Mit_Breiten(q->typ) || !Position_Gueltig(position)) return;
    Store_Position(q->mwb1075[position], b, Get_Breitenfelder(q->typ, 0), b.modus1075, false);
}

void Store_Mitwirkende_Breite_FB102(BrueckenQuerschnitt* q, const Querschnittsblatt& b, int position)
{
    if (!Mit_Breiten(q->typ) || !Position_Gueltig(position)) return;
    Store_Position(q->mwb102[position], b, Get_Breitenfelder(q->typ, 1), b.modus102, true);
}

void Load_Mitwirkende_Breite_DIN1075(const BrueckenQuerschnitt& q, Querschnittsblatt* b, int position)
{
    if (!Mit_Breiten(q.typ) || !Position_Gueltig(position)) return;
    Load_Position(q.mwb1075[position], b, Get_Breitenfelder(q.typ, 0), &b->modus1075);
}

void Load_Mitwirkende_Breite_FB102(const BrueckenQuerschnitt& q, Querschnittsblatt* b, int position)
{
    if (!Mit_Breiten(q.typ) || !Position_Gueltig(position)) return;
    Load_Position(q.mwb102[position], b, Get_Breitenfelder(q.typ, 1), &b->modus102);
}

void Store_Torsionswerte(BrueckenQuerschnitt* q, const Querschnittsblatt& b)
{
    Brueckenquerschnittswerte& w = q->werte;
    w.modus4227 = b.t_vorgeben4227 ? 1 : 0;
    w.t4227 = b.d[498];
    w.Wt4227 = b.d[515];
    w.modus102 = b.t_vorgeben102 ? 1 : 0;
    w.t102 = b.d[537];
    w.Wt102 = b.d[543];
    w.It_faktor = b.d[503];
    // A given torsion constant stays as it is; a computed one is computed
    // again by the update.
    if (w.modusIt != 1) {
        w.modusIt = 0;
        w.It = b.d[502] * 10000.0;
    }
}

void Load_Torsionswerte(const BrueckenQuerschnitt& q, Querschnittsblatt* b)
{
    const Brueckenquerschnittswerte& w = q.werte;
    b->t_vorgeben4227 = w.modus4227;
    b->d[498] = w.t4227;
    b->d[515] = w.Wt4227;
    b->t_vorgeben102 = w.modus102;
    b->d[537] = w.t102;
    b->d[543] = w.Wt102;
    b->d[503] = w.It_faktor;
    b->d[502] = w.It / 10000.0;
    b->d[504] = b->d[502] * b->d[503];
}

namespace {

// The scratch outline of the working dimensions.
struct Umriss {
    double y[UMRISS_KAPAZITAET] = {};
    double z[UMRISS_KAPAZITAET] = {};
    int n = 0;
    Brueckenquerschnittswerte w{};
};

void Baue(int typ, Querschnittsblatt* b, Umriss* u)
{
    const auto* t = Get_Brueckenquerschnitt_Typdaten(typ);
    u->n = t ? t->punkte : 0;
    Build_Querschnittsumriss(typ, b, u->y, u->z, &u->w);
}

// Section values and torsion core of a box girder outline.
void Hohlkasten_Werte(Umriss* u)
{
    double ys = 0, zs = 0, A = 0, Sy = 0, Sz = 0;
    (void)Calc_Polygon_Querschnittswerte(u->y, u->z, u->n, &u->w.Iy, &u->w.Iz, &u->w.Iyz, &ys, &zs, &Sy, &Sz, &A);
    u->w.A = A;
    Calc_Hohlkasten_Kennwerte(u->y, u->z, u->n, &u->w);
}

}  // namespace

int Calc_Torsionstraegheitsmoment_Blatt(int typ, Querschnittsblatt* b)
{
    const double* d = b->d;
    double It = 0.0;
    auto Breite = [](double x) { return std::fabs(x) < GEOMETRIE_TOLERANZ ? 0.0 : x; };
    switch (typ) {
    case QTYP_RECHTECK: {
        double W = 0;
        (void)Calc_It_Rechteck(d[375], d[374], &It, &W);
        break;
    }
    case QTYP_PLATTENBALKEN: {
        const double steg[2] = {d[379] + (d[394] + d[395]) / 2, d[380] + d[382] + d[384]};
        const double bl = Breite(d[385] + d[387]), br = Breite(d[386] + d[388]);
        const double links[2] = {bl, bl != 0.0 ? (bl * d[380] + d[387] * d[382] / 2) / bl : 0.0};
        const double rechts[2] = {br, br != 0.0 ? (br * d[381] + d[388] * d[383] / 2) / br : 0.0};
        Calc_It_Plattenbalken(steg, links, rechts, &It);
        break;
    }
    case QTYP_DOPPELT: {
        const double steg[2] = {(d[458] + d[379]) / 2, d[380] + d[382] + d[384] + d[456] + d[457]};
        const double gurte[4][2] = {{Breite(d[459]), d[380] + d[382] / 2},
                                    {Breite(d[460]), d[381] + d[383] / 2},
                                    {Breite(d[394]), d[457] + d[456] / 2},
                                    {Breite(d[395]), d[388] + d[386] / 2}};
        Calc_It_DoppelT(steg, gurte, &It);
        break;
    }
    case QTYP_HOHLKASTEN: {
        Umriss u;
        Baue(typ, b, &u);
        Hohlkasten_Werte(&u);
        const double zelle = Calc_Hohlkasten_Hohlflaeche(u.y, u.z, u.n);
        const double* y = u.y;
        const double* z = u.z;
        auto m = [&](int i, int j) { return 0.5 * (y[i] + y[j]); };
        const double b_o = m(1, 2) - m(18, 19), t_o = z[35] - z[0], z_o = 0.5 * (z[35] + z[0]);
        const double b_u = m(8, 9) - m(11, 12), t_u = z[10] - z[28], z_u = 0.5 * (z[10] + z[28]);
        const double l_r = std::hypot(m(1, 2) - m(8, 9), z_o - z_u);
        const double l_l = std::hypot(m(11, 12) - m(18, 19), z_u - z_o);
        const double t_s = l_r + l_l > 0.0 ? (u.w.AT - b_o * t_o - b_u * t_u) / (l_r + l_l) : 0.0;
        const double laengen[4] = {b_o, l_r, b_u, l_l};
        const double dicken[4] = {t_o, t_s, t_u, t_s};
        It = b->d[502] * 10000.0;
        (void)Calc_It_Hohlkasten(u.w.AT + zelle, zelle, 4, laengen, dicken, &It);
        break;
    }
    case QTYP_KREIS: {
        // The polar moment of the ring.
        const double D = d[370], di = d[371];
        It = std::numbers::pi * (D * D * D * D - di * di * di * di) / 32.0;
        break;
    }
    default: return 0;
    }
    b->d[502] = It / 10000.0;
    b->d[504] = b->d[502] * b->d[503];
    return 0;
}

int Calc_Torsionswiderstandsmomente_Blatt(int typ, Querschnittsblatt* b, const Brueckenquerschnittswerte& w)
{
    Umriss u;
    Baue(typ, b, &u);
    if (typ == QTYP_HOHLKASTEN) {
        Hohlkasten_Werte(&u);
        double Am = 0, t = 0;
        Calc_Wt_Hohlkasten(u.y, u.z, u.n, u.w.AT, &Am, &t);
        const double W = 2.0 * Am * t;
        b->d[515] = b->d[543] = W;
        if (b->t_vorgeben4227) b->d[515] = 2.0 * Am * b->d[498];
        else b->d[498] = t;
        if (b->t_vorgeben102) b->d[543] = 2.0 * Am * b->d[537];
        else b->d[537] = t;
        return 0;
    }
    double e[4], Am = 0, t = 0, um = 0;
    const double di = typ == QTYP_KREIS ? b->d[371] : w.di;
    const double h = typ == QTYP_KREIS ? b->d[370] : w.h;
    for (int i = 0; i < 4; ++i) e[i] = b->t_vorgeben4227 ? 0.5 * b->d[498] : w.e4227[i];
    b->d[515] = Calc_Wt_Vollquerschnitt(0, typ, u.y, u.z, u.n, h, di, e, &Am, &t, &um);
    for (int i = 0; i < 4; ++i) e[i] = b->t_vorgeben102 ? 0.5 * b->d[537] : w.e102[i];
    b->d[543] = Calc_Wt_Vollquerschnitt(1, typ, u.y, u.z, u.n, h, di, e, &Am, &t, &um);
    return 0;
}

void Store_Querschnitt_aus_Blatt(BrueckenQuerschnitt* q, Querschnittsblatt* b, int position)
{
    if (!q || !q->y || !q->z) return;
    q->aktiv = b->aktiv ? 1 : 0;
    q->symmetrisch = b->symmetrisch ? 1 : 0;
    Build_Querschnittsumriss(q->typ, b, q->y, q->z, &q->werte);
    Store_Mitwirkende_Breite_DIN1075(q, *b, position);
    Store_Mitwirkende_Breite_FB102(q, *b, position);
    Store_Torsionswerte(q, *b);
    Calc_Schlaffstahllagen(q);
    Update_Brueckenquerschnitt(q);
    Calc_Mitwirkende_Breiten_DIN1075(q->typ, q->y, q->z, q->n, q->mwb1075, q->werte.teile);
    Calc_Mitwirkende_Breiten_FB102(q->typ, q->y, q->z, q->n, q->mwb102, q->werte.teile);
}

void Load_Querschnitt_in_Blatt(BrueckenQuerschnitt* q, Querschnittsblatt* b, int position)
{
    if (!q) return;
    b->aktiv = q->aktiv == 1 ? 1 : 0;
    Load_Abmessungen_aus_Umriss(*q, b);
    Load_Mitwirkende_Breite_DIN1075(*q, b, position);
    Load_Mitwirkende_Breite_FB102(*q, b, position);
    Load_Torsionswerte(*q, b);
    Update_Brueckenquerschnitt(q);
}
