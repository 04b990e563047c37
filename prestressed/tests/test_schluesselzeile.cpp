// The section heads of the prestressed input file, found from the start:
// lines of any length, empty ones, the last one without its line end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "prestressed/model/schluesselzeile.h"

namespace {

std::string Rest(FILE* f)
{
    std::string r;
    for (int c; (c = std::fgetc(f)) != EOF;) r += static_cast<char>(c);
    return r;
}

TEST(Schluesselzeile, SectionHeadsFoundWhereverTheLineIs)
{
    const std::string lang(20000, 'x');
    struct Fall {
        std::string text;
        int gefunden;
        int zahl;
        std::string rest;
    };
    const Fall faelle[] = {
        {"OPTIONEN 2\n1 0\n", 1, 2, "1 0\n"},
        {"\n\nOPTIONEN 3", 1, 3, ""},                        // last line, no line end
        {lang + "\nOPTIONEN 4 \r\nA", 1, 4, "A"},          // behind a long line; trailing blanks
        {"OPTIONEN" + lang + " 5\nOPTIONEN 6\nB\n", 1, 6, "B\n"},  // a longer word is no head
        {"OPTIONEN 7 8\nOPTIONEN\n", 0, -1, ""},
        {std::string("OPT\0IONEN 9\nOPTIONEN 10\n", 24), 1, 10, ""},
        {"", 0, -1, ""},
        {"\n", 0, -1, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text.substr(0, 40));
        FILE* f = std::tmpfile();
        std::fwrite(fall.text.data(), 1, fall.text.size(), f);
        std::fseek(f, 3, SEEK_SET);  // found from the start, wherever the stream stands
        int zahl = -1;
        EXPECT_EQ(Find_Abschnittskopf(f, "OPTIONEN", &zahl), fall.gefunden);
        EXPECT_EQ(zahl, fall.zahl);
        if (fall.gefunden) {
            EXPECT_EQ(Rest(f), fall.rest);
        }
        std::fclose(f);
    }
}

}  // namespace
