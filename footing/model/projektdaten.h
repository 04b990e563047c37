// The project file of the footing program and the records of a position:
// output switches, footing slab and base, column or wall, socket, soil and
// dead load, the reinforcement positions and the loads.  The file is
// written in the typed value format (slabtools/versionsdaten_fund.h), data
// version 2.46; older files are read with the defaults of the fields they
// lack.
#pragma once

#include "slabtools/bewehrungspositionen.h"
#include "footing/model/fundament_lasten.h"
#include "kit/werkstoffauswahl.h"

#include <cstdio>
#include <vector>

inline constexpr double PROJEKTDATEI_VERSION = 2.46;
inline constexpr int GRUNDRISS_PUNKTE_MAX = 100;   // points of the base polygon
inline constexpr int BEMESSUNGSSCHNITTE_MAX = 14;  // 4 at the faces, 5 additional in x and in y
inline constexpr int BODENSCHICHTEN_MAX = 50;
inline constexpr int BODENSCHICHT_NAME_GROESSE = 30;

enum Fundamentart : int { FUNDAMENT_EINZEL = 0, FUNDAMENT_STREIFEN = 3 };
enum Streifenvariante : int { STREIFEN_DURCHLAUFEND = 0, STREIFEN_WANDENDE = 1, STREIFEN_WANDLUECKE = 2 };
enum Stuetzenform : int { STUETZE_RECHTECK = 0, STUETZE_KREIS = 1 };
enum Koecherart : int { KOECHER_KEINER = 0, KOECHER_GLATT = 1, KOECHER_VERZAHNT = 2 };

struct Ausgabeschalter {
    int skizze = 1;         // scaled system sketch
    int erlaeuterungen = 1; // comments, symbol and literature lists
    int details = 1;        // check details into the document (else a sink)
    int zusammenfassung = 1;
};

struct Bemessungsschnitt {
    double x, y, breite, winkel;  // m, m, m, radians
    int art;                      // 1 or 2
};

struct FundamentDaten {
    int fundamentart;
    int streifenvariante;
    double dicke, lx, ly;
    std::vector<double> px, py;   // base polygon
    Werkstoffnormfamilie betonnorm;  // the design code, and the code of the grades
    Werkstoffauswahl werkstoff;
    double deckung[4];            // the third and fourth give the static depth
    double unbenutzt[2];
    char text[31];                // held in memory only
    double as0x, as0y;            // basic bottom reinforcement, m²/m
    int schnittlage;              // design sections 0 at the column centre, 1 at the face
    std::vector<Bemessungsschnitt> schnitte;
    double reserve[2];
    int unbewehrt_pruefen;
    int teilflaeche;
    int biegebemessung;
    int mindestbewehrung;
    int verteilung;               // 0 uniform, 1 after DAfStb Heft 240
    int abhebende_bereiche;
    int ueberstand;
    int durchstanzen;
    double lasteinleitung;
    int durchstanzbewehrung;      // 0 stirrups, 1 bent-up bars
    double schraegstabwinkel;     // degrees
    int laengsbewehrung_erhoehen;
    int schubspannung_788;        // 0 DIN 1045, 1 Heft 326, 2 Heft 399
    double erhoehungsfaktor_788;
    int durchstanzhinweise;
    int rundschnitt_kompakt;
    double lw;
    int erste_reihe;
    double lw1, sw;
    int beta_modus;
    double beta;
};

struct Stuetzendaten {
    int form;
    double bx, by, x, y;   // dimensions (by = wall thickness of a strip), position
    double wandlaenge;     // wall-end distance or wall-gap length of a strip footing
    Werkstoffnormfamilie betonnorm;  // design-code copy (not set by the defaults)
    Werkstoffauswahl werkstoff;
};

struct Koecherdaten {
    int art;
    int achsensymmetrisch;
    int konisch;
    double wand_oben_x, wand_oben_y, wand_unten_x, wand_unten_y;
    double hoehe_oben, tiefe_unten;
    double fuge_oben_x, fuge_oben_y, fuge_fuss;
    Werkstoffnormfamilie betonnorm;
    Werkstoffauswahl werkstoff;   // socket material: the slab sheet stores the slab's here; the socket design uses it
    double randabstand;
    double As[4];
    double stabdurchmesser_max;
    int verbund_gut;
    int haken;
    double betondeckung_fuss;
    int modell;                   // 0 after Heft 411, 1 strut-and-tie model after DBV
    double strebenwinkel;
    double faktor_f;
    int bauzustand_durchstanzen;
    double bauzustand_N;
    int arbeitswert;
    double randabstand_innen;
    double schenkelabstand;
    int reserviert;
};

struct Bodenschicht {
    char name[BODENSCHICHT_NAME_GROESSE];
    double dicke, gamma, gamma_auftrieb, phi, kohaesion, zusatz, Es;  // zusatz: not stored
};

struct Bodendaten {
    int standsicherheit;
    int norm;
    double gamma_platte;
    double einbindetiefe;
    std::vector<Bodenschicht> schichten;
    double grundwasser;
    int verfahren;          // 0 standard case after the DIN 1054 tables, 1 direct
    int druckquelle;        // 0 after DIN 1054, 1 from the soil report
    double zul_sohldruck;
    int bodenart;           // 0 non-cohesive, 1 cohesive, 2 rock
    double gamma_boden;     // soil above the slab
    int setzungsempfindlich;
    int zusammensetzung, konsistenz, felslagerung, felszustand;
    int grundbruch_bezug;
    double sohlreibungswinkel, wandreibungswinkel;
    double erdwiderstand;   // -1 = compute
    double stuetzanteil;
    int setzung;
    double grenztiefe;
    double zul_setzung;
    double zul_verdrehung_x, zul_verdrehung_y;
    int auftrieb;
    double gamma_auftrieb;
};

extern Ausgabeschalter ausgabeschalter;
extern FundamentDaten fundamentdaten;
extern Stuetzendaten stuetzendaten;
extern Koecherdaten koecherdaten;
extern Bodendaten bodendaten;

// Switches that let the reader and the writer work (1 from the start-up).
extern int Projektdatei_Lesen_Ein;
extern int Projektdatei_Schreiben_Ein;

// Every record of a position, for the saved state of a read that may fail
// and for the driver's working copy.
struct Projektstand {
    Ausgabeschalter schalter;
    FundamentDaten fundament;
    Stuetzendaten stuetze;
    Koecherdaten koecher;
    Bodendaten boden;
    Bewehrungspositionen positionen;
    FundamentLasten lasten;
};
void Save_Projektstand(Projektstand* stand);
void Restore_Projektstand(const Projektstand* stand);

int Init_Projektdaten();
void Init_Fundamentdaten(FundamentDaten* f);
void Init_Stuetzendaten(Stuetzendaten* s);
void Init_Koecherdaten(Koecherdaten* k);
void Init_Bodendaten(Bodendaten* b);
void Copy_Fundamentdaten(FundamentDaten* ziel, const FundamentDaten* quelle);

// Writes items 1 to 8 (0 done, 1 at the first failed field; nothing and 0
// while Projektdatei_Schreiben_Ein is 0).
[[nodiscard]] int Write_Projektdatei(FILE* datei);
// Reads a file written so; 0 done and the position stands right after the
// last field; 1 on any failure, and then every record is as it was before
// the call (a failed read changes nothing).  A failure is also every value
// its sheet could not have stored: a number out of the sheet's range, a
// switch or choice outside its codes, a count above what the sheet enters
// (Check_Projektdaten_Eingabegrenzen for the tests across fields).  Nothing
// and 0 while Projektdatei_Lesen_Ein is 0.
[[nodiscard]] int Read_Projektdatei(FILE* datei);

// 0 when the records hold only what their sheets can save: the sizes of the
// slab sheet (slab, column or wall, covers), the socket sheet's checks of the
// socket values, the soil sheet's checks of unit weight, embedment depth and
// groundwater level and the row checks of the layer table; else 1.  Tests
// that couple values of two sheets are left out (the options sheet changes
// the footing kind and the switches without the other sheets).  Silent.
[[nodiscard]] int Check_Projektdaten_Eingabegrenzen();

[[nodiscard]] int Write_Fundamentdaten();
[[nodiscard]] int Read_Fundamentdaten();
[[nodiscard]] int Write_Stuetzendaten();
[[nodiscard]] int Read_Stuetzendaten();
[[nodiscard]] int Write_Koecherdaten();
[[nodiscard]] int Read_Koecherdaten();
[[nodiscard]] int Write_Bodendaten();
[[nodiscard]] int Read_Bodendaten();

// Static depth of the slab: thickness minus half the third and fourth cover.
double Get_Statische_Hoehe(const FundamentDaten* f);
