// Screen size, palette, fonts and the desktop environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/orviwin.h"
#include "platform/zev.h"

namespace {

// Sets environment variables for one test and restores them after it.
class EnvGuard {
  public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::string(old) : std::string(), old != nullptr});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }

  private:
    struct Saved {
        std::string name, value;
        bool had;
    };
    std::vector<Saved> saved_;
};

struct ScreenCase {
    const char* x;
    const char* y;
    int ex, ey;
};

TEST(Screen, SizeFromEnvironmentOrDefault) {
    const ScreenCase cases[] = {
        {nullptr, nullptr, 1024, 768},
        {"1280", "1024", 1280, 1024},
        {"12x", "abc", 1024, 768},   // unreadable: default
        {"10", "10", 1024, 768},     // unusably small: default
    };
    for (const ScreenCase& c : cases) {
        EnvGuard env;
        env.Set("ORVI_NPIXEL_X", c.x);
        env.Set("ORVI_NPIXEL_Y", c.y);
        Orvi_Test_Reset_();
        EXPECT_EQ(Init_Grafik_Mode_(ZEVSetStdioFctPtr_(nullptr)), 0);
        EXPECT_EQ(_NPIXEL_X, c.ex);
        EXPECT_EQ(_NPIXEL_Y, c.ey);
    }
}

TEST(Palette, DefinedSlotsAreFoundAgain) {
    Orvi_Test_Reset_();
    pxSCR_(14, 177, 139, 95);
    pxSCR_(13, 148, 116, 79);
    EXPECT_EQ(Nearest_Color_Index_(177, 139, 95), 14);
    EXPECT_EQ(Nearest_Color_Index_(150, 117, 80), 13);  // nearest, not exact
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(pxQCR_(14, &r, &g, &b), 0);
    EXPECT_EQ(r * 1000000 + g * 1000 + b, 177139095);
    // An exact colour gets a slot of its own, the same one each time.
    int pale = Nearest_RGB_Color_(255, 255, 180);
    EXPECT_GE(pale, 16);
    EXPECT_EQ(Nearest_RGB_Color_(255, 255, 180), pale);
    EXPECT_EQ(Nearest_Color_Index_(255, 255, 180), pale);
    EXPECT_EQ(pxSCR_(256, 0, 0, 0), -1);
}

TEST(Fonts, FixedMetricsAndExtents) {
    Orvi_Test_Reset_();
    Init_RFont_();
    EXPECT_EQ(pxTextExtent_("Beton", 5), 40);
    EXPECT_EQ(pxTextExtent_("Beton", 3), 24);
    Pop_RFont_(0x1002);
    EXPECT_EQ(_RFONT_WIDTH, 6);
    EXPECT_EQ(pxTextExtent_("Beton", 99), 30);  // stops at the end of the text
    Push_RFont_(nullptr);
    EXPECT_EQ(_RFONT_HEIGHT, 16);
    EXPECT_EQ(Text_Extent_in_Font_("ab", 0x1000 | 0x10000), 17);
}

TEST(Settings, LookSettersAreRecorded) {
    Orvi_Test_Reset_();
    Set_Menue_Spaces_(7, 5, 9, 7, 11);
    Define_Screen_Care_Function_(nullptr, 0);
    int n = 0;
    const int* v = Orvi_Recorded_Setting_("Set_Menue_Spaces_", &n);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(v[4], 11);
    v = Orvi_Recorded_Setting_("Define_Screen_Care_Function_", &n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Orvi_Recorded_Setting_("Set_Menue_Font_", &n), nullptr);
}

TEST(Desktop, CurrentObjectFromTheEnvironment) {
    {
        EnvGuard env;
        env.Set("ZEV_DATAPATH", nullptr);
        env.Set("ZEV_APPNUMBER", nullptr);
        EXPECT_EQ(CurOb_Privat_Datapath_(), nullptr);
        EXPECT_EQ(CurOb_Application_Number_(), 0);
    }
    {
        EnvGuard env;
        env.Set("ZEV_DATAPATH", "/proj/p1");
        env.Set("ZEV_APPNUMBER", "56");
        EXPECT_STREQ(CurOb_Privat_Datapath_(), "/proj/p1");
        EXPECT_EQ(CurOb_Application_Number_(), 56);
    }
    {
        EnvGuard env;
        env.Set("ZEV_APPNUMBER", "5x");
        EXPECT_EQ(CurOb_Application_Number_(), 0);
    }
}

TEST(Desktop, ColoursAreStablePaletteIndices) {
    Orvi_Test_Reset_();
    int c = GetZEVColor_(-4);
    EXPECT_EQ(GetZEVColor_(-4), c);
    int r = -1, g = -1, b = -1;
    EXPECT_EQ(pxQCR_(c, &r, &g, &b), 0);
    EXPECT_NE(GetZEVColor_(-3), c);
}

}  // namespace
