// Helpers of the settings tests: a fresh layer, load model, record and
// creep tables per test, the application number of the current object,
// and streams made from texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "loads/tests/lastmodell_hilfen.h"
#include "prestressed/settings/brueckeneinstellungen.h"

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
