#include "footing/model/fundament_lasten.h"

#include "footing/model/projektdaten.h"
#include "slabtools/versionsdaten_fund.h"
#include "slabtools/werkstoffe_fund.h"
#include "frame/numerik.h"

#include <cstring>

FundamentLasten fundamentlasten;

const double ETA_LASTFALLKLASSE[3][SICHERHEITSBEIWERTE] = {
    {2.0, 1.25, 2.0, 1.5, 1.1},
    {1.5, 1.15, 1.5, 1.35, 1.1},
    {1.3, 1.1, 1.3, 1.2, 1.05},
};

void Init_Lastkollektiv(Lastkollektiv* lk)
{
    std::snprintf(lk->name, sizeof lk->name, "%s", "neues Lastkollektiv");
    for (auto& satz : lk->satz) {
        for (double& w : satz) w = 0.0;
        satz[LAST_X] = stuetzendaten.x;
        satz[LAST_Y] = stuetzendaten.y;
        satz[LAST_Z] = fundamentdaten.dicke;
    }
    lk->bilder.clear();
    for (auto& f : lk->faktoren) f.clear();
    lk->satz2_aus_satz1 = 0;
    lk->satz3_aus_satz1 = 1;
    lk->satz4_aus_lk1 = 1;
    lk->faktor2 = lk->faktor3 = 1.0;
    lk->situation = SITUATION_STAENDIG;
    lk->gamma_c = lk->gamma_c_stuetze = 1.5;
    lk->gamma_s = lk->gamma_s_stuetze = 1.15;
    lk->stuetzenstellung = STUETZE_INNEN;
    lk->lastfallklasse = LASTFALL_1;
    for (int i = 0; i < SICHERHEITSBEIWERTE; ++i) lk->eta[i] = ETA_LASTFALLKLASSE[0][i];
}

void Init_Zusatzlastbild(Zusatzlastbild* bild) { *bild = Zusatzlastbild{}; }

void Free_Zusatzlastbild(Zusatzlastbild* bild)
{
    if (!bild) return;
    std::vector<Einzellast>().swap(bild->einzellasten);
    std::vector<Linienlast>().swap(bild->linienlasten);
    std::vector<int>().swap(bild->zuordnung);
}

int Init_FundamentLasten(FundamentLasten* lasten)
{
    lasten->horizontal_unguenstig = 1;
    lasten->bilder.clear();
    lasten->kollektive.assign(1, Lastkollektiv{});
    Init_Lastkollektiv(&lasten->kollektive[0]);
    return 0;
}

void Copy_Zusatzlastbild(Zusatzlastbild* ziel, const Zusatzlastbild* quelle)
{
    if (ziel == quelle) return;
    *ziel = *quelle;
    ziel->zuordnung.clear();
}

void Copy_Lastkollektiv(Lastkollektiv* ziel, const Lastkollektiv* quelle)
{
    if (ziel != quelle) *ziel = *quelle;
}

int Copy_FundamentLasten(FundamentLasten* ziel, const FundamentLasten* quelle)
{
    if (ziel == quelle) return 0;
    ziel->horizontal_unguenstig = quelle->horizontal_unguenstig;
    ziel->bilder.assign(quelle->bilder.size(), Zusatzlastbild{});
    for (size_t i = 0; i < quelle->bilder.size(); ++i) Copy_Zusatzlastbild(&ziel->bilder[i], &quelle->bilder[i]);
    ziel->kollektive = quelle->kollektive;
    return 0;
}

Satz3Quelle Get_Satz3_Quelle(int satz2_aus_satz1, int satz3_aus_satz1, double faktor3, const double* satz2)
{
    if (!satz3_aus_satz1) return SATZ3_EINGABE;
    if (satz2_aus_satz1 || Runden_Dezimalstellen(faktor3, 2) != 1.0) return SATZ3_BEMESSUNG;
    for (int w = LAST_N; w <= LAST_MY; ++w)
        if (Runden_Dezimalstellen(satz2[w], 2) != 0.0) return SATZ3_GEBRAUCH;
    return SATZ3_BEMESSUNG;
}

Satz3Quelle Get_Satz3_Quelle(const Lastkollektiv& lk)
{
    return Get_Satz3_Quelle(lk.satz2_aus_satz1, lk.satz3_aus_satz1, lk.faktor3, lk.satz[1]);
}

void Apply_Lastuebernahmen(std::vector<Lastkollektiv>& kollektive)
{
    for (size_t i = 0; i < kollektive.size(); ++i) {
        Lastkollektiv& k = kollektive[i];
        if (i == 0) k.satz4_aus_lk1 = 0;
        for (int w = LAST_N; w <= LAST_MY; ++w)
            if (k.satz2_aus_satz1) k.satz[1][w] = k.faktor2 * k.satz[0][w];
        const Satz3Quelle quelle = Get_Satz3_Quelle(k);
        for (int w = LAST_N; w <= LAST_MY; ++w) {
            if (quelle == SATZ3_BEMESSUNG) k.satz[2][w] = k.faktor3 * k.satz[0][w];
            if (quelle == SATZ3_GEBRAUCH) k.satz[2][w] = k.satz[1][w];
            if (i > 0 && k.satz4_aus_lk1) k.satz[3][w] = kollektive[0].satz[3][w];
        }
    }
}

double Get_Bildfaktor(const Lastkollektiv* lk, int bild, int satz)
{
    if (satz < 0 || satz >= LASTSAETZE) return 0.0;
    for (size_t j = 0; j < lk->bilder.size(); ++j)
        if (lk->bilder[j] == bild && j < lk->faktoren[satz].size()) return lk->faktoren[satz][j];
    return 0.0;
}

void Remap_Bildzuordnung(Lastkollektiv* lk, const std::vector<int>& neue_position)
{
    std::vector<int> bilder;
    std::vector<double> faktoren[LASTSAETZE];
    for (size_t j = 0; j < lk->bilder.size(); ++j) {
        const int alt = lk->bilder[j];
        if (alt < 0 || alt >= static_cast<int>(neue_position.size()) || neue_position[alt] < 0) continue;
        bilder.push_back(neue_position[alt]);
        for (int k = 0; k < LASTSAETZE; ++k)
            faktoren[k].push_back(j < lk->faktoren[k].size() ? lk->faktoren[k][j] : 1.0);
    }
    lk->bilder = bilder;
    for (int k = 0; k < LASTSAETZE; ++k) lk->faktoren[k] = faktoren[k];
}

// ---- project-file group --------------------------------------------------------------

namespace {

constexpr double IMMER = 0.0;
int WI(int v) { return Write_Versionsfeld(&v, VFELD_INT); }
int WD(double v) { return Write_Versionsfeld(&v, VFELD_DOUBLE); }
int RD(double& z, double seit = IMMER, double vorgabe = 0.0)
{
    return Read_Double_Bereich(&z, seit, vorgabe, -FELDWERT_BETRAG_MAX, FELDWERT_BETRAG_MAX);
}
int RI(int& z, int min, int max) { return Read_Int_Feld(&z, IMMER, 0, min, max); }

}  // namespace

int Write_FundamentLasten()
{
    const FundamentLasten& l = fundamentlasten;
    if (WI(l.horizontal_unguenstig) || Write_Versionszeilenende() || WI(static_cast<int>(l.bilder.size())))
        return 1;
    for (const Zusatzlastbild& b : l.bilder) {
        if (WI(b.nummer) || Write_Versionsfeld(b.name, VFELD_TEXT) || WI(static_cast<int>(b.einzellasten.size())))
            return 1;
        for (const Einzellast& e : b.einzellasten)
            if (WD(e.Q) || WD(e.x) || WD(e.y)) return 1;
        if (WI(static_cast<int>(b.linienlasten.size()))) return 1;
        for (const Linienlast& q : b.linienlasten)
            if (WD(q.q) || WD(q.xa) || WD(q.ya) || WD(q.xe) || WD(q.ye)) return 1;
        if (WD(b.wert) || Write_Versionszeilenende()) return 1;
    }
    if (WI(static_cast<int>(l.kollektive.size())) || Write_Versionszeilenende()) return 1;
    for (const Lastkollektiv& k : l.kollektive) {
        if (Write_Versionsfeld(k.name, VFELD_TEXT)) return 1;
        for (const auto& satz : k.satz)
            for (double w : satz)
                if (WD(w)) return 1;
        if (WI(static_cast<int>(k.bilder.size()))) return 1;
        for (size_t j = 0; j < k.bilder.size(); ++j) {
            if (WI(k.bilder[j])) return 1;
            for (int s = 0; s < LASTSAETZE; ++s)
                if (WD(j < k.faktoren[s].size() ? k.faktoren[s][j] : 1.0)) return 1;
        }
        if (WI(k.satz2_aus_satz1) || WI(k.satz3_aus_satz1) || WI(k.satz4_aus_lk1) || WD(k.faktor2) ||
            WD(k.faktor3) || WI(k.situation) || WD(k.gamma_c) || WD(k.gamma_s) || WD(k.gamma_c_stuetze) ||
            WD(k.gamma_s_stuetze) || WI(k.stuetzenstellung) || WI(k.lastfallklasse))
            return 1;
        for (double e : k.eta)
            if (WD(e)) return 1;
        if (Write_Versionszeilenende()) return 1;
    }
    return 0;
}

int Read_FundamentLasten()
{
    FundamentLasten& l = fundamentlasten;
    int n = 0;
    if (RI(l.horizontal_unguenstig, 0, 1) || RI(n, 0, ZUSATZLASTBILDER_MAX)) return 1;
    l.bilder.assign(n, Zusatzlastbild{});
    for (int i = 0; i < n; ++i) {
        Zusatzlastbild& b = l.bilder[i];
        int m = 0;
        if (RI(b.nummer, -1000000, 1000000) || Read_Text_Feld(b.name, sizeof b.name, IMMER) ||
            RI(m, 0, ZUSATZLASTEN_MAX))
            return 1;
        // The number is the position in the list.
        b.nummer = i;
        b.einzellasten.assign(m, Einzellast{});
        for (Einzellast& e : b.einzellasten)
            if (RD(e.Q) || RD(e.x) || RD(e.y)) return 1;
        if (RI(m, 0, ZUSATZLASTEN_MAX)) return 1;
        b.linienlasten.assign(m, Linienlast{});
        for (Linienlast& q : b.linienlasten)
            if (RD(q.q) || RD(q.xa) || RD(q.ya) || RD(q.xe) || RD(q.ye)) return 1;
        if (RD(b.wert)) return 1;
    }
    if (RI(n, 0, LASTKOLLEKTIVE_MAX)) return 1;
    l.kollektive.assign(n, Lastkollektiv{});
    for (Lastkollektiv& k : l.kollektive) {
        Init_Lastkollektiv(&k);
        if (Read_Text_Feld(k.name, sizeof k.name, IMMER)) return 1;
        for (auto& satz : k.satz)
            for (double& w : satz)
                if (RD(w)) return 1;
        int m = 0;
        if (RI(m, 0, static_cast<int>(l.bilder.size()))) return 1;
        k.bilder.assign(m, 0);
        for (auto& f : k.faktoren) f.assign(m, 1.0);
        for (int j = 0; j < m; ++j) {
            if (RI(k.bilder[j], 0, static_cast<int>(l.bilder.size()) - 1)) return 1;
            for (int i = 0; i < j; ++i)
                if (k.bilder[i] == k.bilder[j]) return 1;  // an image counts once
            for (int s = 0; s < LASTSAETZE; ++s)
                if (RD(k.faktoren[s][j])) return 1;
        }
        if (RI(k.satz2_aus_satz1, 0, 1) || RI(k.satz3_aus_satz1, 0, 1) || RI(k.satz4_aus_lk1, 0, 1) ||
            RD(k.faktor2, 1.4, 1.0) || RD(k.faktor3, 1.4, 1.0) || RI(k.situation, 0, 2) || RD(k.gamma_c) ||
            RD(k.gamma_s) || RD(k.gamma_c_stuetze, 1.5, 1.0) || RD(k.gamma_s_stuetze, 1.5, 1.0) ||
            RI(k.stuetzenstellung, 0, 2) || RI(k.lastfallklasse, 0, 3))
            return 1;
        for (double& e : k.eta)
            if (RD(e)) return 1;
    }
    return 0;
}
