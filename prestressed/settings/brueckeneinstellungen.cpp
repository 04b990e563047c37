#include "prestressed/settings/brueckeneinstellungen.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "frame/orvi.h"
#include "frame/texte.h"
#include "frame/zahlen_lesen.h"

static_assert(brueckeneinstellungen_lage::Ende == BEIWERTE_TABELLE_BYTES,
              "the settings block is the 2129-byte factor table");

const BeiwerteTabelle Standardbild_Brueckeneinstellungen = Standard_BeiwerteTabelle();
BeiwerteTabelle BRIDGE_GLOBAL_BRIDGE_OPTIONS = Standardbild_Brueckeneinstellungen;

Lastfallfaktoren* Kriechlasten_quasistaendig = nullptr;
Lastfallfaktoren* Kriechlasten_G1 = nullptr;
Lastfallfaktoren* Kriechlasten_4227 = nullptr;
Lastfallfaktoren* Kriechlasten_G1_4227 = nullptr;

namespace {

constexpr const char* SCHLUESSEL = "BRIDGE_GLOBAL_BRIDGE_OPTIONS";

// The standard sets: 21 pairs for the action-type codes 101..121.
constexpr int STANDARDPAARE = 21;

void Registriere(const double (&psi)[STANDARDPAARE], const double (&gamma)[STANDARDPAARE])
{
    (void)Set_Standardfaktoren_je_Einwirkungstyp(STANDARDPAARE, psi, gamma);
}

int Typ(const BeiwerteTabelle& b) { return b.brueckenart >= 0 && b.brueckenart <= 2 ? b.brueckenart : 0; }

// Coded fields outside their range and divisors that are not positive take
// sound values, so that nothing downstream indexes outside a table or
// divides by zero.
void Normalisiere(BeiwerteTabelle& b)
{
    const BeiwerteTabelle& s = Standardbild_Brueckeneinstellungen;
    if (b.brueckenart < 0 || b.brueckenart > 2) b.brueckenart = BRUECKE_STRASSE;
    if (b.gleisanzahl_anzeige < 1 || b.gleisanzahl_anzeige > 3) b.gleisanzahl_anzeige = 1;
    for (int& w : b.zustand1_lastfallwahl)
        if (w < QUERSCHNITT_BRUTTO || w > QUERSCHNITT_IDEELL_AP_AS) w = QUERSCHNITT_IDEELL_AP_AS;
    if (b.relaxation < RELAXATION_KEINE || b.relaxation > RELAXATION_SEHR_NIEDRIG) b.relaxation = RELAXATION_FB102;
    for (int i = 0; i < 4; ++i) {
        if (!(b.gamma_c[i] > 0.0) || !std::isfinite(b.gamma_c[i])) b.gamma_c[i] = s.gamma_c[i];
        if (!(b.gamma_s[i] > 0.0) || !std::isfinite(b.gamma_s[i])) b.gamma_s[i] = s.gamma_s[i];
    }
    if (!(b.zustand2_wert > 0.0) || !std::isfinite(b.zustand2_wert)) b.zustand2_wert = s.zustand2_wert;
}

// Bounds of the numbers read, by the widths of their sheet fields: the
// partial, combination and scatter factors are fields of four characters,
// the two reduction factors of five (the reserve behind them likewise),
// the ratio of the linear concrete line one of six.
constexpr double FAKTOR_GRENZE = 9999.0;
constexpr double ABMINDERUNG_GRENZE = 99999.0;
constexpr double VERHAELTNIS_GRENZE = 999999.0;

bool Lies(FILE* f, double* ziel, double grenze) { return Lies_Gleitzahl(f, ziel, grenze); }
bool Lies(FILE* f, int* ziel) { return Lies_Ganzzahl(f, ziel); }
template <std::size_t N>
bool Lies_Feld(FILE* f, double (&feld)[N], std::size_t anzahl = N)
{
    for (std::size_t i = 0; i < anzahl; ++i)
        if (!Lies_Gleitzahl(f, &feld[i], FAKTOR_GRENZE)) return false;
    return true;
}

// Reading steps 3 to 9: false at the first number missing or refused.
bool Lies_Werte(FILE* f, int v, BeiwerteTabelle& b)
{
    int typ = 0;
    if (v < 5) b.zustand2_linie = BETONLINIE_PARABEL_RECHTECK;
    // The bridge type is an integer in the file; the record keeps a byte.
    if (!Lies(f, &typ) || !Lies(f, &b.zustand1_normalkraft) || !Lies(f, &b.zustand1_moment) ||
        !Lies(f, &b.relaxation))
        return false;
    b.brueckenart = typ >= 0 && typ <= 2 ? int8_t(typ) : int8_t(BRUECKE_STRASSE);
    if (!Lies(f, &b.faktor_setzung, ABMINDERUNG_GRENZE) || !Lies(f, &b.faktor_temperatur, ABMINDERUNG_GRENZE))
        return false;
    if (v != 1 && !Lies(f, &b.faktor_global, ABMINDERUNG_GRENZE)) return false;
    if (v >= 5 &&
        (!Lies(f, &b.zustand2_linie) || !Lies(f, &b.zustand2_modus) || !Lies(f, &b.zustand2_wert, VERHAELTNIS_GRENZE)))
        return false;
    if (b.relaxation < RELAXATION_KEINE || b.relaxation > RELAXATION_SEHR_NIEDRIG) b.relaxation = RELAXATION_FB102;
    if (v > 2 && (!Lies_Feld(f, b.psi0_temperatur_gzt) || !Lies_Feld(f, b.psi0_temperatur_gzg))) return false;
    for (int& w : b.zustand1_lastfallwahl)
        if (!Lies(f, &w)) return false;
    // Files before version 4 had one prestress row for both bond kinds.
    if (v < 4) b.zustand1_lastfallwahl[4] = b.zustand1_lastfallwahl[3];
    const std::size_t gammas = v >= 6 ? 4 : 3;
    if (!Lies(f, &b.gleisanzahl_anzeige) || !Lies_Feld(f, b.psi1_gleise) || !Lies_Feld(f, b.r_sup) || !Lies_Feld(f, b.r_inf) ||
        !Lies_Feld(f, b.gamma_c, gammas) || !Lies_Feld(f, b.gamma_s, gammas))
        return false;
    for (auto& t : b.gamma_f)
        for (auto& k : t)
            if (!Lies_Feld(f, k)) return false;
    for (auto& t : b.psi)
        for (auto& k : t)
            if (!Lies_Feld(f, k)) return false;
    return true;
}

void Ersetze(Lastfallfaktoren*& ziel, Lastfallfaktoren* neu) { ziel = neu; }

}  // namespace

int Is_Anwendung_ohne_Kriechlasten(int anwendung)
{
    return anwendung == ANWENDUNG_OHNE_KRIECHEN || anwendung == ANWENDUNG_OHNE_KRIECHEN_2 ? 1 : 0;
}

const Lastfallfaktoren* Get_Kriechlasten_Endzeitpunkt(int anwendung, int normfamilie)
{
    return anwendung == ANWENDUNG_ZWEI_NORMEN && normfamilie == 0 ? Kriechlasten_4227 : Kriechlasten_quasistaendig;
}

void Reset_Globale_Brueckeneinstellungen() { BRIDGE_GLOBAL_BRIDGE_OPTIONS = Standardbild_Brueckeneinstellungen; }

void Free_Kriechlasttabellen()
{
    for (Lastfallfaktoren** t : {&Kriechlasten_quasistaendig, &Kriechlasten_G1, &Kriechlasten_4227, &Kriechlasten_G1_4227}) {
        Free_Lastfallfaktoren(*t);
        *t = nullptr;
    }
}

int Apply_Globale_Brueckeneinstellungen()
{
    return Set_Sicherheits_und_Kombinationsbeiwerte(BRIDGE_GLOBAL_BRIDGE_OPTIONS);
}

// ---------------------------------------------------------------------------
// Standard sets and the creep-load tables

void Set_Standardfaktoren_Kriechlasten_quasistaendig()
{
    const BeiwerteTabelle& b = BRIDGE_GLOBAL_BRIDGE_OPTIONS;
    const double (&psi2)[13] = b.psi[Typ(b)][2];
    double erster[STANDARDPAARE] = {}, zweiter[STANDARDPAARE] = {};
    for (int c = 101; c <= 106; ++c) erster[c - 101] = zweiter[c - 101] = 1.0;
    erster[110 - 101] = psi2[12];  // temperature, second factor 0
    erster[111 - 101] = psi2[12];
    zweiter[111 - 101] = 1.0;
    erster[112 - 101] = psi2[11];  // wind, second factor 0
    erster[113 - 101] = erster[114 - 101] = psi2[1];
    zweiter[113 - 101] = zweiter[114 - 101] = 1.0;
    erster[117 - 101] = 0.2;
    zweiter[117 - 101] = 1.0;
    Registriere(erster, zweiter);
}

void Set_Standardfaktoren_Kriechlasten_G1()
{
    double erster[STANDARDPAARE] = {}, zweiter[STANDARDPAARE] = {};
    erster[0] = zweiter[0] = 1.0;
    Registriere(erster, zweiter);
}

void Set_Standardfaktoren_Kriechlasten_4227()
{
    double erster[STANDARDPAARE] = {}, zweiter[STANDARDPAARE] = {};
    for (int c = 101; c <= 106; ++c) erster[c - 101] = zweiter[c - 101] = 1.0;
    Registriere(erster, zweiter);
}

void Prune_Kriechlasten_Begleittabelle(Lastfallfaktoren* begleit, const Lastfallfaktoren* haupt)
{
    if (!begleit || !haupt) return;
    for (int i = 0; i < begleit->anzahl; ++i) {
        Lastfallfaktor& z = begleit->zeilen[i];
        bool da = false;
        for (int j = 0; j < haupt->anzahl && !da; ++j) da = haupt->zeilen[j].nummer == z.nummer;
        if (!da) z.psi = z.gamma = z.faktor = 0.0;
    }
}

void Update_Kriechlasttabellen(int familie)
{
    void (*const haupt)() = familie == 1 ? Set_Standardfaktoren_Kriechlasten_quasistaendig
                                         : Set_Standardfaktoren_Kriechlasten_4227;
    Lastfallfaktoren*& tabelle = familie == 1 ? Kriechlasten_quasistaendig : Kriechlasten_4227;
    Lastfallfaktoren*& begleit = familie == 1 ? Kriechlasten_G1 : Kriechlasten_G1_4227;
    haupt();
    Ersetze(tabelle, Update_Lastfallfaktoren(tabelle));
    Set_Standardfaktoren_Kriechlasten_G1();
    Ersetze(begleit, Update_Lastfallfaktoren(begleit));
    haupt();
    Prune_Kriechlasten_Begleittabelle(begleit, tabelle);
}

// ---------------------------------------------------------------------------
// The section of the input file

int Read_Globale_Brueckeneinstellungen(FILE* f)
{
    int v = 0;
    if (!f || !Find_Key_Line(SCHLUESSEL, f, &v)) {
        PrintMessage_("Fehler beim Einlesen der globalen Einstellungen!");
        return BRUECKENEINSTELLUNGEN_FEHLT;
    }
    BeiwerteTabelle& b = BRIDGE_GLOBAL_BRIDGE_OPTIONS;
    b = Standardbild_Brueckeneinstellungen;
    const bool ganz = Lies_Werte(f, v, b);
    Normalisiere(b);
    if (!ganz) return BRUECKENEINSTELLUNGEN_ABGEBROCHEN;
    (void)Apply_Globale_Brueckeneinstellungen();
    const int anwendung = CurOb_Application_Number_();
    if (anwendung == ANWENDUNG_ZWEI_NORMEN) {
        Set_Standardfaktoren_Kriechlasten_4227();
        Ersetze(Kriechlasten_4227, Read_Lastfallfaktoren(f, Kriechlasten_4227));
        Set_Standardfaktoren_Kriechlasten_quasistaendig();
    } else if (anwendung == ANWENDUNG_FACHBERICHT) {
        Set_Standardfaktoren_Kriechlasten_quasistaendig();
    } else if (anwendung == ANWENDUNG_DIN4227) {
        Set_Standardfaktoren_Kriechlasten_4227();
    }
    Ersetze(Kriechlasten_quasistaendig, Read_Lastfallfaktoren(f, Kriechlasten_quasistaendig));
    return BRUECKENEINSTELLUNGEN_GELESEN;
}

namespace {

// A write of values: its negative result ends the section.
#define SCHREIBE(...)                                          \
    do {                                                       \
        const int r_ = std::fprintf(f, __VA_ARGS__);           \
        if (r_ < 0) return r_;                                 \
    } while (0)

int Schreibe_Werte(FILE* f, const BeiwerteTabelle& b)
{
    std::fprintf(f, "%s %d\n", SCHLUESSEL, BRUECKENEINSTELLUNGEN_VERSION);
    SCHREIBE("%d %d %d %d %lf %lf %lf %d %d %lf\n", int(b.brueckenart), b.zustand1_normalkraft, b.zustand1_moment,
             b.relaxation, b.faktor_setzung, b.faktor_temperatur, b.faktor_global, b.zustand2_linie,
             b.zustand2_modus, b.zustand2_wert);
    SCHREIBE(" %lf %lf %lf %lf %lf %lf\n", b.psi0_temperatur_gzt[0], b.psi0_temperatur_gzt[1],
             b.psi0_temperatur_gzt[2], b.psi0_temperatur_gzg[0], b.psi0_temperatur_gzg[1], b.psi0_temperatur_gzg[2]);
    for (int w : b.zustand1_lastfallwahl) SCHREIBE("%d ", w);
    SCHREIBE("%d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b.gleisanzahl_anzeige,
             b.psi1_gleise[0], b.psi1_gleise[1], b.psi1_gleise[2], b.r_sup[0], b.r_sup[1], b.r_inf[0], b.r_inf[1],
             b.gamma_c[0], b.gamma_c[1], b.gamma_c[2], b.gamma_c[3], b.gamma_s[0], b.gamma_s[1], b.gamma_s[2],
             b.gamma_s[3]);
    for (const auto& t : b.gamma_f)
        for (const auto& k : t) {
            for (double w : k) SCHREIBE(" %lf", w);
            std::fputs(" \n", f);
        }
    std::fputs(" \n", f);
    for (const auto& t : b.psi)
        for (const auto& k : t) {
            for (double w : k) SCHREIBE(" %lf", w);
            std::fputs(" \n", f);
        }
    std::fputs(" \n", f);
    return 0;
}

#undef SCHREIBE

// A table that must be written although it does not exist is written
// empty, so that the table after it stays in its place.
void Schreibe_Tabelle(FILE* f, const Lastfallfaktoren* t)
{
    const Lastfallfaktoren leer{0, Lastfallfaktorentyp::Standard, nullptr};
    (void)Write_Lastfallfaktoren(f, t ? t : &leer);
}

}  // namespace

int Write_Globale_Brueckeneinstellungen(FILE* f)
{
    if (!f) return -1;
    const int r = Schreibe_Werte(f, BRIDGE_GLOBAL_BRIDGE_OPTIONS);
    if (r < 0) return r;
    const int anwendung = CurOb_Application_Number_();
    if (anwendung == ANWENDUNG_ZWEI_NORMEN) {
        Schreibe_Tabelle(f, Kriechlasten_4227);
        Schreibe_Tabelle(f, Kriechlasten_quasistaendig);
    } else if (!Is_Anwendung_ohne_Kriechlasten(anwendung)) {
        void (*erster)() = anwendung == ANWENDUNG_FACHBERICHT ? Set_Standardfaktoren_Kriechlasten_quasistaendig
                           : anwendung == ANWENDUNG_DIN4227   ? Set_Standardfaktoren_Kriechlasten_4227
                                                              : nullptr;
        if (erster) erster();
        Ersetze(Kriechlasten_quasistaendig, Update_Lastfallfaktoren(Kriechlasten_quasistaendig));
        // Without a standard set a missing table stays missing and is not
        // written: it reads back as none.
        if (Kriechlasten_quasistaendig) Schreibe_Tabelle(f, Kriechlasten_quasistaendig);
        if (erster) Set_Standardfaktoren_Kriechlasten_G1();
        Ersetze(Kriechlasten_G1, Update_Lastfallfaktoren(Kriechlasten_G1));
        if (erster) erster();
        Prune_Kriechlasten_Begleittabelle(Kriechlasten_G1, Kriechlasten_quasistaendig);
    }
    return 0;
}
