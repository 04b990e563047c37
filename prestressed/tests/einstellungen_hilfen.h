// Helpers of the settings tests: a fresh layer, load model, record and
// creep tables per test, the application number of the current object,
// and streams made from texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/view_area.h"
#include "loads/tests/lastmodell_hilfen.h"
#include "prestressed/settings/brueckeneinstellungen.h"
#include "prestressed/settings/globale_einstellungen.h"

namespace einstellungen_test {

// The packed bytes of a record: records compare through them (the aligned
// form has padding).
inline std::string Bytes(const BeiwerteTabelle& b)
{
    unsigned char p[BEIWERTE_TABELLE_BYTES];
    Pack_BeiwerteTabelle(b, p);
    return std::string(reinterpret_cast<const char*>(p), sizeof p);
}

inline std::string Datei(const char* name)
{
    return lastmodell_test::Slurp(std::string(PRESTRESSED_FIXTURES) + "/" + name);
}

// A read-only stream of the text; the caller closes it.
inline FILE* Strom(const std::string& text)
{
    FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

inline std::string Rest(FILE* f)
{
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    return s;
}

// "GLOBALE EINSTELLUNGEN": its body at the screen centre of 1024 x 768.
inline int Hoehe_Globale(int anwendung)
{
    int h = anwendung == 53 ? 520 : 450;
    return anwendung == 114 || anwendung == 115 ? h - 95 : h;
}
// The script line that clicks the radio button or picture button with that
// caption of the sheet's list: the list is drawn into a scratch area of the
// sheet's body to find where its items lie.
inline std::string Klick_Globale(const char* text, int anwendung)
{
    const int x1 = 512 - 255 / 2, y1 = 384 - Hoehe_Globale(anwendung) / 2;
    const int ax = x1 + 8, ay = y1 + 30;
    Define_Prop_Sheet_(x1, y1, x1 + 255, y1 + Hoehe_Globale(anwendung), 1, 1, "Lage", 50, 1);
    const int area = Add_Scrollable_View_Area(ax, ay, x1 + 255 - 8, y1 + Hoehe_Globale(anwendung) - 45, 0, 0);
    int wahl = 1;
    Draw_Globale_Einstellungen_Liste(area, 255, Hoehe_Globale(anwendung), anwendung == 53 ? &wahl : nullptr);
    std::string klick;
    for (const ViewAreaItem* it = View_Areas[area].firstItem; it; it = it->next)
        if (it->text && std::string(it->text) == text) {
            const int x = it->kind == VAI_RADIO_BUTTON ? ax + it->x - 10 : ax + it->x + 5;
            const int y = ay + it->y - 4;
            klick = "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
                    std::to_string(y) + "\n";
            break;
        }
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet_();
    EXPECT_FALSE(klick.empty()) << text;
    return klick;
}

class Einstellungen : public lastmodell_test::Modell {
protected:
    void SetUp() override
    {
        Modell::SetUp();
        Anwendung(0);
        Reset_Globale_Brueckeneinstellungen();
        Free_Kriechlasttabellen();
        (void)Apply_Globale_Brueckeneinstellungen();
    }
    void TearDown() override
    {
        Free_Kriechlasttabellen();
        Reset_Globale_Brueckeneinstellungen();
        (void)Apply_Globale_Brueckeneinstellungen();
        ::unsetenv("ZEV_APPNUMBER");
        Modell::TearDown();
    }
    static void Anwendung(int n) { ::setenv("ZEV_APPNUMBER", std::to_string(n).c_str(), 1); }

    // Reads the text as the input file's last section; the reader's result.
    static int Lies(const std::string& text)
    {
        FILE* f = Strom(text);
        const int r = Read_Globale_Brueckeneinstellungen(f);
        std::fclose(f);
        return r;
    }
    // The section as the writer writes it now.
    static std::string Geschrieben()
    {
        FILE* f = std::tmpfile();
        EXPECT_EQ(Write_Globale_Brueckeneinstellungen(f), 0);
        std::rewind(f);
        std::string s = Rest(f);
        std::fclose(f);
        return s;
    }
    static BeiwerteTabelle& B() { return BRIDGE_GLOBAL_BRIDGE_OPTIONS; }
    static const BeiwerteTabelle& S() { return Standardbild_Brueckeneinstellungen; }
};

}  // namespace einstellungen_test
