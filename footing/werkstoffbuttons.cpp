/*
 * Keeps a table of steel choice buttons, each joining a grade list and a free-definition button to
 * material records for the old and the new code. The sheet writes the chosen entry straight into a
 * record's index through the pointer given when the list is added. Refreshing brings index, list
 * entries and button activity into line with the code in force; reading back turns the index into
 * material values. The sheet must be undefined before the table is freed, because it holds those
 * pointers.
 */
#include "footing/werkstoffbuttons.h"

#include "footing/blattbausteine.h"
#include "frame/meldungen.h"
#include "frame/orvi.h"

#include <cstdio>
#include <vector>

namespace {

struct Stahlbutton {
    int neue_norm = 1, index = 2, dx = 0, dy = 0;
    int liste = 0, frei = 0;
    Betonstahl_DIN1045 alt{};
    StahlKennwerte neu{};
};

bool stahl_angelegt = false;
int stahl_kapazitaet = 0;
std::vector<Stahlbutton> stahl;

Stahlbutton* Stahl(int i)
{
    if (i < 0 || i >= static_cast<int>(stahl.size())) return nullptr;
    return &stahl[static_cast<size_t>(i)];
}

const char* const STAHLNAMEN[6] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 S(A)", "BSt 500 S(B)", "frei"};

}  // namespace

void Alloc_Stahlbuttons(int n)
{
    if (stahl_angelegt) {
        Print_Hinweis("Speicher fuer Stahlbuttons ist bereits angelegt");
        return;
    }
    stahl_angelegt = true;
    stahl_kapazitaet = n;
    stahl.clear();
    // Reserving the full capacity keeps the records from moving while buttons are added, so the
    // index pointers handed to the sheet stay valid. With n zero or negative, every add is
    // refused.
    stahl.reserve(static_cast<size_t>(n > 0 ? n : 0));
}

void Free_Stahlbuttons()
{
    stahl.clear();
    stahl_kapazitaet = 0;
    stahl_angelegt = false;
}

int Add_Stahlbutton(int x, int dx, int y, int dy, int neue_norm, int index, const Betonstahl_DIN1045* alt,
                    const StahlKennwerte* neu)
{
    if (static_cast<int>(stahl.size()) >= stahl_kapazitaet) {
        Print_Hinweis("Nicht genügend Speicher fuer Stahlbutton(s) angelegt");
        return -1;
    }
    const int i = static_cast<int>(stahl.size());
    stahl.emplace_back();
    Set_Stahlbutton_Daten(i, neue_norm, index, alt, neu);
    Stahlbutton& b = stahl.back();
    b.dx = dx;
    b.dy = dy;
    // The list and free-button code bases lie 10 apart, so i must stay below 10: the list of
    // button 10 would share 100120 with the free button of button 0.
    b.liste = Add_Stringlist_to_PS_(x + dx, y + dy, 0, CODE_STAHLLISTE + i, 10, 1, 6, &b.index);
    b.frei = Add_Single_Button_to_PS_(x + dx + 115, y + dy - 1, 0, CODE_STAHL_FREI + i, nullptr, &_SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS_(b.frei, "Betonstahl frei definieren");
    Refresh_Stahlbutton(i);
    return i;
}

void Set_Stahlbutton_Daten(int i, int neue_norm, int index, const Betonstahl_DIN1045* alt, const StahlKennwerte* neu)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    b->neue_norm = neue_norm;
    b->index = index;
    if (alt) b->alt = *alt;
    if (neu) b->neu = *neu;
}

void Get_Stahlbutton_Daten(int i, int* index, Betonstahl_DIN1045* alt, StahlKennwerte* neu)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    if (b->neue_norm) {
        // Entries 3 and 4 become 0 and 1 for the BSt 500 setter. Entry 5 matches neither branch,
        // so freely entered values survive the read.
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
    for (int k = 0; k < 3; ++k) Fill_Stringlist_of_PS_(b->liste, b->neue_norm ? _BLUE_CI : _BLACK_CI, STAHLNAMEN[k]);
    if (b->neue_norm) {
        Fill_Stringlist_of_PS_(b->liste, _BLACK_CI, STAHLNAMEN[3]);
        Fill_Stringlist_of_PS_(b->liste, _BLACK_CI, STAHLNAMEN[4]);
        Fill_Stringlist_of_PS_(b->liste, _RED_CI, STAHLNAMEN[5]);
    }
}

void Refresh_Stahlbutton(int i)
{
    Stahlbutton* b = Stahl(i);
    if (!b) return;
    // The old code lists three grades only, so an index of 4 becomes 2 (BSt 500 S) before the list
    // is refilled.
    if (!b->neue_norm && b->index > 1) b->index = 2;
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

void Handle_Stahlbutton_Ereignis(int i, int code)
{
    Stahlbutton* b = Stahl(i);
    if (!b || !b->neue_norm) return;
    const bool knopf = code == CODE_STAHL_FREI + i;
    // The free definition opens from its button, or from the list once the index has become 5.
    if (!knopf && !(code == CODE_STAHLLISTE + i && b->index == STAHL_FREI)) return;
    if (!knopf) std::snprintf(b->neu.name, sizeof b->neu.name, "frei definiert");
    // The dialog edits scaled copies: a stored fyk of 450000 appears as 450, an eps_uk of 0.03 as
    // 30. A zero return leaves the stored numbers unchanged.
    double fyk = b->neu.fyk * 0.001, ftk = b->neu.ftk * 0.001, eps = b->neu.eps_uk * 1000.0, eps2 = eps;
    double Es = b->neu.Es * 0.001;
    char name[KENNWERTE_NAME_GROESSE];
    std::snprintf(name, sizeof name, "%s", b->neu.name);
    if (Edit_Material_Frei(1, 0, name, &fyk, &ftk, &eps, &eps2, &Es, knopf ? 1 : 0)) {
        b->neu.fyk = fyk * 1000.0;
        b->neu.ftk = ftk * 1000.0;
        b->neu.eps_uk = eps2 * 0.001;
        b->neu.Es = Es * 1000.0;
        std::snprintf(b->neu.name, sizeof b->neu.name, "%s", name);
        Set_Stahlkennwerte_BSt500(&b->neu, 2);
    }
    Refresh_Stahlbutton(i);
}
