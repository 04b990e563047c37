// The pictures the footing pictogram draws, by kind of footing and column.
#include "footing/sheets/fundamentpiktogramm.h"
#include "fund_position.h"

namespace {
class Piktogramm : public FundPosition {};

std::string Bilder(double x, double y, int masse, int kreis)
{
    Orvi_Test_Draw_Log_(1);
    Draw_Fundamentpiktogramm(x, y, masse, kreis);
    return Orvi_Test_Draw_Log_(1);
}
}  // namespace

TEST_F(Piktogramm, PicturesByKind)
{
    std::string t = Bilder(144, 73, 0, 0);
    EXPECT_NE(t.find("\"bmp12\\PlatteRechteck.bmp\""), std::string::npos) << t;
    EXPECT_NE(t.find("\"bmp12\\StuetzeRechteck.bmp\""), std::string::npos);
    EXPECT_EQ(t.find("Abmessungen"), std::string::npos);
    EXPECT_NE(t.find("at 144,73-656,438"), std::string::npos) << t;

    t = Bilder(0, 0, 1, 1);
    EXPECT_NE(t.find("StuetzeKreisAbmessungen.bmp"), std::string::npos);
    EXPECT_NE(t.find("PositionStuetze.bmp"), std::string::npos);
    EXPECT_EQ(t.find("StuetzeRechteck"), std::string::npos);

    // A socket shows only when it stands more than 0.1 m above the slab.
    koecherdaten.art = KOECHER_GLATT;
    koecherdaten.hoehe_oben = 0.1;
    EXPECT_NE(Bilder(0, 0, 0, 0).find("StuetzeRechteck.bmp"), std::string::npos);
    koecherdaten.hoehe_oben = 0.5;
    EXPECT_NE(Bilder(0, 0, 0, 0).find("StuetzeKoecher.bmp"), std::string::npos);

    // Strip footings 30 pixels to the right, by variant.
    fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
    fundamentdaten.streifenvariante = STREIFEN_WANDLUECKE;
    t = Bilder(0, 0, 1, 0);
    EXPECT_NE(t.find("PlatteStreifenLuecke.bmp\""), std::string::npos) << t;
    EXPECT_NE(t.find("PlatteStreifenLueckeAbmessungen.bmp"), std::string::npos);
    EXPECT_NE(t.find("at 30,0-542,365"), std::string::npos) << t;
    EXPECT_EQ(t.find("Stuetze"), std::string::npos);
}
