#include "prestressed/results/tabellenrahmen.h"

#include "frame/orvi.h"

void Write_Textblock(std::FILE* stream, const char* zeile)
{
    std::fputs("#SHOWTABLE\n", stream);
    std::fputs(" 0 0 0\n", stream);
    std::fputs(" 0 0 -1 -1\n", stream);
    std::fputs(zeile, stream);
    std::fputs("#END_OF_TEXT\n", stream);
}

void Write_Tabellentitel(std::FILE* stream, const char* titel)
{
    std::fputs("#SHOWTABLE\n", stream);
    std::fputs(" 0 0 0\n", stream);
    std::fputs(" 0 0 -1 -1\n", stream);
    std::fprintf(stream, " \316b%s\316r\n", titel);
    std::fputs("#END_OF_TEXT\n", stream);
}

void Write_Tabellentitel_Einzug(std::FILE* stream, const char* titel, double x)
{
    Write_Tabellentitel(stream, titel);
    OLI_setYPositionCM_(stream, 1, -0.6);
    OLI_setMarginsCM_(stream, 1, x, 0);
}

void Begin_Tabelle(std::FILE* stream, const char* layout)
{
    std::fputs("#SHOWTABLE\n", stream);
    std::fputs(" 0 0 0\n", stream);
    std::fputs(layout, stream);
}

void Print_Punktkoordinaten(std::FILE* stream, const char* titel, int n, const double* y, const double* z)
{
    OLI_setMarginsCM_(stream, 1, 0, 0);
    Write_Tabellentitel_Einzug(stream, titel ? titel : "", 0.4);
    Begin_Tabelle(stream, " 1 1 -1 -1 2\n5.5 15.5\n");
    std::fputs(" Pkt.      y         z\n", stream);
    std::fputs("   -       cm        cm\n", stream);
    for (int i = 1; y && z && i <= n; ++i) std::fprintf(stream, " %4d%10.1lf%10.1lf\n", i, y[i - 1], z[i - 1]);
    std::fputs("#END_OF_TEXT\n", stream);
}

void Print_Eckpunktlegende(std::FILE* stream, bool kreis)
{
    OLI_setYPositionCM_(stream, 1, -0.2);
    OLI_reserveSpaceCM_(stream, 1.125);
    Write_Tabellentitel_Einzug(stream, "Bezeichnung der Eckpunkte des Querschnitts für die Spannungsberechnungen", 0.4);
    Begin_Tabelle(stream, " 0 0 -1 -1\n");
    std::fprintf(stream,
                 kreis ? " %s\316\\1\316r = oben; %s\316\\2\316r = rechts; %s\316\\3\316r = unten; %s\316\\4\316r = links\n"
                       : " %s\316\\1\316r = oben links; %s\316\\2\316r = oben rechts; %s\316\\3\316r = unten rechts; "
                         "%s\316\\4\316r = unten links\n",
                 symbol::sigma, symbol::sigma, symbol::sigma, symbol::sigma);
    std::fputs("#END_OF_TEXT\n", stream);
    OLI_setYPositionCM_(stream, 1, -0.2);
    OLI_setMarginsCM_(stream, 1, 0, 0);
}
