#include "prestressed/documents/querschnittsbeschreibung.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/bauteil_dateien.h"
#include "frame/orvi.h"
#include "kit/symbolliste.h"
#include "prestressed/documents/eingabetabellen.h"
#include "prestressed/documents/querschnittszeichnung.h"
#include "prestressed/results/tabellenrahmen.h"
#include "prestressed/crosssection/mitwirkende_breite.h"

namespace {

const char* const TYPTEXTE[BRUECKENQUERSCHNITT_TYPEN] = {
    " Rechteckquerschnitt", " Plattenbalkenquerschnitt", " Doppel-T-Querschnitt", " Hohlkastenquerschnitt",
    " Kreisquerschnitt"};

// The print file: the first four characters of the position's name (its
// folder kept) followed by "BrOL.tmp".
std::string Druckdateiname()
{
    const char* prefix = Get_Bauteil_Prefix();
    std::string p = prefix ? prefix : "";
    const size_t trenner = p.find_last_of("\\/:");
    const size_t anfang = trenner == std::string::npos ? 0 : trenner + 1;
    std::string name = p.substr(0, anfang) + p.substr(anfang, 4) + "BrOL.tmp";
    if (name.size() >= 260) name.clear();
    return name;
}

}  // namespace

int Show_Querschnittsbeschreibung(int code, BrueckenQuerschnitt q)
{
    const std::string name = Druckdateiname();
    std::FILE* f = name.empty() ? nullptr : std::fopen(Native_Dateiname(name.c_str()).c_str(), "w+");
    if (!f) {
        PrintMessage_("Fehler! Druckdatei %s kann nicht angelegt werden", name.c_str());
        return 0;
    }
    Write_Querschnittsbeschreibung(code, q, f);
    std::fclose(f);
    Quick_OLI_View_(Get_Bauteil_Prefix(), name.c_str());
    return 0;
}

void Write_Querschnittsbeschreibung(int code, const BrueckenQuerschnitt& q, std::FILE* f)
{
    Clear_Symbolliste();
    OLI_setFlags_(f, 0x280);
    OLI_setLayout_(f, 0x1013);
    switch (q.typ) {
    case QTYP_RECHTECK: Print_Brueckenquerschnitt_Rechteck(code, q, f, 1); break;
    case QTYP_PLATTENBALKEN: Print_Brueckenquerschnitt_Plattenbalken(code, q, f, 1); break;
    case QTYP_DOPPELT: Print_Brueckenquerschnitt_DoppelT(code, q, f, 1); break;
    case QTYP_HOHLKASTEN: Print_Brueckenquerschnitt_Hohlkasten(code, q, f, 1); break;
    case QTYP_KREIS: Print_Brueckenquerschnitt_Kreis(code, q, f, 1); break;
    default: break;
    }
    Print_Symbolliste(f);
}

void Print_Beschreibungstitel(int code, const BrueckenQuerschnitt& q, std::FILE* f, int massstab_index,
                              int zeile_code)
{
    OLI_setMarginsCM_(f, 1, 0, 0);
    std::fputs("#SHOWTABLE\n", f);
    std::fprintf(f, " 1 %d 1\n", zeile_code);
    const int typ = static_cast<unsigned char>(q.typ);
    std::fputs(typ < BRUECKENQUERSCHNITT_TYPEN ? TYPTEXTE[typ] : " unbekannter Typ", f);
    char name[QUERSCHNITTSNAME_BYTES + 1];
    std::memcpy(name, q.name, QUERSCHNITTSNAME_BYTES);
    name[QUERSCHNITTSNAME_BYTES] = '\0';
    std::fprintf(f, " : %s\n", name);
    if (zeile_code) std::fputs(code == 1 ? " DIN Fachbericht 102\n" : " DIN 4227\n", f);
    std::fprintf(f, " Geometrie Maßstab 1:%2.0lf\n", Get_Massstab_Nenner(Massstabsreihe_Art::Bruecke, massstab_index));
    std::fputs(" 0 0 -1 -1\n", f);
    std::fputs("#END_OF_TEXT\n", f);
}

void Print_Querschnittswerte_Bibliothek(int code, std::FILE* f, const Brueckenquerschnittswerte& w, double x)
{
    OLI_reserveSpaceCM_(f, 4.875);
    OLI_storeYPosition_(f, 0);
    OLI_setMarginsCM_(f, 1, x, 0);
    Write_Tabellentitel_Einzug(f, "Querschnittswerte\316r (Koordinatenursprung oben links)", x + 0.3);
    Begin_Tabelle(f, " 0 0 -1 -1 1\n25.0\n");
    if (w.ys > 0.0 || w.zs > 0.0)
        std::fprintf(f, "   y\316\\s\316r  =%13.2lf cm    z\316\\s\316r  =%13.2lf cm\n", w.ys, w.zs);
    if (w.Iz > 0.0 || w.Iy > 0.0)
        std::fprintf(f, "   I\316\\y\316r  =%13.4lf dm\316/4\316r   I\316\\z\316r  =%13.4lf dm\316/4\316r\n", w.Iy / 10000.0,
                     w.Iz / 10000.0);
    if (!(std::fabs(w.phi) < 1e-5 && w.Iyz <= 0.0)) {
        const double c = std::cos(w.phi), s = std::sin(w.phi), s2 = std::sin(2.0 * w.phi);
        const double I1 = w.Iy * c * c + w.Iz * s * s - w.Iyz * s2;
        const double I2 = w.Iy * s * s + w.Iz * c * c + w.Iyz * s2;
        std::fprintf(f, "   I\316\\%s\316r  =%13.4lf dm\316/4\316r   I\316\\%s\316r  =%13.4lf dm\316/4\316r\n", symbol::Achse1,
                     I1 / 10000.0, symbol::Achse2, I2 / 10000.0);
        const double pi = 4.0 * std::atan(1.0);
        std::fprintf(f, "   I\316\\yz\316r =%13.4lf dm\316/4\316r   %s   =%13.2lf \316/o\316r\n", w.Iyz / 10000.0, symbol::alpha,
                     w.phi * 180.0 / pi);
    }
    const double Wt = code == 1 ? w.Wt102 : w.Wt4227;
    if (w.A > 0.0 || Wt > 0.0)
        std::fprintf(f, "   W\316\\t\316r  =%13.3lf cm\316/3\316r   A   =%13.2lf cm\316/2\316r\n", Wt, 10000.0 * w.A);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setYPositionCM_(f, 1, -0.5);
    Begin_Tabelle(f, " 0 0 -1 -1\n");
    if (w.It > 0.0)
        std::fprintf(f, "   I\316\\t,cal\316r = %.2lf x %.4lf = %.4lf dm\316/4\316r\n", w.It_faktor, w.It / 10000.0,
                     w.It_faktor * w.It / 10000.0);
    std::fputs("#END_OF_TEXT\n", f);
    OLI_setMarginsCM_(f, 1, 0, 0);
}

void Print_Punktkoordinaten_Bibliothek(std::FILE* f, const char* titel, int n, const double* y, const double* z)
{
    Print_Punktkoordinaten(f, titel, n, y, z);
}

void Print_Mitwirkende_Breiten_FB102_Bibliothek(std::FILE* f, const MitwirkendeBreiteFB102& b, int n)
{
    Write_Breitenkopf_FB102(f, true);
    for (int i = 0; i < n && i < GURTTEILE_MAX; ++i)
        Write_Breitenzeile_FB102(f, i, {b.modus, b.system, b.l, b.s, b.b[i], b.w[i], b.beff[i]}, true);
    Write_Breitenende(f);
}

void Print_Mitwirkende_Breiten_DIN1075_Bibliothek(std::FILE* f, MitwirkendeBreiteDIN1075& b, int n, double t)
{
    Write_Breitenkopf_DIN1075(f, true);
    for (int i = 0; i < n && i < GURTTEILE_MAX; ++i)
        Write_Breitenzeile_DIN1075(f, i, {b.modus, b.system, b.l, b.s, b.b[i], 0.0, b.beff[i]}, t, &b.beff[i], true);
    Write_Breitenende(f);
}

void Print_Betonstahl_Kopf_Bibliothek(std::FILE* f, double x, int r)
{
    OLI_reserveSpaceCM_(f, (r + 4) * 0.375);
    OLI_setMarginsCM_(f, 1, x, 0);
    Write_Tabellentitel_Einzug(f, "Betonstahl", x + 0.4);
    Begin_Tabelle(f, " 1 1 -1 -1 2\n5.5 22.2\n");
    std::fprintf(f, " Pos.   %s / s      c     \316\\vorh\316rA\316\\s\316r    \316\\min\316rA\316\\s\316r\n",
                 symbol::Durchmesser);
    std::fputs("   -    mm/ cm     cm\316r      cm\316/2\316r      cm\316/2\316r\n", f);
}

int Print_Betonstahllage_Bibliothek(std::FILE* f, Schlaffstahllage l, int k)
{
    if (!(l.As > 0.0)) return 0;
    Write_Betonstahlzeile(f, k, l.iDs, l.s, l.c, l.As, l.As_min);
    return 1;
}
