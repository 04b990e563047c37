#include "components/polygon/polygon_text_datei.h"

#include <cstring>

#include "frame/bauteil_dateien.h"
#include "components/polygon/polygon_text.h"
#include "frame/orvi.h"
#include "frame/programmstart.h"
#include "materials/blattmitte.h"

namespace {

constexpr int CODE_NAME = 14;
constexpr int CODE_ABBRUCH = 15;
constexpr int CODE_OK = 16;
constexpr int CODE_SUCHEN = 17;

constexpr int CODE_VORLAGE_ABBRUCH = 2;
constexpr int CODE_VORLAGE_SCHREIBEN = 9;
constexpr int VORLAGE_MAX_SEGMENTE = 50;

constexpr int NORMAL = 0x1000;
constexpr int KLEIN = 0x1002;

char Letzter_Name[TEXTDATEI_NAMENSLAENGE] = "";
Blattmitte Mitte_Datei, Mitte_Vorlage;

// The text of a field without the blanks it is padded with.
void Ohne_Fuellung(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
}

// "x" with a subscript and the unit behind a number field.
void Beschriftung(int x, int y, const char* zeichen, const char* index) {
  Draw_Funny_Text_to_PS_(x - 24, y + 3, zeichen, NORMAL, 2);
  Draw_Funny_Text_to_PS_(x - 16, y + 8, index, KLEIN, 2);
  Draw_Funny_Text_to_PS_(x + 50, y + 3, "cm", NORMAL, 2);
}

}  // namespace

int Select_Dateiname(char* name, int modus) {
  static bool vorbereitet = false;
  static char ordner[TEXTDATEI_NAMENSLAENGE] = "C:\\";
  if (!vorbereitet) {
    InitZEVGetFileNameEx_("Dateiname", ordner, "alle Dateien (*.*)", TEXTDATEI_NAMENSLAENGE);
    vorbereitet = true;
  }
  char gewaehlt[TEXTDATEI_NAMENSLAENGE + 4] = "";
  if (ZEVGetFileNameEx_(modus == TEXTDATEI_SCHREIBEN ? 8196 : 4105, gewaehlt) != 0) return 0;
  gewaehlt[TEXTDATEI_NAMENSLAENGE - 1] = '\0';
  std::memcpy(name, gewaehlt, TEXTDATEI_NAMENSLAENGE);
  // Drive and folder of the choice: the start of the next dialog.
  const char* ende = std::strrchr(gewaehlt, '\\');
  if (const char* s = std::strrchr(gewaehlt, '/'); s && (!ende || s > ende)) ende = s;
  if (ende) {
    const size_t n = static_cast<size_t>(ende - gewaehlt) + 1;
    std::memcpy(ordner, gewaehlt, n);
    ordner[n] = '\0';
    InitZEVGetFileNameEx_("Dateiname", ordner, "alle Dateien (*.*)", TEXTDATEI_NAMENSLAENGE);
  }
  return 1;
}

FILE* Open_Textdatei(int modus) {
  int x1, y1, x2, y2;
  Blatt_Rahmen(&Mitte_Datei, 430, 123, &x1, &y1, &x2, &y2);
  const int puffer = pxBuff_(1);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, nullptr, 5, 1);
  Draw_Funny_Text_to_PS_(x1 + 11, y1 + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", NORMAL, 2);
  char feld[TEXTDATEI_NAMENSLAENGE];
  std::snprintf(feld, sizeof feld, "%-259s", Letzter_Name);
  const int el_name = Add_Text_to_PS_(x1 + 12, y1 + 59, 45, 1, CODE_NAME, feld);
  Set_Text_Button_to_ScrollMode_(el_name, TEXTDATEI_NAMENSLAENGE - 1);
  const int el_suchen = Add_Single_Button_to_PS_(x1 + 394, y1 + 59, 1, CODE_SUCHEN, nullptr, nullptr, 1);
  Init_Single_Button(el_suchen, 0, nullptr);
  pxDrawTransparentDIB_("expl_but.bmp", x1 + 397, y1 + 61, x1 + 414, y1 + 78, 0, -1, 255, 0, 0);
  const int el_abbruch = Add_Single_Button_to_PS_(x1 + 12, y1 + 95, 1, CODE_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  Add_Help_to_PS_(x1 + 203, y1 + 95, -1, 0, nullptr, nullptr);
  Add_Single_Button_to_PS_(x1 + 394, y1 + 95, 1, CODE_OK, nullptr, &_SYMBOLIC_OK_RASTER);
  Move_Mouse_Cursor_to_Button_of_PS_(el_abbruch);
  Activate_Prop_Sheet_();
  FILE* f = nullptr;
  bool fehlgeschlagen = false;
  for (;;) {
    const int code = Edit_Prop_Sheet_();
    if (code == CODE_SUCHEN) {
      char name[TEXTDATEI_NAMENSLAENGE];
      if (Select_Dateiname(name, modus)) std::snprintf(feld, sizeof feld, "%-259s", name);
      Change_Activity_PS_(el_name, 1);
      continue;
    }
    if (code == CODE_ABBRUCH) break;
    if (code != CODE_OK) continue;
    Ohne_Fuellung(feld);
    std::snprintf(Letzter_Name, sizeof Letzter_Name, "%s", feld);
    f = modus == TEXTDATEI_SCHREIBEN ? std::fopen(Letzter_Name, "w") : Open_Lesedatei(Letzter_Name, "r");
    fehlgeschlagen = !f;
    break;
  }
  Blatt_Schliessen(&Mitte_Datei);
  pxBuff_(puffer);
  if (fehlgeschlagen) PrintMessage_("Die Datei: %s kann nicht geöffnet werden.", Letzter_Name);
  return f;
}

int Read_Steuerwortgruppe_aus_Datei(double* werte, int* anzahl, int k, int n, char buchstabe) {
  FILE* f = Open_Textdatei(TEXTDATEI_LESEN);
  if (!f) return 1;
  std::rewind(f);
  const long kapazitaet = static_cast<long>(k) * n;
  const int r = Read_Steuerwortgruppe(f, werte, k, kapazitaet > 1 << 20 ? 1 << 20 : static_cast<int>(kapazitaet),
                                      buchstabe, anzahl);
  std::fclose(f);
  return r;
}

int Read_Ascii_Datei() {
  PrintMessage_("%s", "Lesen z.Zt. nicht möglich");
  return 0;
}

int Write_Kreisring_Vorlage(double r_a, double r_i, double d_a, double d_i, int linienzuege, int segmente) {
  FILE* f = Open_Textdatei(TEXTDATEI_SCHREIBEN);
  if (!f) return 0;
  const int r = Write_Kreisring_Vorlage_Datei(f, r_a, r_i, d_a, d_i, linienzuege, segmente);
  return std::fclose(f) == 0 ? r : 0;
}

int Edit_Kreisring_Vorlage() {
  static double r_a = 60.0, r_i = 0.0, d_i = 0.0, d_a = 8.0, segmente = 32;
  double w_r_a = r_a, w_r_i = r_i, w_d_i = d_i, w_d_a = d_a, w_segmente = segmente;
  int x1, y1, x2, y2;
  Blatt_Rahmen(&Mitte_Vorlage, 364, 221, &x1, &y1, &x2, &y2);
  const int puffer = pxBuff_(1);
  Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, "KREIS(RING)-QUERSCHNITT", 9, 1);
  pxDrawPartialTransparentDIB_("ZRVQ115I.bmp", -12, -5, 120, 96, x1 + 114, y1 + 44, x1 + 246, y1 + 145, 0, -1, 192,
                               192, 192);
  Beschriftung(x1 + 31, y1 + 61, "r", "a");
  Add_Float_to_PS_(x1 + 31, y1 + 61, 5, "%5.1f", 1, 0, &w_r_a);
  Beschriftung(x1 + 31, y1 + 109, "r", "i");
  Add_Float_to_PS_(x1 + 31, y1 + 109, 5, "%5.1f", 1, 0, &w_r_i);
  Beschriftung(x1 + 277, y1 + 61, "d", "i");
  Add_Float_to_PS_(x1 + 277, y1 + 61, 5, "%5.1f", 1, 0, &w_d_i);
  Beschriftung(x1 + 277, y1 + 109, "d", "a");
  Add_Float_to_PS_(x1 + 277, y1 + 109, 5, "%5.1f", 1, 0, &w_d_a);
  const int el_segmente = Add_Float_to_PS_(x1 + 112, y1 + 157, 2, "%2.0f", 1, 0, &w_segmente);
  Add_SingleStep_to_Float_(el_segmente, 0.0, 1.0, 99.0);
  Draw_Funny_Text_to_PS_(x1 + 165, y1 + 170, "Kreissegmente", NORMAL, 2);
  const int el_abbruch =
      Add_Single_Button_to_PS_(x1 + 30, y1 + 193, 1, CODE_VORLAGE_ABBRUCH, nullptr, &_SYMBOLIC_BREAK_RASTER);
  const int el_schreiben = Add_Single_Button_to_PS_(x1 + 298, y1 + 192, 1, CODE_VORLAGE_SCHREIBEN, nullptr, nullptr);
  Init_Single_Button(el_schreiben, 1, "Schreiben nach Ascii-D");
  Move_Mouse_Cursor_to_Button_of_PS_(el_abbruch);
  Set_Prop_Sheet_Edit_Float_Auto_Mode_();
  Activate_Prop_Sheet_();
  int code;
  do {
    code = Edit_Prop_Sheet_();
  } while (code != CODE_VORLAGE_ABBRUCH && code != CODE_VORLAGE_SCHREIBEN);
  Blatt_Schliessen(&Mitte_Vorlage);
  pxBuff_(puffer);
  if (code == CODE_VORLAGE_ABBRUCH) return 0;
  int n = static_cast<int>(w_segmente + 0.1);
  if (n > VORLAGE_MAX_SEGMENTE) n = VORLAGE_MAX_SEGMENTE;
  const int r = Write_Kreisring_Vorlage(w_r_a, w_r_i, w_d_a, w_d_i, 0, n);
  if (r) {
    r_a = w_r_a, r_i = w_r_i, d_i = w_d_i, d_a = w_d_a, segmente = n;
    PrintMessage_("%s", "Die Datei wurde erfolgreich geschrieben.");
  }
  return r;
}
