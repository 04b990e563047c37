#include "prestressed/settings/spannungsoptionen_maske.h"

#include <cmath>

#include "frame/orvi.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/settings/einstellungsmasken.h"

const char* const Querschnittswerte_Texte[5] = {"Brutto      ", "Netto       ", "ideell Ap   ", "ideell As   ",
                                                "ideell Ap+As"};

namespace {

Blattmitte mitte;

struct Zeilentext {
    const char* text;
    const char* index;
};
constexpr Zeilentext ZEILEN[ZUSTANDI_ZEILEN] = {
    {"G", "1"}, {"G", "2"}, {"G", "3"},
    {"Vorspannung mit sofortigem Verbund", nullptr}, {"Vorspannung mit nachträglichem Verbund", nullptr},
    {"Vorspannung ohne Verbund", nullptr}, {"Verkehr", nullptr}, {"Stützensenkung", nullptr},
    {"Temperatur", nullptr}, {"Horizontaler Erddruck", nullptr}, {"Wind", nullptr},
    {"Außergewöhnliche Einw.", nullptr},
};

void Rahmen_Ueberschrift(int x1, int y1, int x2, int y2, const char* text)
{
    Draw_Funny_Area_to_PS_(0, x1, y1, x2, y2, 0);
    Add_Maskentext(x1 + 10, y1 + 16, text, 0x11000);
}

}  // namespace

int Edit_Optionen_Spannungsberechnungen()
{
    BeiwerteTabelle& b = BRIDGE_GLOBAL_BRIDGE_OPTIONS;
    const Maskenrahmen r = Open_Einstellungsmaske(&mitte, 520, 600, "Optionen Spannungsberechnungen", 20);
    Add_Maskenknoepfe(r, "GLOBALOPTIONS_FB", nullptr);

    // State I: the table of section values per load-case kind.
    Rahmen_Ueberschrift(r.x1 + 10, r.y1 + 30, r.x2 - 10, r.y1 + 355, "Stahl- und Betonspannungen in Zustand I");
    Add_Maskentext(r.x1 + 140, r.y1 + 66, "Querschnittswerte");
    Add_Maskentext(r.x1 + 280, r.y1 + 66, "Lastfall");
    const int tabelle = Add_Tabel_to_PS_(0, ZUSTANDI_ZEILEN, ZUSTANDI_ZEILEN);
    Add_Count_Column_to_Tabel_(r.x1 + 100, r.y1 + 86, 0, tabelle, 3);
    char vorgabe[16] = "Brutto      ";
    const int spalte = Add_Text_Column_to_Tabel_(r.x1 + 140, r.y1 + 86, 1, tabelle, 12, vorgabe);
    Connect_SelectMenue_to_TabelColumn_(spalte, Querschnittswerte_Texte, 5);
    Set_Text_Column_Defaultstring_(spalte, Querschnittswerte_Texte[0]);
    for (int i = 0; i < ZUSTANDI_ZEILEN; ++i) {
        int& w = b.zustand1_lastfallwahl[i];
        if (w < QUERSCHNITT_BRUTTO || w > QUERSCHNITT_IDEELL_AP_AS) w = QUERSCHNITT_IDEELL_AP_AS;
        Fill_Text_Column_of_Tabel_(spalte, Querschnittswerte_Texte[w - 1]);
        const int y = r.y1 + 86 + 16 * i;
        if (ZEILEN[i].index)
            Add_Maskentext_Index(r.x1 + 260, y, ZEILEN[i].text, ZEILEN[i].index);
        else
            Add_Maskentext(r.x1 + 260, y, ZEILEN[i].text);
    }
    Set_Tabel_to_Constant_Size_(tabelle, ZUSTANDI_ZEILEN);
    int normalkraft = b.zustand1_normalkraft + 1, moment = b.zustand1_moment + 1;
    Add_Maskentext(r.x1 + 250, r.y1 + 300, "Normalkraft              Moment");
    const char* querschnitte[2] = {"Vollquerschnitt", "mitwirkender Querschnitt"};
    for (int i = 0; i < 2; ++i) {
        const int y = r.y1 + 320 + 20 * i;
        Add_Maskentext(r.x1 + 30, y, querschnitte[i]);
        Add_Alternativ_Button_to_PS_(r.x1 + 270, y - 12, 1, 0, 1, i + 1, &_RADIO_BUTTON_LAYOUT, &normalkraft);
        Add_Alternativ_Button_to_PS_(r.x1 + 410, y - 12, 1, 0, 2, i + 1, &_RADIO_BUTTON_LAYOUT, &moment);
    }

    // State II: the concrete line.
    Rahmen_Ueberschrift(r.x1 + 10, r.y1 + 365, r.x2 - 10, r.y2 - 50, "Stahl- und Betonspannungen in Zustand II");
    Add_Maskentext(r.x1 + 20, r.y1 + 400, "Spannungsdehnungslinie für Beton");
    int linie = b.zustand2_linie, modus = b.zustand2_modus;
    double wert = b.zustand2_wert;
    const char* linien[3] = {"Parabel-Rechteck gemäß Fb 102, 4.2.1.3.3, Abb. 4.2", "Gemäß Fb 102, 4.2.1.3.3, Abb. 4.1",
                             "linear mit"};
    for (int i = 0; i < 3; ++i)
        Add_Alternativ_Button_to_PS_(r.x1 + 30, r.y1 + 410 + 22 * i, 1, MASKE_AUSWAHL, 3, i + 1, linien[i],
                                     &_RADIO_BUTTON_LAYOUT, &linie);
    const int modusKnopf[2] = {
        Add_Alternativ_Button_to_PS_(r.x1 + 60, r.y1 + 476, 1, MASKE_AUSWAHL, 4, LINEAR_EMODUL_BETON, "\272 berechnen",
                                     &_RADIO_BUTTON_LAYOUT, &modus),
        Add_Alternativ_Button_to_PS_(r.x1 + 60, r.y1 + 498, 1, MASKE_AUSWAHL, 4, LINEAR_VERHAELTNIS,
                                     "\272 vorgeben mit:", &_RADIO_BUTTON_LAYOUT, &modus)};
    const int wertFeld = Add_Float_to_PS_(r.x1 + 240, r.y1 + 498, 6, "%6.2f", 1, 0, &wert);

    Activate_Prop_Sheet_();
    int ergebnis = 0;
    for (bool offen = true; offen;) {
        const bool linear = linie == BETONLINIE_LINEAR;
        for (int k : modusKnopf) Change_Activity_PS_(k, linear ? 1 : -1);
        Change_Activity_PS_(wertFeld, linear && modus == LINEAR_VERHAELTNIS ? 1 : -1);
        switch (Edit_Prop_Sheet_()) {
        case MASKE_OK:
            // E_c = E_s / n: the ratio in use must be greater than 0.
            if (linear && modus == LINEAR_VERHAELTNIS && !Check_Divisoren(&wert, 1)) break;
            ergebnis = 1;
            offen = false;
            break;
        case MASKE_ABBRUCH: offen = false; break;
        default: break;
        }
    }
    if (ergebnis) {
        const int zeilen = Inquire_Tabel_Length_(tabelle);
        for (int i = 0; i < zeilen && i < ZUSTANDI_ZEILEN; ++i) {
            const int k = SelectMenue_Text_Index_(spalte, i);
            if (k >= 0 && k < 5) b.zustand1_lastfallwahl[i] = k + 1;
        }
        b.zustand1_normalkraft = normalkraft - 1;
        b.zustand1_moment = moment - 1;
        b.zustand2_linie = linie;
        b.zustand2_modus = modus;
        // A ratio the sheet does not use keeps the stored one unless it is
        // usable.
        if (std::isfinite(wert) && wert > 0.0) b.zustand2_wert = wert;
    }
    Close_Einstellungsmaske(&mitte);
    return ergebnis;
}
