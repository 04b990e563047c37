// The option views "Bemessungsparameter" of the slab sheet's tabs
// "Durchstanzen" and "Biegebemessung" (declared in fundamentplatte_blatt.h).
#include "slabtools/blattbausteine.h"
#include "footing/sheets/fundamentplatte_blatt.h"
#include "footing/sheets/werkstoffbuttons.h"
#include "frame/meldungen.h"
#include "frame/numerik.h"
#include "frame/orvi.h"
#include "frame/view_area.h"
#include "frame/view_area_items.h"

#include <cstdio>

namespace {

constexpr const char* KLEINER_GLEICH = "\363";  // symbol font
constexpr const char* BETA = "\273";
constexpr const char* ALPHA = "\340";

// Brought into [unten, oben] (compared on 2 decimals) with its message.
int Klemmen(double* wert, double unten, const char* text_unten, double ersatz_unten, double oben,
            const char* text_oben)
{
    const double w = Runden_Dezimalstellen(*wert, 2);
    if (w < unten) {
        Print_Meldung("%s", text_unten);
        *wert = ersatz_unten;
        return 1;
    }
    if (oben > 0.0 && w > oben) {
        Print_Meldung("%s", text_oben);
        *wert = oben;
        return 1;
    }
    return 0;
}

double Statische_Hoehe_cm(const Fundamentplatte_Blatt& b) { return b.hoehe - 0.5 * (b.oben_x + b.oben_y); }

// "name =             * dm = %.1f cm" with the factor in the gap.
void Faktorzeile(Ansichtsaufbau& a, int stufe, const char* vorne, const char* bezug, double* faktor,
                 double bezugswert, const char* format)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s =             * %s = %.1f cm", vorne, bezug, *faktor * bezugswert);
    char kopf[32];
    std::snprintf(kopf, sizeof kopf, "%s = ", vorne);
    a.Text_mit_Zahl(stufe, text, View_Area_Text_Width(kopf, 4096), faktor, format);
}

}  // namespace

int Clamp_Durchstanzparameter(Fundamentplatte_Blatt* b)
{
    int n = 0;
    n += Klemmen(&b->sw, 0.5, "Minimalwert 0.50!", 0.5, 0.75, "Maximalwert 0.75!");
    n += Klemmen(&b->lw1, 0.3, "Minimalwert 0.30!", 0.3, 0.5, "Maximalwert 0.50!");
    n += Klemmen(&b->winkel, 45.0, "Minimalwert 45!", 45.0, 60.0, "Maximalwert 60!");
    n += Klemmen(&b->lw, 0.5, "Minimalwert 0.50!", 0.5, 1.5, "Maximalwert 1.50!");
    // The load-introduction length of a strip is at least twice the wall thickness.
    n += Klemmen(&b->lasteinleitung, 2.0, "Minimalwert 2.0!", 2.0, -1.0, nullptr);
    return n;
}

void Draw_Durchstanzparameter()
{
    Fundamentplatte_Arbeit& w = fundamentplatte_arbeit;
    Fundamentplatte_Blatt& b = w.blatt;
    const FundamentDaten& f = w.fundament;
    const int bereich = w.durchstanz_bereich;
    (void)Clamp_Durchstanzparameter(&b);
    if (bereich < 0) return;
    Clear_Scrollable_View_Area(bereich);
    Reset_Einzugsraster();
    Init_Einzugsfarben();
    Ansichtsaufbau a(bereich);
    const double dm = Statische_Hoehe_cm(b);
    if (f.fundamentart == FUNDAMENT_STREIFEN) {
        a.Text(0, "Länge der Lasteinleitungsfläche");
        Faktorzeile(a, 1, "a", "bw", &b.lasteinleitung, b.stuetze_y, "%3.1f");
        a.Abstand(6);
    }
    char text[64];
    if (f.betonnorm != Werkstoffnormfamilie::DIN1045_88) {
        a.Text(0, "DAfStb Heft 525, Teil 1");
        a.Schalter(0, "Hinweise zu Durchstanzen berücksichtigen", &b.hinweise);
        if (b.hinweise) {
            a.Text(1, "Rundschnittbedingung bei gedr. Fundament");
            std::snprintf(text, sizeof text, "a,crit %s 0.5*a,R und a,crit %s hm", KLEINER_GLEICH, KLEINER_GLEICH);
            a.Auswahl(1, text, 1, &b.rundschnitt);
            std::snprintf(text, sizeof text, "a,crit %s hm", KLEINER_GLEICH);
            a.Auswahl(1, text, 2, &b.rundschnitt);
        }
        a.Text(0, "Beiwert zur Berücksichtigung nicht ");
        a.Text(0, "rotationssym. Querkraftverteilung");
        a.Auswahl(1, "keine nichtrotationssym. Beanspruchung", 1, &b.beta_modus);
        a.Auswahl(1, "für unverschiebliche Systeme", 2, &b.beta_modus);
        a.Auswahl(1, "für verschiebliche Systeme", 3, &b.beta_modus);
        a.Auswahl(1, "frei definiert", 4, &b.beta_modus);
        const int farbe = b.beta_modus == 4 ? _BLACK_CI : Nearest_Color_Index_(170, 170, 170);
        std::snprintf(text, sizeof text, "%s =", BETA);
        a.Text_mit_Zahl(2, text, View_Area_Text_Width("\273 = ", 4096), &b.beta, "%4.2f", farbe, farbe);
    } else {
        a.Text(0, "Zulässige Schubspannung nach");
        a.Auswahl(1, "DIN 1045", 1, &b.schubspannung);
        a.Auswahl(1, "Heft 326", 2, &b.schubspannung);
        a.Auswahl(1, "Heft 399", 3, &b.schubspannung);
        a.Text(0, "Erhöhungsfaktor für nicht");
        a.Text_mit_Zahl(0, "rotationssymetrischer Belastung",
                        View_Area_Text_Width("rotationssymetrischer Belastung ", 4096), &b.erhoehung, "%3.1f");
    }
    a.Abstand(6);
    a.Text(0, "Erhöhung der Längsbewehrung");
    a.Auswahl(1, "zur Vermeidung von Durchstanzbewehrung", 1, &b.laengsbewehrung);
    a.Auswahl(1, "zur Steigerung der Tragfähigkeit", 2, &b.laengsbewehrung);
    a.Zweite_Zeile(3, "mit Durchstanzbewehrung");
    const int art = b.bewehrung == 2 ? 2 : 1;
    if (art == 1 && f.betonnorm != Werkstoffnormfamilie::DIN1045_88) {
        a.Abstand(6);
        a.Text(0, "Abstand der ersten Bewehrungsreihe");
        a.Auswahl(1, "0.5*dm (0.3*dm wenn gedrungen) ", 1, &b.erste_reihe);
        a.Auswahl(1, "vorgeben", 2, &b.erste_reihe);
        if (b.erste_reihe == 2) Faktorzeile(a, 2, "lw1", "dm", &b.lw1, dm, "%4.2f");
        a.Text(0, "Abstand der Bewehrungsreihen untereinander");
        Faktorzeile(a, 1, "sw", "dm", &b.sw, dm, "%4.2f");
    } else if (art == 2) {
        a.Abstand(6);
        a.Text(0, "Winkel gegen die Plattenebene [grad]");
        std::snprintf(text, sizeof text, "%s =", ALPHA);
        a.Text_mit_Zahl(1, text, View_Area_Text_Width("\340 = ", 4096), &b.winkel, "%4.1f");
        if (f.betonnorm != Werkstoffnormfamilie::DIN1045_88) {
            a.Text(0, "Bewehrungsbereich [cm]");
            Faktorzeile(a, 1, "lw", "dm", &b.lw, dm, "%4.2f");
        }
    }
    Redraw_Scrollable_View_Area(bereich);
}

void Draw_Biegeparameter()
{
    Fundamentplatte_Arbeit& w = fundamentplatte_arbeit;
    Fundamentplatte_Blatt& b = w.blatt;
    const FundamentDaten& f = w.fundament;
    const int bereich = w.biege_bereich;
    if (bereich < 0) return;
    Clear_Scrollable_View_Area(bereich);
    Reset_Einzugsraster();
    Init_Einzugsfarben();
    Ansichtsaufbau a(bereich);
    if (f.betonnorm != Werkstoffnormfamilie::DIN1045_88) {
        a.Text(0, "Mindestbewehrung zur");
        a.Text(0, "Sicherstellung eines");
        a.Text(0, "duktilen Bauteilverhaltens");
        a.Schalter(0, "berücksichtigen", &b.mindestbewehrung);
        a.Abstand(6);
    }
    if (f.fundamentart != FUNDAMENT_STREIFEN) {
        a.Text(0, "Verteilung der Bewehrung");
        a.Auswahl(0, "gleichmäßig", 1, &b.verteilung);
        a.Auswahl(0, "nach Heft 240", 2, &b.verteilung);
        a.Abstand(6);
    } else if (f.streifenvariante == STREIFEN_WANDENDE) {
        a.Text(0, "Plattenüberstand");
        a.Text(0, "am Wandende");
        a.Schalter(0, "bemessen", &b.ueberstand);
        a.Abstand(6);
    } else if (f.streifenvariante == STREIFEN_WANDLUECKE) {
        a.Text(0, "Wandöffungbereich");
        a.Schalter(0, "bemessen", &b.ueberstand);
        a.Abstand(6);
    }
    a.Text(0, "Abhebende Plattenbereiche");
    a.Schalter(0, "bemessen", &b.abhebende);
    Redraw_Scrollable_View_Area(bereich);
}

void Refresh_Durchstanz_Register()
{
    Fundamentplatte_Arbeit& w = fundamentplatte_arbeit;
    const int x = w.bild_x, y = w.bild_y;
    pxDrawTransparentDIB_(w.blatt.bewehrung == 2 ? "bmp12\\SchubewSchraeg.bmp" : "bmp12\\SchubewBuegel.bmp", x, y,
                          x + 200, y + 120, 201, -1, 255, 255, 255);
    if (w.alt_bewehrung[0] > 0) Change_Activity_PS_(w.alt_bewehrung[0], 1);
    if (w.alt_bewehrung[1] > 0) Change_Activity_PS_(w.alt_bewehrung[1], 1);
    if (w.alt_bewehrung[2] > 0) Change_Activity_PS_(w.alt_bewehrung[2], 0);
    Refresh_Stahlbutton(w.stahl_schub);
    Draw_Durchstanzparameter();
    if (w.durchstanz_escape > 0) Change_Activity_PS_(w.durchstanz_escape, 1);
}
