// The scale of the system sketch: the first scale of the list at which 5 cm
// of paper take the footing's sizes.
#include "footing/documents/systemskizze_massstab.h"
#include "frame/meldungen.h"
#include "fund_position.h"

namespace {
class Skizzenmassstab_Wahl : public FundPosition {};
}  // namespace

TEST_F(Skizzenmassstab_Wahl, Cases)
{
    struct Fall {
        const char* name;
        void (*setzen)();
        int ergebnis;
        int nenner;
    };
    const Fall faelle[] = {
        // 3 x 3 m, d 0.8: at 1:50 5 cm show 2.5 m < 3 m; at 1:75 3.75 m.
        {"default single footing", [] {}, 0, 75},
        // strip 1.0 m wide: 1:25 shows 1.25 m < 1.5; 1:50 2.5 m.
        {"strip 1.0 m",
         [] {
             fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
             fundamentdaten.ly = 1.0;
         },
         0, 50},
        // wall end 3 m with a 0.3 m wall: A >= 3.6 m -> 1:75 (3.75 m).
        {"strip with wall end",
         [] {
             fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
             fundamentdaten.streifenvariante = STREIFEN_WANDENDE;
             fundamentdaten.ly = 1.0;
             stuetzendaten.wandlaenge = 3.0;
             stuetzendaten.by = 0.3;
         },
         0, 75},
        // wall gap 3 m: A >= 4.2 m -> 1:100 (5 m).
        {"strip with wall gap",
         [] {
             fundamentdaten.fundamentart = FUNDAMENT_STREIFEN;
             fundamentdaten.streifenvariante = STREIFEN_WANDLUECKE;
             fundamentdaten.ly = 1.0;
             stuetzendaten.wandlaenge = 3.0;
             stuetzendaten.by = 0.3;
         },
         0, 100},
        // 2 A >= lx + d + h_s: 3 + 0.8 + 4.0 = 7.8 m -> A 3.9 -> 1:100.
        {"tall socket",
         [] {
             koecherdaten.art = KOECHER_GLATT;
             koecherdaten.hoehe_oben = 4.0;
         },
         0, 100},
        {"too large",
         [] {
             fundamentdaten.lx = 25.0;
             fundamentdaten.ly = 3.0;
         },
         1, 400},
    };
    const int vorher = Get_Meldungsstapel()->mode;
    Set_Meldungsausgabe(MELDUNG_SAMMELN);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Init_Projektdaten();
        Open_Meldungsebene();
        f.setzen();
        EXPECT_EQ(Calc_Systemskizze_Massstab(), f.ergebnis);
        EXPECT_EQ(Skizzenmassstaebe[Skizzenmassstab_Index], f.nenner);
        EXPECT_DOUBLE_EQ(Skizzenmassstab, 100.0 / f.nenner);
        EXPECT_EQ(Get_Meldungsstapel()->levels[0].count, f.ergebnis);
    }
    Set_Meldungsausgabe(vorher);
}
