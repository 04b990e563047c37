// The cover and edge-distance tools of number fields.
#include "materials/werkzeug_deckung.h"

#include <cmath>

StahlrandabstandDaten* Stahlrandabstand_Datensatz = nullptr;
NadMaterialseite* const* Werkzeug_Nad_Seite = nullptr;

namespace {

const char* const DURCHMESSER_TEXTE[] = {"6", "8", "10", "12", "14", "16", "20", "25", "28", "32"};
const double DURCHMESSER_MM[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32};
constexpr int DURCHMESSER_ANZAHL = 10;

const FloatFeldMenuePunkt PUNKTE_BETONDECKUNG[] = {
    {"Zahlenablage", 1, 0, "", nullptr, Get_Stored_Number_Tool},
    {"Taschenrechner", 1, 0, "", nullptr, Open_Calculator_Tool},
    {"cv berechnen", 1, 0, "", nullptr, Show_Tool_Betondeckung},
};
const FloatFeldMenuePunkt PUNKTE_STAHLRANDABSTAND[] = {
    {"Zahlenablage", 1, 0, "", nullptr, Get_Stored_Number_Tool},
    {"Taschenrechner", 1, 0, "", nullptr, Open_Calculator_Tool},
    {"hs berechnen", 1, 0, "", &Stahlrandabstand_Datensatz, Show_Tool_Stahlrandabstand},
};

// The working state of the cover and edge-distance sheets.
struct Deckung {
    WerkzeugPosition pos;
    StahlrandabstandDaten d;
    int buegel;      // stirrup index (edge distance)
    double nom_c;    // entered nom c (edge distance, switch off)
    int liste;       // class list entry 0..10 = page entry 1..11
    double result;
    bool randabstand;
    int fMin, fDelta, fNom, fResult;
};
Deckung Cv = {{}, {3, 1, 1, 5, 0.0, 0.0}, 0, 0.0, 0, 0.0, false, 0, 0, 0, 0};
Deckung Hs = {{}, {}, 0, 0.0, 0, 0.0, true, 0, 0, 0, 0};
Deckung* Offen = nullptr;

const NadMaterialseite* Seite() { return Werkzeug_Nad_Seite ? *Werkzeug_Nad_Seite : nullptr; }

void Deckung_Recompute(int) {
    Deckung& t = *Offen;
    t.d.klasse = t.liste + 1;
    if (t.d.schalter && Seite())
        Calc_Tool_Deckung(Seite(), t.d.klasse, Tool_Stabdurchmesser(t.d.durchmesser) * 0.1, &t.d.min_c,
                          &t.d.delta_c);
    int fest = t.d.schalter ? -2 : 1;
    Change_Activity_PS_(t.fMin, fest);
    Change_Activity_PS_(t.fDelta, fest);
    double nom = t.d.min_c + t.d.delta_c;
    if (t.randabstand) {
        if (t.d.schalter) t.nom_c = nom;
        Change_Activity_PS_(t.fNom, t.d.schalter ? -2 : 1);
        t.result = t.nom_c + Tool_Stabdurchmesser(t.buegel) * 0.1 +
                   Tool_Stabdurchmesser(t.d.durchmesser) * 0.05;
    } else {
        t.result = nom;
    }
    Change_Activity_PS_(t.fResult, -2);
}

int Durchmesser_Liste(int x, int y, int code, int* index) {
    int list = Add_Stringlist_to_PS_(x, y, 1, code, 4, 5, DURCHMESSER_ANZAHL, index);
    for (const char* t : DURCHMESSER_TEXTE) Fill_Stringlist_of_PS_(list, 0, t);
    return list;
}

int Run_Deckung(Deckung& t, const char* title, int height, const char* comment) {
    Offen = &t;
    t.liste = t.d.klasse >= 1 && t.d.klasse <= 11 ? t.d.klasse - 1 : 3 - 1;
    Open_Tool_Sheet(&t.pos, title, 326, height, 16, comment, nullptr, nullptr);
    Add_Logical_Button_to_PS_(10, 10, 1, 1, &t.d.schalter,
                              "min c, \243c aus Tab. 4, DIN 1045-1 für", nullptr);
    Draw_Funny_Text_to_PS_(10, 45, "Expositionsklasse", 0x1000, 0);
    int klassen = Add_Stringlist_to_PS_(160, 35, t.d.aenderbar ? 1 : -2, 2, 5, 5, 11, &t.liste);
    for (int i = 1; i <= 11; ++i)
        Fill_Stringlist_of_PS_(klassen, 0, Seite() ? Seite()->expositionsklasse[i] : "");
    Draw_Funny_Text_to_PS_(10, 70, "\214", 0x1000, 0);
    Durchmesser_Liste(160, 60, 3, &t.d.durchmesser);
    if (t.randabstand) {
        Draw_Funny_Text_to_PS_(10, 95, "\214 Bügel", 0x1000, 0);
        Durchmesser_Liste(160, 85, 4, &t.buegel);
    }
    Draw_Funny_Text_to_PS_(10, 120, "min c", 0x1000, 0);
    t.fMin = Add_Float_to_PS_(160, 110, 5, "%5.1f", 1, 5, &t.d.min_c);
    Draw_Funny_Text_to_PS_(10, 145, "\243c", 0x1000, 0);
    t.fDelta = Add_Float_to_PS_(160, 135, 5, "%5.1f", 1, 6, &t.d.delta_c);
    Draw_Funny_Text_to_PS_(10, 170, "nom c", 0x1000, 0);
    if (t.randabstand) t.fNom = Add_Float_to_PS_(160, 160, 5, "%5.1f", 1, 7, &t.nom_c);
    Draw_Funny_Text_to_PS_(200, 170, "DIN 1045-1, 6.3(4)", 0x1002, 0);
    t.fResult = Add_Float_to_PS_(160, height - 60, 5, "%5.1f", -2, 0, &t.result);
    Deckung_Recompute(0);
    return Run_Tool_Sheet(Deckung_Recompute);
}

}  // namespace

const FloatFeldMenue Menue_Betondeckung = {3, {14, 0, 0, 1}, PUNKTE_BETONDECKUNG};
const FloatFeldMenue Menue_Stahlrandabstand = {3, {14, 0, 0, 1}, PUNKTE_STAHLRANDABSTAND};

double Tool_Stabdurchmesser(int index) {
    return index >= 0 && index < DURCHMESSER_ANZAHL ? DURCHMESSER_MM[index] : 0.0;
}

void Calc_Tool_Deckung(const NadMaterialseite* seite, int klasse, double dsCm, double* minC,
                       double* deltaC) {
    if (!seite || klasse < 0 || klasse >= NAD_ANZAHL_EXPOSITIONSKLASSEN) return;
    *minC = std::fmax(seite->c_min_dur[klasse], dsCm);
    *deltaC = seite->delta_c_dev[klasse];
}

int Show_Tool_Betondeckung(int) {
    Deckung kopie = Cv;
    int ok = Run_Deckung(kopie, "TOOL: BETONDECKUNG", 228, "cv übernehmen");
    if (ok) {
        if (!Cv.d.aenderbar) kopie.d.klasse = Cv.d.klasse;
        Cv.d = kopie.d;
    }
    Cv.pos = kopie.pos;
    Close_Tool_Sheet(&Cv.pos, ok, kopie.result, &Menue_Betondeckung);
    return 0;
}

int Show_Tool_Stahlrandabstand(int) {
    StahlrandabstandDaten* satz = Stahlrandabstand_Datensatz;
    if (!satz) return 0;
    Deckung kopie = Hs;
    kopie.d = *satz;
    if (kopie.d.klasse <= 0) kopie.d.klasse = 4;  // "XC 3"
    int ok = Run_Deckung(kopie, "TOOL: MINIMALER STAHLRANDABSTAND", 268, "hs übernehmen");
    if (ok) {
        satz->schalter = kopie.d.schalter;
        satz->durchmesser = kopie.d.durchmesser;
        satz->min_c = kopie.d.min_c;
        satz->delta_c = kopie.d.delta_c;
        if (satz->aenderbar) satz->klasse = kopie.d.klasse;
        Hs.buegel = kopie.buegel;
        Hs.nom_c = kopie.nom_c;
    }
    Hs.pos = kopie.pos;
    Close_Tool_Sheet(&Hs.pos, ok, kopie.result, &Menue_Stahlrandabstand);
    return 0;
}
