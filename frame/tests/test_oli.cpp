#include "frame/oli.h"

#include "frame/orvi.h"
#include "frame/prozessdateien.h"
#include "positionsordner.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class Ausgabedokument : public Positionsordner {
protected:
    void SetUp() override
    {
        Positionsordner::SetUp();
        Build_Prozessdateien((dir + "/B1").c_str(), 7, 12);
        std::filesystem::create_directories(dir + "/exec/9G-DREVO");
        std::filesystem::create_directories(dir + "/exec/9G-ZRV56");
        Write("exec/9G-DREVO/VERSION", "2.3.01\nService Pack <07\n");
        Write("exec/9G-ZRV56/VERSION", "5.6.00\r\n");
        exec = std::make_unique<Umgebung>("EXEC", (dir + "/exec").c_str());
    }
    void TearDown() override
    {
        exec.reset();
        Positionsordner::TearDown();
    }
    std::unique_ptr<Umgebung> exec;
};

// ---------------------------------------------------- document heading

struct Kopffall {
    const char* golden;
    bool page;  // Open_Output_Page instead of Open_Output_Document
    const char* number;
    const char* title;
    int noNewPage;
};

TEST_F(Ausgabedokument, HeadingsByteForByte)
{
    const Kopffall cases[] = {
        {"kopf_nummer_titel.oli", false, "12", "Träger", 0},
        {"kopf_nur_titel.oli", false, "", "Träger", 0},
        {"kopf_nur_titel.oli", false, nullptr, "Träger", 0},
        {"kopf_leer.oli", false, "", "", 1},
        {"kopf_nur_nummer.oli", false, "12", "", 0},
        {"seite_nummer_titel.oli", true, "12", "Träger", 0},
        {"seite_leer.oli", true, "", "", 1},
    };
    for (const auto& c : cases) {
        FILE* out = c.page ? Open_Output_Page(c.number, c.title, c.noNewPage)
                           : Open_Output_Document(c.number, c.title, c.noNewPage);
        ASSERT_NE(out, nullptr) << c.golden;
        std::fclose(out);
        EXPECT_TRUE(golden::Vergleiche_Datei(Read("B1_07.OLI"), Golden_Pfad(c.golden)));
    }
}

TEST_F(Ausgabedokument, UnopenableDocumentGivesNone)
{
    Set_Bauteil_Prefix((dir + "/missing/B1").c_str());
    EXPECT_EQ(Open_Output_Document("1", "x", 0), nullptr);
    EXPECT_EQ(Open_Output_Page("1", "x", 0), nullptr);
}

TEST_F(Ausgabedokument, PlotFileHasNoComponentPrefixFolder)
{
    Set_Bauteil_Prefix("elsewhere/");
    FILE* plot = Open_Plot_File();
    ASSERT_NE(plot, nullptr);
    std::fputs("orvi-Zeichnix (1.0)A\n", plot);
    std::fclose(plot);
    EXPECT_EQ(Read("B10012.SPF"), "orvi-Zeichnix (1.0)A\n");
}

// ---------------------------------------------------------- title block

void Links(FILE* f, void*) { std::fputs(" links\n", f); }
void Rechts(FILE* f, void*) { std::fputs(" rechts\n", f); }
void Zeile(FILE* f, void* user, ReportTitleBlock* block)
{
    EXPECT_EQ(user, block->userData);
    std::fputs(" Zeile\n", f);
}

ReportTitleBlock Voller_Block()
{
    ReportTitleBlock b{};
    b.line1 = "Stahlbetonbalken";
    b.line2 = "Pos. 12 Träger";
    b.tableTitle = "Schnittgrößen";
    b.pictogramNo = 7;
    b.pictureWidth = 3.0;
    b.pictureHeight = 2.5;
    b.secondColumnMargin = 9.5;
    b.reinforcementText1 = "BSt 500 S (A)";
    b.reinforcementText2 = "BSt 500 S (B)";
    b.concreteText = "C30/37";
    b.extraLine = "Expositionsklasse XC1";
    b.columnY = 0.8;
    b.userData = &b;
    b.firstColumnFn = Links;
    b.secondColumnFn = Rechts;
    b.tableFn = Zeile;
    b.withTable = 1;
    return b;
}

ReportTitleBlock Leerer_Block()
{
    ReportTitleBlock b{};
    b.line1 = "Nur Zeile 1";
    b.line2 = "Zweite";
    b.pictogramNo = -1;
    return b;
}

ReportTitleBlock Block_Mit_Tabelle()
{
    ReportTitleBlock b{};
    b.line1 = "A";
    b.line2 = "B";
    b.pictogramNo = -1;
    b.concreteText = "C20/25";
    b.extraLine = "";  // set, though empty: it counts
    b.withTable = 1;
    return b;
}

struct Titelfall {
    const char* golden;
    ReportTitleBlock (*block)();
    const char* appNumber;
    bool withVersion;
    int result;
};

TEST_F(Ausgabedokument, TitleBlocksByteForByte)
{
    const Titelfall cases[] = {
        {"titel_voll.oli", Voller_Block, "0", true, 1},
        {"titel_leer.oli", Leerer_Block, "0", false, 0},
        {"titel_zrv56_tabelle.oli", Block_Mit_Tabelle, "56", true, 1},
    };
    for (const auto& c : cases) {
        Umgebung app("ZEV_APPNUMBER", c.appNumber);
        Umgebung no_exec("EXEC", c.withVersion ? (dir + "/exec").c_str() : nullptr);
        ReportTitleBlock block = c.block();
        std::string path = dir + "/titel.oli";
        FILE* out = std::fopen(path.c_str(), "w");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(Write_Report_Title_Block(out, &block), c.result) << c.golden;
        std::fclose(out);
        EXPECT_TRUE(golden::Vergleiche_Datei(Read("titel.oli"), Golden_Pfad(c.golden)));
    }
}

}  // namespace
