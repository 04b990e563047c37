#include "prestressed/program/spannbeton_programm.h"

#include <cstdio>
#include <cstdlib>

#include "definitionen/austausch.h"
#include "frame/orvi.h"
#include "frame/programmstart.h"
#include "frame/prozessdateien.h"
#include "graphics/grafik_writer.h"
#include "prestressed/program/spannbeton_bauteil.h"

namespace {

// No plot file in this program: its name is built with plot number 0.
const Programmbeschreibung drevospann = {
    .argumente = "Bauteilkennung Nachweistyp ProcNr",
    .abbruch = Exit_Programm,
    .schliessen = Confirm_Abort_Bearbeitung,
    .hilfedatei = "DREVO.hlp",
};

[[noreturn]] void Ende(int code)
{
    Exit_Prop_Sheets_();
    Exit_Grafik_Mode_();
    std::exit(code);
}

}  // namespace

void Build_Hauptknopfleiste_Spannbeton()
{
    const int X = _NPIXEL_X, Y = _NPIXEL_Y;
    pxBgc_(_MENUE_CI);
    pxCls_();
    Define_Prop_Sheet_(0, 0, X - 1, Y - 1, 0, 0, nullptr, 20, -2);
    pxDrawTransparentDIB_("mainbuts2.bmp", 7, 3, 577, 43, 201, -1, 192, 192, 192);
    struct Knopf {
        int code, x;
        const char* text;
        int rechts;  // distance of its final place from the right edge, 0: stays
    };
    static const Knopf knoepfe[] = {
        {3, 8, "Berechnungsoptionen", 0},
        {1, 53, "Geometriedaten festlegen", 0},
        {9, 98, nullptr, 0},
        {4, 143, "Lastangaben", 0},
        {10, 188, nullptr, 0},
        {2, 233, "Material auswählen\nNachweisoptionen", 0},
        {5, 310, "Berechnung durchführen\nErgebnisse einsehen", 0},
        {6, 363, "Ergebnisse drucken", 138},
        {7, 408, "Hilfe", 93},
        {8, 453, "Ende", 48},
    };
    int bild = 0;
    int element[11] = {};
    for (const Knopf& k : knoepfe) {
        if (k.code == 9) {
            element[k.code] = Add_Einwirkungen_Button(k.x, 4, 40, 30, 1, k.code);
        } else if (k.code == 10) {
            element[k.code] = Add_Nachweise_Button(k.x, 4, 40, 30, 1, k.code);
        } else {
            element[k.code] = Add_Single_Button_to_PS_(k.x, 4, 1, k.code, nullptr, Get_Hauptknopf_Bild(bild++));
            Init_Single_Button(element[k.code], 1, k.text);
        }
    }
    const int vorher = pxFgc_(_MENUE_CI);
    pxRect_(363, 3, X - 7, 40);
    pxFgc_(vorher);
    for (const Knopf& k : knoepfe)
        if (k.rechts) Change_Position_PS_(element[k.code], X - k.rechts, 4);
    Draw_Funny_Area_to_PS_(4, 5, 40, X - 6, Y - 6, 1);
}

void Main_Drevospann(int argc, char** argv)
{
    const Programmaufruf aufruf = Start_Programmaufruf(argc, argv, drevospann);
    const char* kennung = aufruf.kennung;
    const int nachweistyp = aufruf.nachweistyp;
    Start_Programmoberflaeche(drevospann);
    // The drawings of this program: dimensions below 0.99 cm draw nothing,
    // arcs end by an exact comparison, single arrows take the larger scale.
    Set_Grafik_Variant_Prestressed(1);
    Build_Hauptknopfleiste_Spannbeton();

    // An identifier too long for its work files would open the defaults and
    // fail the save: refused before the component starts.
    if (Check_Bauteilkennung(kennung) != 0) Ende(0);
    if (Get_Modulindex(nachweistyp) >= 0) {
        char hilfe[600];
        std::snprintf(hilfe, sizeof hilfe, "%s/ZRV_035.hlp", prozessdateien.privateDataPath);
        Append_Helpfile_(hilfe);
        // The index as the check type gives it; the component swaps 3 and 4.
        programmErgebnis = Run_Bauteil_Spannbeton(nachweistyp - 31);
    }
    Ende(programmErgebnis);
}
