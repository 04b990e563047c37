/*
 * Runs the dialogs for additional load images: choosing the images of a collective, managing the
 * images themselves, shifting one and previewing it. The management sheet edits copies; Show puts
 * the current copy into the name field and the tables, and Store_Into reads them back, so a store
 * has to come before each change to another image. Confirming checks every copy, replaces the
 * images in fundamentlasten and renumbers the references in the collectives, while cancelling
 * drops the copies. aktuelles_bild is shared by nearly all steps and must be a valid position
 * whenever images exist. The model holds metres, the tables centimetres.
 */
#include "footing/sheets/zusatzlastbilder_maske.h"

#include "footing/documents/lastbild_zeichnung.h"
#include "footing/sheets/lastlistenkopf.h"
#include "footing/model/projektdaten.h"
#include "footing/documents/systemskizze_massstab.h"
#include "frame/bauteil_dateien.h"
#include "frame/meldungen.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"
#include "frame/texte.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int BREITE = 700, HOEHE = 520;
// Bound to the number list, so the list changes it before the event code arrives. It also outlives
// the sheet, and Edit_Zusatzlastbilder limits it again on the next opening.
int aktuelles_bild = 0;
int auswahl_dx = 0, auswahl_dy = 0, verwaltung_dx = 0, verwaltung_dy = 0;

// Centres the sheet on the screen and adds its displacement: a width of 700 on 1920 pixels gives
// x1 = 610, with dx = 20 it is 630.
void Sheet_Rechteck(int breite, int hoehe, int dx, int dy, int& x1, int& y1)
{
    x1 = (_NPIXEL_X - breite) / 2 + dx;
    y1 = (_NPIXEL_Y - hoehe) / 2 + dy;
}

// The working image of the management sheet and where it came from.
struct Arbeitsbild {
    Zusatzlastbild bild;
    int herkunft;  // position in fundamentlasten, -1 for a new image
};

// State of one open management sheet. Edits of the shown image exist only in name and in the
// tables until Store_Into copies them to bilder. The sheet is bound to name, so the object has to
// stay in place until the sheet is closed.
struct Verwaltung {
    std::vector<Arbeitsbild> bilder;
    char name[LASTNAME_GROESSE + 1] = "";
    int liste = 0, feld_name = 0, loeschen = 0, verschieben = 0, kontrolle = 0;
    int tab_linien = 0, sp_linie[5] = {};
    int tab_einzel = 0, sp_einzel[3] = {};
    int zeile_x = 0, zeile_y = 0;
};

double vorgabe_linie[5] = {0, 0, 0, 0, 0};
double vorgabe_einzel[3] = {0, 0, 0};

void Fill_Liste(const Verwaltung& v) { Fill_Nummernliste(v.liste, static_cast<int>(v.bilder.size())); }

// Replaces whatever stands in the name field and the tables, so edits not yet stored are lost.
// Both tables are emptied first because the fill calls take no row and append.
void Show(Verwaltung& v)
{
    Destroy_Tabel_Contents_(v.tab_linien);
    Destroy_Tabel_Contents_(v.tab_einzel);
    if (v.bilder.empty()) {
        v.name[0] = '\0';
        return;
    }
    const Zusatzlastbild& b = v.bilder[aktuelles_bild].bild;
    // Pads the name with blanks to 100 characters; Store_Into trims them off again.
    std::snprintf(v.name, sizeof v.name, "%-100.100s", b.name);
    // Table columns in memory order of the sheet: x_a, y_a, x_e, y_e, q.
    for (const Linienlast& l : b.linienlasten) {
        Fill_Doub_Column_of_Tabel_(v.sp_linie[0], l.xa * 100.0);
        Fill_Doub_Column_of_Tabel_(v.sp_linie[1], l.ya * 100.0);
        Fill_Doub_Column_of_Tabel_(v.sp_linie[2], l.xe * 100.0);
        Fill_Doub_Column_of_Tabel_(v.sp_linie[3], l.ye * 100.0);
        Fill_Doub_Column_of_Tabel_(v.sp_linie[4], l.q);
    }
    for (const Einzellast& e : b.einzellasten) {
        Fill_Doub_Column_of_Tabel_(v.sp_einzel[0], e.x * 100.0);
        Fill_Doub_Column_of_Tabel_(v.sp_einzel[1], e.y * 100.0);
        Fill_Doub_Column_of_Tabel_(v.sp_einzel[2], e.Q);
    }
}

// The sheet into an image: rows whose load is (almost) 0 are dropped.
void Store_Into(const Verwaltung& v, Zusatzlastbild& b)
{
    char name[LASTNAME_GROESSE + 1];
    std::snprintf(name, sizeof name, "%s", v.name);
    Trim_Blanks(name, TRIM_VORNE | TRIM_HINTEN);
    std::snprintf(b.name, sizeof b.name, "%.*s", static_cast<int>(sizeof b.name) - 1, name);
    b.linienlasten.clear();
    const int nl = std::min(Inquire_Tabel_Length_(v.tab_linien), ZUSATZLASTEN_MAX);
    for (int r = 0; r < nl; ++r) {
        // The load comes first in the structure but last in the table, hence column 4 before 0..3.
        // Centimetres return to metres: 125.0 becomes 1.25.
        Linienlast l{Get_Doub_Column_of_Tabel_(v.sp_linie[4], r), Get_Doub_Column_of_Tabel_(v.sp_linie[0], r) * 0.01,
                     Get_Doub_Column_of_Tabel_(v.sp_linie[1], r) * 0.01, Get_Doub_Column_of_Tabel_(v.sp_linie[2], r) * 0.01,
                     Get_Doub_Column_of_Tabel_(v.sp_linie[3], r) * 0.01};
        // Also drops rows left at the default load 0, and a load that is not a number, since that
        // comparison is false.
        if (std::fabs(l.q) >= 1e-5) b.linienlasten.push_back(l);
    }
    b.einzellasten.clear();
    const int ne = std::min(Inquire_Tabel_Length_(v.tab_einzel), ZUSATZLASTEN_MAX);
    for (int r = 0; r < ne; ++r) {
        Einzellast e{Get_Doub_Column_of_Tabel_(v.sp_einzel[2], r), Get_Doub_Column_of_Tabel_(v.sp_einzel[0], r) * 0.01,
                     Get_Doub_Column_of_Tabel_(v.sp_einzel[1], r) * 0.01};
        if (std::fabs(e.Q) >= 1e-5) b.einzellasten.push_back(e);
    }
}

// Stores the shown image and checks it; false (the notes shown) when a load
// lies outside the footing.
bool Store_Und_Pruefe(Verwaltung& v)
{
    if (v.bilder.empty()) return true;
    Store_Into(v, v.bilder[aktuelles_bild].bild);
    Show(v);
    return Check_Zusatzlastbild_Lage(&v.bilder[aktuelles_bild].bild, aktuelles_bild) == 0;
}

// Lists the collectives counted from 1: the flags 1, 0, 1 give " 1, 3". Beyond 50 characters the
// remaining numbers are left out whole, so none is cut in the middle.
std::string Zuordnungstext(const Verwaltung& v)
{
    if (v.bilder.empty()) return "";
    std::string t;
    const auto& z = v.bilder[aktuelles_bild].bild.zuordnung;
    for (size_t k = 0; k < z.size(); ++k) {
        if (!z[k]) continue;
        const std::string teil = " " + std::to_string(k + 1) + ",";
        if (t.size() + teil.size() > 50) break;
        t += teil;
    }
    if (t.empty()) return "aktuell keine Zuordnung";
    t.pop_back();
    return t;
}

bool Zugeordnet(const Zusatzlastbild& b)
{
    return std::any_of(b.zuordnung.begin(), b.zuordnung.end(), [](int z) { return z != 0; });
}

// Runs before each wait, because the number of images and the assignment decide what can be used.
// The button for a new image is not switched: with an empty list it is the way to get a first one.
void Refresh(Verwaltung& v)
{
    const bool da = !v.bilder.empty();
    const int akt = da ? 1 : -1;
    for (int e : {v.liste, v.feld_name, v.verschieben, v.kontrolle}) Change_Activity_PS_(e, akt);
    Set_Activity_of_Tabel_(v.tab_linien, akt);
    Set_Activity_of_Tabel_(v.tab_einzel, akt);
    for (int c : v.sp_linie) Change_Activity_PS_(c, akt);
    for (int c : v.sp_einzel) Change_Activity_PS_(c, akt);
    // An image used by a collective cannot be deleted; the delete event tests the same condition
    // again.
    Change_Activity_PS_(v.loeschen, da && !Zugeordnet(v.bilder[aktuelles_bild].bild) ? 1 : -1);
    // The line of the collectives the image belongs to.
    const int vorher = pxFgc_(_LGREY_CI);
    // The old text is painted over first, as the new one may be shorter.
    pxRect_(v.zeile_x, v.zeile_y - 12, v.zeile_x + 420, v.zeile_y + 4);
    pxFgc_(_BLUE_CI);
    const std::string t = Zuordnungstext(v);
    pxText_(v.zeile_x, v.zeile_y, t.c_str(), static_cast<int>(t.size()));
    pxFgc_(vorher);
}

// Needs bilder filled and aktuelles_bild in range beforehand, since the last two calls fill the
// number list and show the current image.
void Build(Verwaltung& v)
{
    int x1, y1;
    Sheet_Rechteck(BREITE, HOEHE, verwaltung_dx, verwaltung_dy, x1, y1);
    Define_Prop_Sheet_(x1, y1, x1 + BREITE - 1, y1 + HOEHE - 1, 1, 1, "Verwaltung der Zusatzlastbilder", 120, 1);
    Prop_Sheet_Displacement_(&verwaltung_dx, &verwaltung_dy);
    const int lx = x1 + 12;
    int y = y1 + 30;
    const Lastlistenkopf kopf = Add_Lastlistenkopf(lx, y, ZUSATZLASTBILDER_MAX, &aktuelles_bild, v.name, LASTNAME_GROESSE - 1);
    v.liste = kopf.liste;
    v.feld_name = kopf.name;
    v.loeschen = kopf.loeschen;
    y += 60;
    Draw_Funny_Text_to_PS_(lx + 210, y, "Linienlasten", 0x1000, 0);
    Draw_Funny_Text_to_PS_(lx + 250, y + 16, "Anfangspunkt", 0x1000, 0);
    Draw_Funny_Text_to_PS_(lx + 370, y + 16, "Endpunkt", 0x1000, 0);
    Draw_Funny_Text_to_PS_(lx + 480, y + 16, "Lastordinate", 0x1000, 0);
    v.tab_linien = Add_Tabel_to_PS_(0, 3, 0);
    Add_Count_Column_to_Tabel_(lx + 210, y + 40, 0, v.tab_linien, 2);
    // Columns at steps of 58 pixels in the order x, y, x, y; the shift event relies on even
    // columns being x and odd ones y.
    for (int k = 0; k < 4; ++k)
        v.sp_linie[k] = Add_Doub_Column_to_Tabel_(lx + 240 + 58 * k, y + 40, 0, v.tab_linien, 6, "%6.1f", &vorgabe_linie[k]);
    v.sp_linie[4] = Add_Doub_Column_to_Tabel_(lx + 480, y + 40, 0, v.tab_linien, 8, "%8.2f", &vorgabe_linie[4]);
    Draw_Funny_Text_to_PS_(lx + 250, y + 32, "x [cm]  y [cm]  x [cm]  y [cm]  q [kN/m]", 0x1002, 0);
    y += 110;
    Draw_Funny_Text_to_PS_(lx + 210, y, "Einzellasten", 0x1000, 0);
    Draw_Funny_Text_to_PS_(lx + 250, y + 16, "Einleitungspunkt", 0x1000, 0);
    Draw_Funny_Text_to_PS_(lx + 400, y + 16, "Lastordinate", 0x1000, 0);
    v.tab_einzel = Add_Tabel_to_PS_(0, 3, 0);
    Add_Count_Column_to_Tabel_(lx + 210, y + 40, 0, v.tab_einzel, 2);
    v.sp_einzel[0] = Add_Doub_Column_to_Tabel_(lx + 240, y + 40, 0, v.tab_einzel, 6, "%6.1f", &vorgabe_einzel[0]);
    v.sp_einzel[1] = Add_Doub_Column_to_Tabel_(lx + 298, y + 40, 0, v.tab_einzel, 6, "%6.1f", &vorgabe_einzel[1]);
    v.sp_einzel[2] = Add_Doub_Column_to_Tabel_(lx + 400, y + 40, 0, v.tab_einzel, 8, "%8.2f", &vorgabe_einzel[2]);
    Draw_Funny_Text_to_PS_(lx + 250, y + 32, "x [cm]  y [cm]        Q [kN]", 0x1002, 0);
    y += 110;
    v.verschieben = Add_Single_Button_to_PS_(lx, y, 1, BILDMASKE_VERSCHIEBEN, "gesamtes Lastbild verschieben", nullptr);
    Set_Comment_to_Button_PS_(v.verschieben, "aktuelles Lastbild\nverschieben");
    v.kontrolle = Add_Single_Button_to_PS_(lx + 280, y, 1, BILDMASKE_KONTROLLE, "optische Kontolle des Lastbildes", nullptr);
    y += 50;
    Draw_Funny_Text_to_PS_(lx, y, "Dieses Lastbild ist momentan folgenden Lastkombinationen zugeordnet:", 0x1000, 0);
    v.zeile_x = lx;
    v.zeile_y = y + 18;
    Add_Single_Button_to_PS_(x1 + 12, y1 + HOEHE - 40, 1, BILDMASKE_ABBRECHEN, "abbrechen", nullptr);
    Add_Help_to_PS_(x1 + BREITE / 2 - 20, y1 + HOEHE - 40, 1, 0, nullptr, "Zusatzlastbilder_verwalten");
    Add_Single_Button_to_PS_(x1 + BREITE - 110, y1 + HOEHE - 40, 1, BILDMASKE_BESTAETIGEN, "bestätigen", nullptr);
    Fill_Liste(v);
    Show(v);
}

}  // namespace

// Works on flags of its own and writes *bilder only on confirm, so cancelling leaves the selection
// as it was.
int Select_Zusatzlastbilder(int n_bilder, int kollektiv, std::vector<int>* bilder)
{
    n_bilder = std::min(n_bilder, static_cast<int>(fundamentlasten.bilder.size()));
    // 33 boxes a column: the 99 images of the number list fit the screen.
    constexpr int ZEILEN = 33;
    // Rounds up to full columns: 33 images give 1, 34 give 2 and 99 give 3, which makes the sheet
    // 40 + 260 * 3 = 820 wide.
    const int spalten = 1 + (std::max(n_bilder, 1) - 1) / ZEILEN;
    const int breite = std::max(420, 40 + 260 * spalten), hoehe = 120 + 18 * std::min(std::max(n_bilder, 1), ZEILEN);
    int x1, y1;
    Sheet_Rechteck(breite, hoehe, auswahl_dx, auswahl_dy, x1, y1);
    char titel[64];
    std::snprintf(titel, sizeof titel, "Zusatzlastbilder für LK %d auswählen", kollektiv + 1);
    Define_Prop_Sheet_(x1, y1, x1 + breite - 1, y1 + hoehe - 1, 1, 1, titel, n_bilder + 8, 1);
    Prop_Sheet_Displacement_(&auswahl_dx, &auswahl_dy);
    // Each box is bound to the address of its flag, so the vector must not grow while the sheet is
    // open.
    std::vector<int> an(n_bilder, 0);
    for (int b : *bilder)
        if (b >= 0 && b < n_bilder) an[b] = 1;
    for (int i = 0; i < n_bilder; ++i)
        Add_Logical_Button_to_PS_(x1 + 20 + 260 * (i / ZEILEN), y1 + 40 + 18 * (i % ZEILEN), 1, 0, &an[i],
                                  fundamentlasten.bilder[i].name, &_CHBOX_BUTTON_LAYOUT);
    const int abbrechen = Add_Single_Button_to_PS_(x1 + 12, y1 + hoehe - 40, 1, 1, "abbrechen", nullptr);
    Add_Help_to_PS_(x1 + breite / 2 - 20, y1 + hoehe - 40, 1, 0, nullptr, "Zusatzlastbilder_zum_Lastkollektiv_hinzufuegen");
    Add_Single_Button_to_PS_(x1 + breite - 110, y1 + hoehe - 40, 1, 3, "bestätigen", nullptr);
    Activate_Prop_Sheet_();
    Move_Mouse_Cursor_to_Button_of_PS_(abbrechen);
    for (;;) {
        const int code = Edit_Prop_Sheet_();
        if (code == 1) {
            Undefine_Prop_Sheet_();
            return 0;
        }
        if (code == 3) {
            // Rebuilt from the flags, so the result is ascending and without duplicates; positions
            // outside 0..n_bilder - 1 are gone.
            bilder->clear();
            for (int i = 0; i < n_bilder; ++i)
                if (an[i]) bilder->push_back(i);
            Undefine_Prop_Sheet_();
            return 1;
        }
    }
}

// The shift is in centimetres. dx and dy are written only on OK, limited to -1000..1000: an
// entered 1500 returns 1000, and a value that is not finite returns 0.
int Edit_Lastbild_Verschiebung(double* dx, double* dy)
{
    double wx = 0.0, wy = 0.0;
    int x1, y1;
    Sheet_Rechteck(360, 150, 0, 0, x1, y1);
    Define_Prop_Sheet_(x1, y1, x1 + 359, y1 + 149, 1, 1, "Lastbild verschieben", 10, 1);
    Draw_Funny_Text_to_PS_(x1 + 12, y1 + 50, "Verschiebung in x-Richtung", 0x1000, 0);
    const int fx = Add_Float_to_PS_(x1 + 240, y1 + 38, 6, "%6.1f", 1, 0, &wx);
    Add_SingleStep_to_Float_(fx, -1000.0, 1.0, 1000.0);
    Draw_Funny_Text_to_PS_(x1 + 300, y1 + 50, "cm", 0x1000, 0);
    Draw_Funny_Text_to_PS_(x1 + 12, y1 + 80, "Verschiebung in y-Richtung", 0x1000, 0);
    const int fy = Add_Float_to_PS_(x1 + 240, y1 + 68, 6, "%6.1f", 1, 0, &wy);
    Add_SingleStep_to_Float_(fy, -1000.0, 1.0, 1000.0);
    Draw_Funny_Text_to_PS_(x1 + 300, y1 + 80, "cm", 0x1000, 0);
    Add_Single_Button_to_PS_(x1 + 12, y1 + 110, 1, 4088, nullptr, &_SYMBOLIC_BREAK_RASTER);
    Add_Single_Button_to_PS_(x1 + 300, y1 + 110, 1, 4089, nullptr, &_SYMBOLIC_OK_RASTER);
    Activate_Prop_Sheet_();
    for (;;) {
        const int code = Edit_Prop_Sheet_();
        if (code == 4088 || code == 4089) {
            Undefine_Prop_Sheet_();
            if (code == 4088) return 0;
            *dx = std::isfinite(wx) ? std::clamp(wx, -1000.0, 1000.0) : 0.0;
            *dy = std::isfinite(wy) ? std::clamp(wy, -1000.0, 1000.0) : 0.0;
            return 1;
        }
    }
}

// An image with a load outside the footing is not drawn; the check reports it under bild->nummer,
// so the caller sets that number first.
void Show_Lastbild_Kontrolle(const Zusatzlastbild* bild)
{
    if (Check_Zusatzlastbild_Lage(bild, bild->nummer) != 0) return;
    // The preview has a file of its own: the position's document stays.
    FILE* f = Open_Bauteil_Datei(prozessdateien.tmpName, "w");
    if (!f) return;
    // The preview draws at the factor 2.0 after the scale choice (its
    // message when the footing is too large); the choice is kept for the
    // document.
    const int index = Skizzenmassstab_Index;
    const double faktor = Skizzenmassstab;
    (void)Calc_Systemskizze_Massstab();
    Skizzenmassstab = 2.0;
    Draw_Zusatzlastbild(f, bild);
    Skizzenmassstab_Index = index;
    Skizzenmassstab = faktor;
    // Closed before the viewer opens the file by name, or buffered output could still be missing
    // from it.
    std::fclose(f);
    char name[260];
    Build_Bauteil_Dateiname(name, prozessdateien.tmpName, sizeof name);
    Quick_OLI_View_(prozessdateien.componentId, name);
}

// kollektive is the caller's working copy and must not be fundamentlasten.kollektive itself: on
// confirm both lists are renumbered, and the same list would be mapped twice. Returns 1 after
// writing the images back, 0 on cancel.
int Edit_Zusatzlastbilder(std::vector<Lastkollektiv>& kollektive)
{
    Verwaltung v;
    const int n_lk = static_cast<int>(kollektive.size());
    for (size_t i = 0; i < fundamentlasten.bilder.size(); ++i) {
        Arbeitsbild a{};
        Copy_Zusatzlastbild(&a.bild, &fundamentlasten.bilder[i]);
        a.herkunft = static_cast<int>(i);
        // The flags are built anew from the collectives passed in, one per collective, so they
        // reflect the load sheet's unconfirmed state and not the stored project.
        a.bild.zuordnung.assign(n_lk, 0);
        for (int k = 0; k < n_lk; ++k)
            for (int b : kollektive[k].bilder)
                if (b == static_cast<int>(i)) a.bild.zuordnung[k] = 1;
        v.bilder.push_back(a);
    }
    // The remembered position may lie beyond the images that now exist. The empty case is kept
    // apart because std::clamp must not get an upper bound of -1 below its lower bound 0.
    aktuelles_bild = v.bilder.empty() ? 0 : std::clamp(aktuelles_bild, 0, static_cast<int>(v.bilder.size()) - 1);
    const int modus = Set_Meldungsausgabe(MELDUNG_BENUTZER);
    Build(v);
    Activate_Prop_Sheet_();
    // The image whose data the tables show. It lags behind aktuelles_bild when the list has just
    // changed that, and is otherwise kept equal to it.
    int vorher = aktuelles_bild;
    // Both exits go through here, so the sheet is closed and the caller's message mode restored in
    // either case.
    auto Ende = [&](int r) {
        Undefine_Prop_Sheet_();
        Set_Meldungsausgabe(modus);
        return r;
    };
    for (;;) {
        Refresh(v);
        const int code = Edit_Prop_Sheet_();
        switch (code) {
        case BILDMASKE_NEU: {
            // The shown image is stored before Show replaces the tables. A load outside keeps the
            // user on it, and no new image is made.
            if (!Store_Und_Pruefe(v)) break;
            if (v.bilder.size() >= static_cast<size_t>(ZUSATZLASTBILDER_MAX)) break;
            Arbeitsbild a{};
            a.herkunft = -1;
            a.bild.zuordnung.assign(n_lk, 0);
            v.bilder.push_back(a);
            aktuelles_bild = vorher = static_cast<int>(v.bilder.size()) - 1;
            Fill_Liste(v);
            Show(v);
            break;
        }
        case BILDMASKE_LISTE: {
            if (v.bilder.empty()) break;
            const int neu = std::clamp(aktuelles_bild, 0, static_cast<int>(v.bilder.size()) - 1);
            // The list has already moved aktuelles_bild, but the tables still hold the previous
            // image. Going from 0 to 2, it is set back to 0 for storing and only then to 2;
            // without this, image 2 would be overwritten with the data of image 0. If the check
            // fails it remains at 0.
            aktuelles_bild = vorher;
            if (!Store_Und_Pruefe(v)) break;  // stays on the image with the load outside
            aktuelles_bild = vorher = neu;
            Show(v);
            break;
        }
        case BILDMASKE_LOESCHEN:
            if (v.bilder.empty() || Zugeordnet(v.bilder[aktuelles_bild].bild)) break;
            v.bilder.erase(v.bilder.begin() + aktuelles_bild);
            // The following image moves up into the place; after the last one the position steps
            // back. Deleting 2 of 0..2 leaves two images and gives 1, deleting the only image
            // gives 0.
            aktuelles_bild = vorher = std::max(0, std::min(aktuelles_bild, static_cast<int>(v.bilder.size()) - 1));
            Fill_Liste(v);
            Show(v);
            break;
        case BILDMASKE_VERSCHIEBEN: {
            double dx = 0, dy = 0;
            if (v.bilder.empty()) break;
            if (Edit_Lastbild_Verschiebung(&dx, &dy)) {
                // The management sheet is activated again after the dialog, before its tables are
                // used. Table and shift are both in centimetres, so no conversion is needed: 50
                // and -20 move a point at 100, 0 to 150, -20. The image itself changes only at the
                // next store, which also checks the position.
                Activate_Prop_Sheet_();
                const int nl = Inquire_Tabel_Length_(v.tab_linien), ne = Inquire_Tabel_Length_(v.tab_einzel);
                for (int r = 0; r < nl; ++r)
                    for (int k = 0; k < 4; ++k)
                        ReSet_Doub_Column_of_Tabel_(v.sp_linie[k], r, Get_Doub_Column_of_Tabel_(v.sp_linie[k], r) + (k % 2 ? dy : dx));
                for (int r = 0; r < ne; ++r)
                    for (int k = 0; k < 2; ++k)
                        ReSet_Doub_Column_of_Tabel_(v.sp_einzel[k], r, Get_Doub_Column_of_Tabel_(v.sp_einzel[k], r) + (k ? dy : dx));
            } else {
                Activate_Prop_Sheet_();
            }
            break;
        }
        case BILDMASKE_KONTROLLE: {
            if (v.bilder.empty()) break;
            // A separate image takes the current entries, so the preview changes none of the
            // working copies. Store_Into does not set the number, which the check needs.
            Zusatzlastbild probe;
            Store_Into(v, probe);
            probe.nummer = aktuelles_bild;
            Show_Lastbild_Kontrolle(&probe);
            break;
        }
        case BILDMASKE_ABBRECHEN:
            return Ende(0);
        case BILDMASKE_BESTAETIGEN: {
            if (!Store_Und_Pruefe(v)) break;
            bool alle = true;
            // Images not shown since opening have not passed Store_Und_Pruefe, so all are checked
            // before anything is written. Messages are collected per image and replayed only if a
            // load lies outside; the first such image is then shown and the sheet stays open.
            for (size_t i = 0; i < v.bilder.size() && alle; ++i) {
                Set_Meldungsausgabe(MELDUNG_SAMMELN);
                const int ebene = Open_Meldungsebene();
                const int aussen = Check_Zusatzlastbild_Lage(&v.bilder[i].bild, static_cast<int>(i));
                if (aussen) {
                    Replay_Meldungsebene(0);
                    aktuelles_bild = vorher = static_cast<int>(i);
                    Show(v);
                    alle = false;
                }
                Close_Meldungsebene(ebene);
                Set_Meldungsausgabe(MELDUNG_BENUTZER);
            }
            if (!alle) break;
            // Old positions to new ones; a deleted image has none.
            std::vector<int> neue_position(fundamentlasten.bilder.size(), -1);
            // Sized by the old list, so this has to run before that list is replaced. If image 1
            // of 0..2 was deleted and one added, the origins 0, 2, -1 give the new positions 0,
            // -1, 1.
            for (size_t i = 0; i < v.bilder.size(); ++i)
                if (v.bilder[i].herkunft >= 0) neue_position[v.bilder[i].herkunft] = static_cast<int>(i);
            fundamentlasten.bilder.assign(v.bilder.size(), Zusatzlastbild{});
            for (size_t i = 0; i < v.bilder.size(); ++i) {
                Copy_Zusatzlastbild(&fundamentlasten.bilder[i], &v.bilder[i].bild);
                // The number always equals the position, so it is set anew after deletions and
                // additions.
                fundamentlasten.bilder[i].nummer = static_cast<int>(i);
            }
            for (Lastkollektiv& k : kollektive) Remap_Bildzuordnung(&k, neue_position);
            // The collectives of the project too: the load sheet may yet be
            // cancelled, and then these are the collectives that stay.
            for (Lastkollektiv& k : fundamentlasten.kollektive) Remap_Bildzuordnung(&k, neue_position);
            return Ende(1);
        }
        default:
            break;
        }
    }
}
