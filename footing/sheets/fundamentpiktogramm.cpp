#include "footing/sheets/fundamentpiktogramm.h"

#include "footing/model/projektdaten.h"
#include "frame/numerik.h"
#include "frame/orvi.h"

namespace {

void Bild(const char* datei, int x, int y)
{
    pxDrawPartialTransparentDIB_(datei, 0, -20, -1, -1, x, y, x + 512, y + 365, 201, -1, 255, 255, 255);
}

}  // namespace

void Draw_Fundamentpiktogramm(double x, double y, int mit_abmessungen, int kreis)
{
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    if (fundamentdaten.fundamentart == FUNDAMENT_STREIFEN) {
        static const char* const platte[3] = {"bmp12\\PlatteStreifenDurch.bmp", "bmp12\\PlatteStreifenEnde.bmp",
                                              "bmp12\\PlatteStreifenLuecke.bmp"};
        static const char* const masse[3] = {"bmp12\\PlatteStreifenDurchAbmessungen.bmp",
                                             "bmp12\\PlatteStreifenEndeAbmessungen.bmp",
                                             "bmp12\\PlatteStreifenLueckeAbmessungen.bmp"};
        const int v = fundamentdaten.streifenvariante == STREIFEN_WANDENDE    ? 1
                      : fundamentdaten.streifenvariante == STREIFEN_WANDLUECKE ? 2
                                                                              : 0;
        Bild(platte[v], px + 30, py);
        if (mit_abmessungen) Bild(masse[v], px + 30, py);
        return;
    }
    Bild("bmp12\\PlatteRechteck.bmp", px, py);
    if (mit_abmessungen) {
        Bild("bmp12\\PlatteRechteckAbmessungen.bmp", px, py);
        Bild("bmp12\\PositionStuetze.bmp", px, py);
    }
    if (kreis) {
        Bild("bmp12\\StuetzeKreis.bmp", px, py);
        if (mit_abmessungen) Bild("bmp12\\StuetzeKreisAbmessungen.bmp", px, py);
        return;
    }
    const bool koecher = koecherdaten.art != KOECHER_KEINER &&
                         Runden_Dezimalstellen(koecherdaten.hoehe_oben - 0.1, 3) > 0.0;
    Bild(koecher ? "bmp12\\StuetzeKoecher.bmp" : "bmp12\\StuetzeRechteck.bmp", px, py);
    if (mit_abmessungen) Bild("bmp12\\StuetzeRechteckAbmessungen.bmp", px, py);
}
