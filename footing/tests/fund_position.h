// A position folder of the footing program for the tests: a fresh folder
// as the current directory, the component prefix "B1" and process number 1
// (project file "B1_01.INP"), the GUI layer reset with a script.
#pragma once

#include "slabtools/meldungslisten.h"
#include "slabtools/oli_tablle.h"
#include "footing/model/projektdaten.h"
#include "footing/model/temp_sicherung.h"
#include "frame/bauteil_dateien.h"
#include "frame/meldungen.h"
#include "frame/orvi.h"
#include "frame/prozessdateien.h"
#include "kit/symbolliste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A click on a switch or radio of a view area whose top-left corner stands
// at (x0, y0) on the screen: the item at content (x, y) (its box) is hit at
// (x0 + x - 10, y0 + y - 4); the button stays down, as a real press leaves it.
inline std::string Klick_Ansicht(int x0, int y0, int x, int y)
{
    const std::string p = std::to_string(x0 + x - 10) + " " + std::to_string(y0 + y - 4);
    return "drag " + p + " " + p + "\n";
}

class FundPosition : public ::testing::Test {
public:
    void SetUp() override
    {
        char muster[] = "/tmp/fund_position_XXXXXX";
        ASSERT_NE(::mkdtemp(muster), nullptr);
        ordner = muster;
        alt = std::filesystem::current_path();
        std::filesystem::current_path(ordner);
        Set_Bauteil_Prefix("B1");
        Build_Prozessdateien("B1", 1, 1);
        std::snprintf(prozessdateien.tempPath, sizeof prozessdateien.tempPath, "%s", ordner.c_str());
        Orvi_Test_Reset_();
        Orvi_Test_Set_Script_("");
        Projektdatei_Lesen_Ein = Projektdatei_Schreiben_Ein = 1;
        Init_Projektdaten();
    }
    void TearDown() override
    {
        std::filesystem::current_path(alt);
        std::filesystem::remove_all(ordner);
    }

    static std::string Lies(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Schreibe(const std::string& name, const std::string& text)
    {
        std::ofstream(name, std::ios::binary) << text;
    }
    // The project data as the writer puts them into a file.
    static std::string Projekttext()
    {
        FILE* f = std::tmpfile();
        EXPECT_EQ(Write_Projektdatei(f), 0);
        return Lies_Und_Schliesse(f);
    }
    // What was written into the temporary stream; closes it.
    static std::string Lies_Und_Schliesse(FILE* f)
    {
        std::fflush(f);
        std::rewind(f);
        std::string s;
        int c;
        while ((c = std::fgetc(f)) != EOF) s.push_back(static_cast<char>(c));
        std::fclose(f);
        return s;
    }
    static std::string Transcript() { return Orvi_Test_Transcript_(); }
    // Empty symbol, literature and message lists and fresh heading numbers,
    // as at the start of a document.
    static void Neues_Dokument()
    {
        Clear_Symbolliste();
        Clear_Literaturliste();
        for (int i = 0; i < MELDUNGSLISTEN_ANZAHL; ++i) Clear_Meldungsliste(i);
        Init_Ueberschriften(3, 1, 0);
    }

    std::string ordner;
    std::filesystem::path alt;
};

// The same with the messages of the run collected (not shown), so that
// their texts can be read back.
class FundPositionMeldungen : public FundPosition {
public:
    void SetUp() override
    {
        FundPosition::SetUp();
        vorher_ = Get_Meldungsstapel()->mode;
        Set_Meldungsausgabe(MELDUNG_SAMMELN);
        Open_Meldungsebene();
    }
    void TearDown() override
    {
        Set_Meldungsausgabe(vorher_);
        FundPosition::TearDown();
    }
    static std::string Meldungen()
    {
        const Meldungsstapel* m = Get_Meldungsstapel();
        const Meldungsebene& e = m->levels[m->currentLevel];
        std::string s;
        for (int i = 0; i < e.count; ++i) s += e.lines + static_cast<size_t>(i) * MELDUNG_ZEILE;
        return s;
    }

private:
    int vorher_ = 0;
};
