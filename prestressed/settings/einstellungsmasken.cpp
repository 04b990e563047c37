#include "prestressed/settings/einstellungsmasken.h"

#include <cmath>

#include "frame/orvi.h"

namespace {
constexpr int NORMALE_FELDFARBE = -8;  // the library's field colour
}

Maskenrahmen Open_Einstellungsmaske(Blattmitte* mitte, int breite, int hoehe, const char* titel, int elemente)
{
    Maskenrahmen r{};
    Blatt_Rahmen(mitte, breite, hoehe, &r.x1, &r.y1, &r.x2, &r.y2);
    Define_Prop_Sheet_(r.x1, r.y1, r.x2, r.y2, 1, 1, titel, elemente, 1);
    return r;
}

int Add_Maskenknoepfe(const Maskenrahmen& r, const char* hilfe, const char* standardKommentar)
{
    Add_Single_Button_to_PS_(r.x1 + 15, r.y2 - 35, 1, MASKE_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS_((r.x1 + r.x2) / 2 - 11, r.y2 - 34, 1, 0, nullptr, hilfe);
    int standard = 0;
    if (standardKommentar) {
        standard = Add_Single_Button_to_PS_(r.x2 - 165, r.y2 - 35, 1, MASKE_STANDARDWERTE, "Standardwerte", nullptr);
        Set_Comment_to_Button_PS_(standard, standardKommentar);
    }
    Add_Single_Button_to_PS_(r.x2 - 45, r.y2 - 35, 1, MASKE_OK, nullptr, &_SYMBOLIC_OK_RASTER);
    return standard;
}

void Add_Maskentext(int x, int y, const char* text, int font) { Draw_Funny_Text_to_PS_(x, y, text, font, 0); }

void Add_Maskentext_Index(int x, int y, const char* text, const char* index)
{
    Add_Maskentext(x, y, text);
    Add_Maskentext(x + Text_Extent_in_Font_(text, 0x1000), y + 3, index, 0x1002);
}

void Close_Einstellungsmaske(Blattmitte* mitte) { Blatt_Schliessen(mitte); }

bool Is_Abweichung(double wert, double standard)
{
    const double d = wert - standard;
    return d <= -1e-5 || d >= 1e-5;
}

int Show_Abweichung(int feld, double wert, double standard)
{
    const int hervor = Is_Abweichung(wert, standard) ? 1 : 0;
    Set_Float_Button_Color_(feld, hervor ? Nearest_Color_Index_(171, 255, 171) : NORMALE_FELDFARBE);
    Change_Activity_PS_(feld, Inquire_Activity_PS_(feld));
    return hervor;
}

int Check_Divisoren(const double* werte, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        if (!std::isfinite(werte[i]) || !(werte[i] > 0.0)) {
            Init_Message_();
            Fill_Message_("Daten überprüfen !");
            Draw_Message_();
            return 0;
        }
    return 1;
}

int Run_Einstellungsmaske(const std::function<void()>& hervorheben, const std::function<bool()>& pruefen,
                          const std::function<void(int)>& sonst)
{
    for (;;) {
        if (hervorheben) hervorheben();
        const int code = Edit_Prop_Sheet_();
        if (code == MASKE_ABBRUCH) return 0;
        if (code == MASKE_OK) {
            if (!pruefen || pruefen()) return 1;
        } else if (sonst) {
            sonst(code);
        }
    }
}
