// The steel choice button on a sheet, driven by scripts.
#include "footing/sheets/werkstoffbuttons.h"
#include "fund_position.h"

#include <cstring>

namespace {

constexpr Werkstoffnormfamilie ALT = Werkstoffnormfamilie::DIN1045_88, NEU = Werkstoffnormfamilie::NEUE_NORMEN;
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
    const int i = Add_Stahlbutton(100, 10, 100, 40, ALT, 4, &alt, &neu);  // BSt 500 S(B) without the new code
    ASSERT_EQ(i, 0);
    int index = -1;
    Get_Stahlbutton_Daten(i, &index, &alt, &neu);
    EXPECT_EQ(index, 2);  // BSt 500 S
    EXPECT_EQ(Add_Stahlbutton(100, 10, 100, 80, NEU, 2, &alt, &neu), -1);  // table full
    Alloc_Stahlbuttons(3);  // refused: the table stays
    EXPECT_EQ(Add_Stahlbutton(100, 10, 100, 80, NEU, 2, &alt, &neu), -1);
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
    const int i = Add_Stahlbutton(100, 10, 100, 40, NEU, 3, &alt, &neu);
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

namespace {
class Betonbuttons : public FundPosition {
protected:
    void SetUp() override
    {
        FundPosition::SetUp();
        Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "Probe", 20, 1);
        Alloc_Betonbuttons(2);
    }
    void TearDown() override
    {
        Undefine_Prop_Sheet_();
        Free_Betonbuttons();
        FundPosition::TearDown();
    }
};
}  // namespace

TEST_F(Betonbuttons, OldCodeFallsBackToB55)
{
    BetonKennwerte neu{};
    Set_Betonkennwerte(&neu, 4, 0, NORMALBETON_DICHTE);
    Beton_DIN1045 alt{};
    const int i = Add_Betonbutton(100, 10, 100, 40, ALT, -1, 9, 2200.0, &alt, &neu);  // C30/37
    int index = -1;
    Get_Betonbutton_Daten(i, &index, &alt, &neu);
    EXPECT_EQ(index, 4);
    EXPECT_STREQ(alt.name, "B55");
}

// Lightweight with 2500 kg/m³ shown with 2000; C70/85 chosen in the
// lightweight list turns the kind to normal concrete and 2200 kg/m³.
TEST_F(Betonbuttons, LightweightDensityAndKind)
{
    BetonKennwerte neu{};
    Beton_DIN1045 alt{};
    const int i = Add_Betonbutton(100, 10, 100, 40, NEU, 1, 9, 2500.0, &alt, &neu);  // LC30/33
    EXPECT_DOUBLE_EQ(Get_Betonbutton_Dichte(i), 2000.0);
    int index = -1;
    Get_Betonbutton_Daten(i, &index, &alt, &neu);
    EXPECT_TRUE(Is_Leichtbeton(&neu));
    EXPECT_DOUBLE_EQ(neu.dichte, 2000.0);
    // #1 the kind list, #2 the grade list
    Orvi_Test_Set_Script_("choose #2 \"C70/85\"\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), CODE_BETONLISTE + i);
    Refresh_Betonbutton(i, 100, 100);
    EXPECT_EQ(Get_Betonbutton_Art(i), 0);
    EXPECT_DOUBLE_EQ(Get_Betonbutton_Dichte(i), 2200.0);
    Get_Betonbutton_Daten(i, &index, &alt, &neu);
    EXPECT_EQ(index, 16);
    EXPECT_FALSE(Is_Leichtbeton(&neu));
    EXPECT_DOUBLE_EQ(neu.fck, 70000.0);
    // A density at the lower bound is held at 800.
    const int j = Add_Betonbutton(100, 10, 200, 40, NEU, 1, 6, 500.0, &alt, &neu);
    EXPECT_DOUBLE_EQ(Get_Betonbutton_Dichte(j), 800.0);
}

// A free concrete with fck 30 and design value 25.5 stores alpha 0.85,
// whatever the previous fck was.
TEST_F(Betonbuttons, FreeConcreteAlpha)
{
    BetonKennwerte neu{};
    Set_Betonkennwerte(&neu, 7, 0, NORMALBETON_DICHTE);  // C45/55
    Beton_DIN1045 alt{};
    const int i = Add_Betonbutton(100, 10, 100, 40, NEU, -1, 20, 2200.0, &alt, &neu);
    // the free sheet: #3 fck, #4 alpha (shown), #5 eps_c2, #6 eps_c2u
    Orvi_Test_Set_Script_("press 100030\nset #3 30\nset #4 0.85\npress 1\n");
    const int code = Edit_Prop_Sheet_();
    ASSERT_EQ(code, CODE_BETON_FREI + i);
    Handle_Betonbutton_Ereignis(i, code);
    int index = -1;
    Get_Betonbutton_Daten(i, &index, &alt, &neu);
    EXPECT_EQ(index, BETON_FREI);
    EXPECT_DOUBLE_EQ(neu.fck, 30000.0);
    EXPECT_NEAR(neu.alpha, 0.85, 1e-12);
    EXPECT_DOUBLE_EQ(neu.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(neu.dichte, NORMALBETON_DICHTE);
}

// A button made without a kind list that is given a lightweight concrete
// afterwards (the socket sheet's column with the slab's LC30/33) offers the
// LC grades and keeps the kind and density, and adds neither a kind list
// nor the density label "ρc" to the sheet.
TEST_F(Betonbuttons, LightweightWithoutKindList)
{
    BetonKennwerte neu{};
    Set_Betonkennwerte(&neu, 4, 1, 1800.0);
    Beton_DIN1045 alt{};
    const int i = Add_Betonbutton(100, 10, 100, 40, NEU, -1, 9, 2200.0, &alt, &neu);
    Set_Betonbutton_Daten(i, NEU, 1, 9, 1800.0, &alt, &neu);
    Refresh_Betonbutton(i, 100, 100);
    Add_Single_Button_to_PS_(300, 300, 1, 999, "ende", nullptr);
    Orvi_Test_Set_Script_("dump\npress 999\n");
    EXPECT_EQ(Edit_Prop_Sheet_(), 999);
    const std::string t = Transcript();
    EXPECT_NE(t.find("#1 list code=100010 active value=\"LC30/33\""), std::string::npos) << t;
    EXPECT_EQ(t.find("\313"), std::string::npos) << t;
    EXPECT_EQ(t.find("Normalbeton"), std::string::npos) << t;
    int index = -1;
    Get_Betonbutton_Daten(i, &index, &alt, &neu);
    EXPECT_EQ(index, 9);
    EXPECT_TRUE(Is_Leichtbeton(&neu));
    EXPECT_DOUBLE_EQ(neu.dichte, 1800.0);
    EXPECT_STREQ(neu.name, "LC30/33");
}
