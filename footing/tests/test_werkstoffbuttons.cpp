// The steel choice button on a sheet, driven by scripts.
#include "footing/werkstoffbuttons.h"
#include "fund_position.h"

#include <cstring>

namespace {
class Stahlbuttons : public FundPosition {
protected:
    void TearDown() override
    {
        Free_Stahlbuttons();
        FundPosition::TearDown();
    }
};
}  // namespace

TEST_F(Stahlbuttons, OldCodeFallsBackAndFreeIsNotOffered)
{
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "Probe", 20, 1);
    Alloc_Stahlbuttons(1);
    StahlKennwerte neu{};
    Set_Stahlkennwerte_BSt500(&neu, 1);
    Betonstahl_DIN1045 alt{};
    const int i = Add_Stahlbutton(100, 10, 100, 40, 0, 4, &alt, &neu);  // BSt 500 S(B) without the new code
    ASSERT_EQ(i, 0);
    int index = -1;
    Get_Stahlbutton_Daten(i, &index, &alt, &neu);
    EXPECT_EQ(index, 2);  // BSt 500 S
    EXPECT_EQ(Add_Stahlbutton(100, 10, 100, 80, 1, 2, &alt, &neu), -1);  // table full
    Alloc_Stahlbuttons(3);  // refused: the table stays
    EXPECT_EQ(Add_Stahlbutton(100, 10, 100, 80, 1, 2, &alt, &neu), -1);
    Orvi_Test_Set_Script_("dump\nchoose #1 \"frei\"\npress 999\n");
    Add_Single_Button_to_PS_(300, 300, 1, 999, "ende", nullptr);
    Edit_Prop_Sheet_();
    EXPECT_NE(Transcript().find("! refused"), std::string::npos);  // "frei" is not in the list
    Get_Stahlbutton_Daten(9, &index, &alt, &neu);                  // outside: nothing
    Undefine_Prop_Sheet_();
}

// "frei" chosen in the list of a new-code button opens the free definition
// at once; the record is named "frei definiert" and takes the values.
TEST_F(Stahlbuttons, FreeSteel)
{
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "Probe", 20, 1);
    Alloc_Stahlbuttons(1);
    StahlKennwerte neu{};
    Set_Stahlkennwerte_BSt500(&neu, 0);
    Betonstahl_DIN1045 alt{};
    const int i = Add_Stahlbutton(100, 10, 100, 40, 1, 3, &alt, &neu);
    // the free sheet: #3 fyk, #4 ftk, #6 eps_uk, #7 Es
    Orvi_Test_Set_Script_("choose #1 \"frei\"\nset #3 450\nset #6 30\npress 1\n");
    const int code = Edit_Prop_Sheet_();
    EXPECT_EQ(code, CODE_STAHLLISTE);
    Handle_Stahlbutton_Ereignis(i, code);
    int index = -1;
    Get_Stahlbutton_Daten(i, &index, &alt, &neu);
    EXPECT_EQ(index, STAHL_FREI);
    EXPECT_STREQ(neu.name, "frei definiert");
    EXPECT_DOUBLE_EQ(neu.fyk, 450000.0);
    EXPECT_DOUBLE_EQ(neu.eps_uk, 0.03);
    EXPECT_DOUBLE_EQ(neu.reserve, 0.0);
    Undefine_Prop_Sheet_();
}
