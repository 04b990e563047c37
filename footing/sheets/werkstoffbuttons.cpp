/*
 * Keeps a table of steel buttons and a table of concrete buttons, each entry holding the chosen
 * grade, the material records and the numbers of its sheet elements. The lists and the density
 * field are bound to members of the entries, so entries must not move while the sheet is open:
 * Alloc_ reserves the room and Add_ refuses to go beyond it. Refresh_ brings entry and elements
 * into line, Handle_ opens the dialog for a free grade, and Get_ turns the index into material
 * values. The order of the names in the lists and the index ranges in these functions have to
 * change together.
 */
#include "footing/sheets/werkstoffbuttons.h"

#include "slabtools/blattbausteine.h"
#include "frame/meldungen.h"
#include "frame/orvi.h"

#include <cstdio>
#include <vector>

namespace {

struct Stahlbutton {
    Werkstoffnormfamilie norm = Werkstoffnormfamilie::NEUE_NORMEN;
    int index = 2, dx = 0, dy = 0;
    int liste = 0, frei = 0;
    Betonstahl_DIN1045 alt{};
    StahlKennwerte neu{};
};

bool stahl_angelegt = false;
int stahl_kapazitaet = 0;
std::vector<Stahlbutton> stahl;

// Null for an index outside the table, which includes the -1 of a refused Add_Stahlbutton; the
// operations below return on it.
Stahlbutton* Stahl(int i)
{
    if (i < 0 || i >= static_cast<int>(stahl.size())) return nullptr;
    return &stahl[static_cast<size_t>(i)];
}

// The position is the grade index: 0..2 are offered under every norm, 3..5 only outside
// DIN1045_88. A name inserted in between would shift STAHL_FREI and the cases in
// Get_Stahlbutton_Daten.
const char* const STAHLNAMEN[6] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 S(A)", "BSt 500 S(B)", "frei"};

}  // namespace

// A second call without Free_Stahlbuttons in between keeps the first table and its capacity. With
// n of 0 or less nothing is reserved and Add_Stahlbutton refuses every button.
void Alloc_Stahlbuttons(int n)
{
    if (stahl_angelegt) {
        Print_Hinweis("Speicher fuer Stahlbuttons ist bereits angelegt");
        return;
    }
    stahl_angelegt = true;
    stahl_kapazitaet = n;
    stahl.clear();
    // The room is taken at once because each grade list is given the address of index in its
    // entry; a reallocation by a later emplace_back would leave that address dangling.
    stahl.reserve(static_cast<size_t>(n > 0 ? n : 0));
}

void Free_Stahlbuttons()
{
    stahl.clear();
    stahl_kapazitaet = 0;
    stahl_angelegt = false;
}

int Add_Stahlbutton(int x, int dx, int y, int dy, Werkstoffnormfamilie norm, int index, const Betonstahl_DIN1045* alt,
                    const StahlKennwerte* neu)
{
    if (static_cast<int>(stahl.size()) >= stahl_kapazitaet) {
        Print_Hinweis("Nicht genügend Speicher fuer Stahlbutton(s) angelegt");
        return -1;
    }
    const int i = static_cast<int>(stahl.size());
    stahl.emplace_back();
    Set_Stahlbutton_Daten(i, norm, index, alt, neu);
    Stahlbutton& b = stahl.back();
    b.dx = dx;
    b.dy = dy;
    // The code bases of list and "..." button lie ten apart, so buttons 0..9 get distinct codes:
    // button 3 has 100113 and 100123.
    b.liste = Add_Stringlist_to_PS_(x + dx, y + dy, 0, CODE_STAHLLISTE + i, 10, 1, 6, &b.index);
    b.frei = Add_Single_Button_to_PS_(x + dx + 115, y + dy - 1, 0, CODE_STAHL_FREI + i, nullptr, &_SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS_(b.frei, "Betonstahl frei definieren");
    Refresh_Stahlbutton(i);
    return i;
}

void Set_Stahlbutton_Daten(int i, Werkstoffnormfamilie norm, int index, const Betonstahl_DIN1045* alt,
                           const StahlKennwerte* neu)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    b->norm = norm;
    b->index = index;
    if (alt) b->alt = *alt;
    if (neu) b->neu = *neu;
}

void Get_Stahlbutton_Daten(int i, int* index, Betonstahl_DIN1045* alt, StahlKennwerte* neu)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    // The record is derived from the index only on reading. Index 4 becomes 4 - 3 = 1 for
    // Set_Stahlkennwerte_BSt500; index 5, the free grade, matches no case and keeps the values
    // entered in the dialog.
    if (b->norm != Werkstoffnormfamilie::DIN1045_88) {
        if (b->index >= 0 && b->index <= 2)
            Set_Stahlkennwerte_Altnorm(&b->neu, b->index);
        else if (b->index == 3 || b->index == 4)
            Set_Stahlkennwerte_BSt500(&b->neu, b->index - 3);
    } else {
        Set_Betonstahl_DIN1045(&b->alt, b->index);
    }
    if (index) *index = b->index;
    if (alt) *alt = b->alt;
    if (neu) *neu = b->neu;
}

void Fill_Stahlbutton_Liste(int i)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    Truncate_Stringlist_of_PS_(b->liste, 0, 10);
    const int farbe = b->norm != Werkstoffnormfamilie::DIN1045_88 ? _BLUE_CI : _BLACK_CI;
    for (int k = 0; k < 3; ++k) Fill_Stringlist_of_PS_(b->liste, farbe, STAHLNAMEN[k]);
    if (b->norm != Werkstoffnormfamilie::DIN1045_88) {
        Fill_Stringlist_of_PS_(b->liste, _BLACK_CI, STAHLNAMEN[3]);
        Fill_Stringlist_of_PS_(b->liste, _BLACK_CI, STAHLNAMEN[4]);
        // Must stay the sixth entry, since position 5 is STAHL_FREI.
        Fill_Stringlist_of_PS_(b->liste, _RED_CI, STAHLNAMEN[5]);
    }
}

void Refresh_Stahlbutton(int i)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    // The old norm offers only three grades, so a 3, 4 or 5 left from another norm becomes 2, BSt
    // 500 S. This has to happen before the free button is switched by the index.
    if (b->norm == Werkstoffnormfamilie::DIN1045_88 && b->index > 1) b->index = 2;
    Change_Activity_PS_(b->frei, b->index == STAHL_FREI ? 1 : -1);
    Fill_Stahlbutton_Liste(i);
    Change_Activity_PS_(b->liste, 1);
}

void Disable_Stahlbutton(int i)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    Change_Activity_PS_(b->liste, -2);
    Change_Activity_PS_(b->frei, -2);
}

void Hide_Stahlbutton(int i)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    Change_Activity_PS_(b->liste, 0);
    Change_Activity_PS_(b->frei, 0);
}

void Handle_Stahlbutton_Ereignis(int i, int code)
{
    Stahlbutton* b = Stahl(i);
    if (!b || b->norm == Werkstoffnormfamilie::DIN1045_88) return;
    const bool knopf = code == CODE_STAHL_FREI + i;
    // Two events open the dialog: the "..." button, and the list when its new choice is the free
    // grade. Only the second starts with a preset name.
    if (!knopf && !(code == CODE_STAHLLISTE + i && b->index == STAHL_FREI)) return;
    if (!knopf) std::snprintf(b->neu.name, sizeof b->neu.name, "frei definiert");
    // The dialog shows a thousandth of the stored strengths and a thousand times the strain:
    // 500000 appears as 500, 0.025 as 25. eps and eps2 start equal, and only eps2 is taken back.
    double fyk = b->neu.fyk * 0.001, ftk = b->neu.ftk * 0.001, eps = b->neu.eps_uk * 1000.0, eps2 = eps;
    double Es = b->neu.Es * 0.001;
    char name[KENNWERTE_NAME_GROESSE];
    std::snprintf(name, sizeof name, "%s", b->neu.name);
    if (Edit_Material_Frei(Werkstoffnormfamilie::NEUE_NORMEN, 0, name, &fyk, &ftk, &eps, &eps2, &Es, knopf ? 1 : 0)) {
        b->neu.fyk = fyk * 1000.0;
        b->neu.ftk = ftk * 1000.0;
        b->neu.eps_uk = eps2 * 0.001;
        b->neu.Es = Es * 1000.0;
        std::snprintf(b->neu.name, sizeof b->neu.name, "%s", name);
        // 2 is STAHL_FREI - 3, the same offset that Get_Stahlbutton_Daten applies to grades 3 and
        // 4.
        Set_Stahlkennwerte_BSt500(&b->neu, 2);
    }
    Refresh_Stahlbutton(i);
}

// ---------------------------------------------------------------------------
namespace {

// An element number of 0 means that the element was not made: with art -1, art_liste and
// dichte_feld stay 0, and Disable_Betonbutton and Hide_Betonbutton skip them.
struct Betonbutton {
    Werkstoffnormfamilie norm = Werkstoffnormfamilie::NEUE_NORMEN;
    int art = -1, index = 8, dx = 0, dy = 0;
    double dichte = NORMALBETON_DICHTE;
    int art_liste = 0, liste = 0, dichte_feld = 0, frei = 0;
    Beton_DIN1045 alt{};
    BetonKennwerte neu{};
};

bool beton_angelegt = false;
int beton_kapazitaet = 0;
std::vector<Betonbutton> beton;

Betonbutton* Beton(int i)
{
    if (i < 0 || i >= static_cast<int>(beton.size())) return nullptr;
    return &beton[static_cast<size_t>(i)];
}

// In the grade list the old grades stand at 0..4 and those of the kind from 5 on, so index 12
// means C45/55 or LC45/50 depending on art.
const char* const BETON_ALT[5] = {"B15", "B25", "B35", "B45", "B55"};
const char* const BETON_NORMAL[15] = {"C12/15", "C16/20", "C20/25", "C25/30",  "C30/37",
                                      "C35/45", "C40/50", "C45/55", "C50/60",  "C55/67",
                                      "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
const char* const BETON_LEICHT[11] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                      "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};

}  // namespace

void Alloc_Betonbuttons(int n)
{
    if (beton_angelegt) {
        Print_Hinweis("Speicher fuer Betonbuttons ist bereits angelegt");
        return;
    }
    beton_angelegt = true;
    beton_kapazitaet = n;
    beton.clear();
    beton.reserve(static_cast<size_t>(n > 0 ? n : 0));
}

void Free_Betonbuttons()
{
    beton.clear();
    beton_kapazitaet = 0;
    beton_angelegt = false;
}

int Add_Betonbutton(int x, int dx, int y, int dy, Werkstoffnormfamilie norm, int art, int index, double dichte,
                    const Beton_DIN1045* alt, const BetonKennwerte* neu)
{
    if (static_cast<int>(beton.size()) >= beton_kapazitaet) {
        Print_Hinweis("Nicht genügend Speicher fuer Betonbutton(s) angelegt");
        return -1;
    }
    const int i = static_cast<int>(beton.size());
    beton.emplace_back();
    Set_Betonbutton_Daten(i, norm, art, index, dichte, alt, neu);
    Betonbutton& b = beton.back();
    b.dx = dx;
    b.dy = dy;
    if (b.art >= 0) {
        b.art_liste = Add_Stringlist_to_PS_(x + dx, y + dy, 0, CODE_BETONART + i, 10, 1, 2, &b.art);
        y += 22;
    }
    b.liste = Add_Stringlist_to_PS_(x + dx, y + dy, 0, CODE_BETONLISTE + i, 7, 1, 21, &b.index);
    b.frei = Add_Single_Button_to_PS_(x + dx + 90, y + dy - 1, 0, CODE_BETON_FREI + i, nullptr, &_SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS_(b.frei, "Beton frei definieren");
    y += 22;
    if (b.art >= 0) {
        b.dichte_feld = Add_Float_to_PS_(x + dx + 31, y + dy, 5, "%5.0f", 0, CODE_DICHTE + i, &b.dichte);
        y += 22;
    }
    Refresh_Betonbutton(i, x, y);
    return i;
}

void Set_Betonbutton_Daten(int i, Werkstoffnormfamilie norm, int art, int index, double dichte,
                           const Beton_DIN1045* alt, const BetonKennwerte* neu)
{
    Betonbutton* b = Beton(i);
    if (!b) return;
    b->norm = norm;
    b->art = art;
    b->index = index;
    b->dichte = norm != Werkstoffnormfamilie::DIN1045_88 ? dichte : NORMALBETON_DICHTE;
    if (alt) b->alt = *alt;
    if (neu) b->neu = *neu;
}

void Get_Betonbutton_Daten(int i, int* index, Beton_DIN1045* alt, BetonKennwerte* neu)
{
    Betonbutton* b = Beton(i);
    if (!b) return;
    // Index 9 becomes 9 - 5 = 4, which is C30/37 for normal concrete. Index 20 lies outside both
    // ranges, so freely entered values survive.
    if (b->norm != Werkstoffnormfamilie::DIN1045_88) {
        if (b->index >= 0 && b->index <= 4)
            Set_Betonkennwerte_Altnorm(&b->neu, b->index);
        else if (b->index >= 5 && b->index <= 19)
            Set_Betonkennwerte(&b->neu, b->index - 5, b->art > 0, b->dichte);
    } else {
        Set_Beton_DIN1045(&b->alt, b->index);
    }
    if (index) *index = b->index;
    if (alt) *alt = b->alt;
    if (neu) *neu = b->neu;
}

int Get_Betonbutton_Art(int i)
{
    const Betonbutton* b = Beton(i);
    return b ? b->art : -1;
}

double Get_Betonbutton_Dichte(int i)
{
    const Betonbutton* b = Beton(i);
    return b ? b->dichte : 0.0;
}

void Fill_Betonbutton_Liste(int i)
{
    Betonbutton* b = Beton(i);
    if (!b) return;
    Truncate_Stringlist_of_PS_(b->liste, 0, 10);
    const int farbe = b->norm != Werkstoffnormfamilie::DIN1045_88 ? _BLUE_CI : _BLACK_CI;
    for (const char* n : BETON_ALT) Fill_Stringlist_of_PS_(b->liste, farbe, n);
    if (b->norm == Werkstoffnormfamilie::DIN1045_88) return;
    if (b->art == 1) {
        for (const char* n : BETON_LEICHT) Fill_Stringlist_of_PS_(b->liste, _BLACK_CI, n);
        // Four normal grades bring the eleven lightweight ones up to fifteen, so the free grade
        // lands at 5 + 15 = 20, BETON_FREI, for both kinds.
        for (int k = 11; k < 15; ++k) Fill_Stringlist_of_PS_(b->liste, _BLACK_CI, BETON_NORMAL[k]);
    } else {
        for (const char* n : BETON_NORMAL) Fill_Stringlist_of_PS_(b->liste, _BLACK_CI, n);
    }
    Fill_Stringlist_of_PS_(b->liste, _RED_CI, "frei");
}

void Refresh_Betonbutton(int i, int x, int y)
{
    Betonbutton* b = Beton(i);
    if (!b) return;
    // Only a button made with a kind list has one (and a density field):
    // the kind alone (a lightweight concrete set later) adds none.
    if (b->art_liste && b->art >= 0) {
        Truncate_Stringlist_of_PS_(b->art_liste, 0, 10);
        Fill_Stringlist_of_PS_(b->art_liste, _BLACK_CI, "Normalbeton    ");
        // 5..15 are the eleven positions with a lightweight name. Any other grade sets the kind
        // back to normal: index 17 is C80/95 in both lists, so art 1 becomes 0. This must precede
        // Fill_Betonbutton_Liste, which picks the names by art.
        const bool leicht_moeglich = b->index >= 5 && b->index <= 15;
        if (leicht_moeglich) Fill_Stringlist_of_PS_(b->art_liste, _BLACK_CI, "Leichtbeton    ");
        if (!leicht_moeglich) b->art = 0;
        Change_Activity_PS_(b->art_liste, leicht_moeglich ? 1 : -2);
        if (b->art == 1) {
            // An entered 2300 becomes 2000 and 500 becomes 800. Leaving lightweight concrete
            // discards the entered density for the fixed normal one.
            if (b->dichte >= 2000.0) b->dichte = 2000.0;
            if (b->dichte <= 800.0) b->dichte = 800.0;
            Change_Activity_PS_(b->dichte_feld, 1);
        } else {
            b->dichte = NORMALBETON_DICHTE;
            Change_Activity_PS_(b->dichte_feld, -2);
        }
        Draw_Text_Farbe(x + b->dx + 13, y + b->dy + 56, "\313", 4096, 2);
        Draw_Text_Farbe(x + b->dx + 20, y + b->dy + 59, "c", 4098, 2);
        // The unit behind the density field (five characters from x + 31),
        // with the cubed sign of the screen font.
        Draw_Text_Farbe(x + b->dx + 96, y + b->dy + 56, "kg/m\372", 4096, 2);
    }
    // The old norm's list ends at position 4, so a greater index falls back to B55.
    if (b->norm == Werkstoffnormfamilie::DIN1045_88 && b->index > 3) b->index = 4;
    Change_Activity_PS_(b->frei, b->index == BETON_FREI ? 1 : -1);
    Fill_Betonbutton_Liste(i);
    Change_Activity_PS_(b->liste, 1);
}

void Disable_Betonbutton(int i)
{
    Betonbutton* b = Beton(i);
    if (!b) return;
    if (b->art_liste) Change_Activity_PS_(b->art_liste, -2);
    if (b->dichte_feld) Change_Activity_PS_(b->dichte_feld, -2);
    Change_Activity_PS_(b->liste, -2);
    Change_Activity_PS_(b->frei, -2);
}

void Hide_Betonbutton(int i)
{
    Betonbutton* b = Beton(i);
    if (!b) return;
    for (int el : {b->art_liste, b->dichte_feld, b->liste, b->frei})
        if (el) Change_Activity_PS_(el, 0);
}

void Handle_Betonbutton_Ereignis(int i, int code)
{
    Betonbutton* b = Beton(i);
    if (!b || b->norm == Werkstoffnormfamilie::DIN1045_88) return;
    const bool knopf = code == CODE_BETON_FREI + i;
    if (!knopf && !(code == CODE_BETONLISTE + i && b->index == BETON_FREI)) return;
    if (!knopf) std::snprintf(b->neu.name, sizeof b->neu.name, "frei definiert");
    // fcd is formed from alpha and fck for the dialog. The strains are stored negative and shown
    // positive: -0.002 appears as 2.
    double fck = b->neu.fck * 0.001, fcd = b->neu.alpha * b->neu.fck * 0.001;
    double e2 = b->neu.eps_c2 * -1000.0, e2u = b->neu.eps_c2u * -1000.0, n = b->neu.n;
    char name[KENNWERTE_NAME_GROESSE];
    std::snprintf(name, sizeof name, "%s", b->neu.name);
    if (Edit_Material_Frei(Werkstoffnormfamilie::NEUE_NORMEN, 1, name, &fck, &fcd, &e2, &e2u, &n, knopf ? 1 : 0)) {
        // alpha is recovered from both strengths while they are still in dialog units: 25.5 / 30
        // gives 0.85. An fck of 0 gives alpha 0 instead of a division by zero.
        b->neu.alpha = fck != 0.0 ? fcd / fck : 0.0;
        b->neu.fck = fck * 1000.0;
        b->neu.eps_c2 = e2 * -0.001;
        b->neu.eps_c2u = e2u * -0.001;
        b->neu.n = n;
        std::snprintf(b->neu.name, sizeof b->neu.name, "%s", name);
        // 15 is BETON_FREI - 5, the offset used in Get_Betonbutton_Daten. Unlike the steel handler
        // this one does not refresh: Refresh_Betonbutton needs the position, which the entry does
        // not keep, so the sheet calls it before its next wait.
        Set_Betonkennwerte(&b->neu, 15, b->art == 1, b->dichte);
    }
}
