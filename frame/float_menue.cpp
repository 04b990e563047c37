// Tool menus of number fields and the common tool sheet.
#include "frame/float_menue.h"

#include <cmath>

#include "frame/mitwirkende_breite.h"

namespace {

const FloatFeldMenuePunkt PUNKTE_SCHWINGBREITE[] = {
    {"Zahlenablage", 1, 0, "", nullptr, Get_Stored_Number_Tool},
    {"Taschenrechner", 1, 0, "", nullptr, Open_Calculator_Tool},
    {"Schwingbreite", 1, 0, "", nullptr, Show_Tool_Schwingbreite},
};
const FloatFeldMenuePunkt PUNKTE_MITWIRKENDE[] = {
    {"Zahlenablage", 1, 0, "", nullptr, Get_Stored_Number_Tool},
    {"Taschenrechner", 1, 0, "", nullptr, Open_Calculator_Tool},
    {"mitwirkende Breite", 1, 0, "", &Mitwirkende_Breite_Daten, Show_Tool_Mitwirkende_Plattenbreite},
};
const FloatFeldMenuePunkt PUNKTE_STABFLAECHEN[] = {
    {"Zahlenablage", 1, 0, "", nullptr, Get_Stored_Number_Tool},
    {"Taschenrechner", 1, 0, "", nullptr, Open_Calculator_Tool},
    {"As berechnen", 1, 0, "", nullptr, Show_Tool_As},
    {"asb berechnen", 1, 0, "", nullptr, Show_Tool_Asb},
};

}  // namespace

const FloatFeldMenue Menue_Schwingbreite = {3, {14, 0, 0, 1}, PUNKTE_SCHWINGBREITE};
const FloatFeldMenue Menue_Mitwirkende_Breite = {3, {14, 0, 0, 1}, PUNKTE_MITWIRKENDE};
const FloatFeldMenue Menue_Stabflaechen = {4, {14, 0, 0, 1}, PUNKTE_STABFLAECHEN};

int Open_Calculator_Tool(int arg) { return Calculator_(arg); }
int Get_Stored_Number_Tool(int arg) { return Get_Number_from_Storage_(arg); }

double Calc_Tool_Asb(double legs, double dsMm, double spacingCm) {
    if (spacingCm < 0.01) return 0.0;
    double ds = dsMm * 0.1;
    return legs * M_PI / 4.0 * ds * ds / spacingCm * 100.0;
}

double Calc_Tool_As(double bars, double dsMm) { return bars * M_PI / 4.0 * dsMm * dsMm * 0.01; }

double Calc_Tool_Zeta(double ratio) { return std::fmin(0.35 + 0.026 * std::fabs(ratio), 1.0); }

// --- Common form ----------------------------------------------------------

void Open_Tool_Sheet(WerkzeugPosition* pos, const char* title, int width, int height,
                     int capacity, const char* acceptComment, int* x0, int* y0) {
    if (!pos->bekannt) {
        pos->mx = _NPIXEL_X / 2;
        pos->my = _NPIXEL_Y / 2;
        pos->bekannt = true;
    }
    int x1 = pos->mx - width / 2, y1 = pos->my - height / 2;
    int x2 = x1 + width, y2 = y1 + height;
    Check_Prop_Sheet_Frames_(&x1, &y1, &x2, &y2);
    pos->mx = (x1 + x2) / 2;
    pos->my = (y1 + y2) / 2;
    Define_Prop_Sheet_(x1, y1, x2, y2, 1, 1, title, capacity, 1);
    int cancel = Add_Single_Button_to_PS_(10, height - 40, 1, WERKZEUG_ABBRUCH, nullptr,
                                          &_SYMBOLIC_BREAK_RASTER);
    int ok = Add_Single_Button_to_PS_(width - 60, height - 40, 1, WERKZEUG_UEBERNAHME, nullptr,
                                      &_SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS_(ok, acceptComment);
    Move_Mouse_Cursor_to_Button_of_PS_(cancel);
    if (x0) *x0 = x1;
    if (y0) *y0 = y1;
}

int Run_Tool_Sheet(void (*recompute)(int code)) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode_();
    ReSet_Prop_Sheet_Float_Menue_();
    Activate_Prop_Sheet_();
    for (;;) {
        int code = Edit_Prop_Sheet_();
        if (code == WERKZEUG_ABBRUCH) return 0;
        if (code == WERKZEUG_UEBERNAHME) return 1;
        if (recompute) recompute(code);
    }
}

void Close_Tool_Sheet(WerkzeugPosition* pos, int accepted, double value,
                      const FloatFeldMenue* menu) {
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement_(&dx, &dy);
    pos->mx += dx;
    pos->my += dy;
    if (accepted) {
        _FLOAT_EXTERN_VALUE = value;
        _GET_FLOAT_EXTERN_MODE = 1;
    } else {
        _GET_FLOAT_EXTERN_MODE = 0;
    }
    Set_Prop_Sheet_Float_Menue_(menu);
    Undefine_Prop_Sheet_();
}

// --- The bar-area tools ---------------------------------------------------

namespace {

struct {
    WerkzeugPosition pos;
    double legs = 2, ds = 6.0, spacing = 20.0;
    double eLegs, eDs, eSpacing, result;
    int field;
} Asb;

struct {
    WerkzeugPosition pos;
    double bars = 2, ds = 10.0;
    double eBars, eDs, result;
    int field;
} As;

struct {
    WerkzeugPosition pos;
    int reduktion = 1, basis = 0;
    double ratio = 25.0, zeta = 1.0;
    int eReduktion, eBasis;
    double eRatio, eZeta, result;
    int fRatio, fZeta, field;
} Sw;

const double SW_BASIS[2] = {195.0, 58.0};

void Asb_Recompute(int) {
    Asb.result = Calc_Tool_Asb(Asb.eLegs, Asb.eDs, Asb.eSpacing);
    Change_Activity_PS_(Asb.field, -2);
}

void As_Recompute(int) {
    As.result = Calc_Tool_As(As.eBars, As.eDs);
    Change_Activity_PS_(As.field, -2);
}

void Sw_Recompute(int) {
    if (Sw.eBasis == 1) Sw.eRatio = 25.0;
    if (Sw.eReduktion) Sw.eZeta = Calc_Tool_Zeta(Sw.eRatio);
    Sw.result = Sw.eZeta * SW_BASIS[Sw.eBasis == 1 ? 1 : 0];
    Change_Activity_PS_(Sw.fRatio, Sw.eReduktion && Sw.eBasis != 1 ? 1 : -2);
    Change_Activity_PS_(Sw.fZeta, Sw.eReduktion ? -2 : 1);
    Change_Activity_PS_(Sw.field, -2);
}

}  // namespace

int Show_Tool_Asb(int) {
    Asb.eLegs = Asb.legs;
    Asb.eDs = Asb.ds;
    Asb.eSpacing = Asb.spacing;
    Open_Tool_Sheet(&Asb.pos, "TOOL: ASB ERMITTELN", 386, 137, 8, "asb übernehmen", nullptr,
                    nullptr);
    Draw_Funny_Text_to_PS_(10, 20, "Schnittigkeit n", 0x1000, 0);
    Add_Float_to_PS_(150, 10, 3, "%3.0f", 1, 1, &Asb.eLegs);
    Draw_Funny_Text_to_PS_(10, 45, "\214 Bügel [mm]", 0x1000, 0);
    Add_Float_to_PS_(150, 35, 4, "%4.1f", 1, 2, &Asb.eDs);
    Draw_Funny_Text_to_PS_(10, 70, "Abstand sb [cm]", 0x1000, 0);
    Add_Float_to_PS_(150, 60, 5, "%5.1f", 1, 3, &Asb.eSpacing);
    Draw_Funny_Text_to_PS_(230, 45, "asb [cm²/m]", 0x1000, 0);
    Asb.field = Add_Float_to_PS_(300, 35, 6, "%6.2f", -2, 0, &Asb.result);
    Asb_Recompute(0);
    int ok = Run_Tool_Sheet(Asb_Recompute);
    if (ok) {
        Asb.legs = std::trunc(Asb.eLegs);
        Asb.ds = Asb.eDs;
        Asb.spacing = Asb.eSpacing;
    }
    Close_Tool_Sheet(&Asb.pos, ok, Asb.result, &Menue_Stabflaechen);
    return 0;
}

int Show_Tool_As(int) {
    As.eBars = As.bars;
    As.eDs = As.ds;
    Open_Tool_Sheet(&As.pos, "TOOL: AS ERMITTELN", 278, 131, 7, "As übernehmen", nullptr, nullptr);
    Draw_Funny_Text_to_PS_(10, 20, "Anzahl n", 0x1000, 0);
    Add_Float_to_PS_(120, 10, 3, "%3.0f", 1, 1, &As.eBars);
    Draw_Funny_Text_to_PS_(10, 45, "\214 [mm]", 0x1000, 0);
    Add_Float_to_PS_(120, 35, 4, "%4.1f", 1, 2, &As.eDs);
    Draw_Funny_Text_to_PS_(10, 70, "As [cm²]", 0x1000, 0);
    As.field = Add_Float_to_PS_(120, 60, 6, "%6.2f", -2, 0, &As.result);
    As_Recompute(0);
    int ok = Run_Tool_Sheet(As_Recompute);
    if (ok) {
        As.bars = std::trunc(As.eBars);
        As.ds = As.eDs;
    }
    Close_Tool_Sheet(&As.pos, ok, As.result, &Menue_Stabflaechen);
    return 0;
}

int Show_Tool_Schwingbreite(int) {
    Sw.eReduktion = Sw.reduktion;
    Sw.eBasis = Sw.basis;
    Sw.eRatio = Sw.ratio;
    Sw.eZeta = Sw.zeta;
    Open_Tool_Sheet(&Sw.pos, "TOOL: SCHWINGBREITE DER BEWEHRUNG", 321, 214, 10,
                    "\243\314Rsk übernehmen", nullptr, nullptr);
    Draw_Funny_Text_to_PS_(10, 20, "\243\314     aus Tabelle 16, DIN 1045-1", 0x1000, 0);
    int list = Add_Stringlist_to_PS_(10, 30, 1, 1, 40, 2, 2, &Sw.eBasis);
    Fill_Stringlist_of_PS_(list, 0, "195  Gerade und gebogene Stäbe");
    Fill_Stringlist_of_PS_(list, 0, " 58  Geschweißte Stäbe, Betonstahlmatten");
    Add_Logical_Button_to_PS_(10, 80, 1, 2, &Sw.eReduktion, "Abminderung für gebogene Stäbe",
                              nullptr);
    Draw_Funny_Text_to_PS_(10, 110, "Biegerollen- / Stabdurchmesser", 0x1000, 0);
    Sw.fRatio = Add_Float_to_PS_(250, 100, 5, "%5.1f", 1, 3, &Sw.eRatio);
    Draw_Funny_Text_to_PS_(10, 135, "0.35  +  0.026", 0x1000, 0);
    Sw.fZeta = Add_Float_to_PS_(250, 125, 5, "%5.3f", 1, 4, &Sw.eZeta);
    Sw.field = Add_Float_to_PS_(250, 150, 3, "%3.0f", -2, 0, &Sw.result);
    Sw_Recompute(0);
    int ok = Run_Tool_Sheet(Sw_Recompute);
    if (ok) {
        Sw.reduktion = Sw.eReduktion;
        Sw.basis = Sw.eBasis;
        Sw.ratio = Sw.eRatio;
        Sw.zeta = Sw.eZeta;
    }
    Close_Tool_Sheet(&Sw.pos, ok, Sw.result, &Menue_Schwingbreite);
    return 0;
}

// --- Creep and shrinkage -----------------------------------------------------

WerkzeugKriechenSchwindenFct Werkzeug_Kriechen_Schwinden = nullptr;
KriechenSchwindenDaten Werkzeug_Kriechen_Daten = {};

namespace {

const FloatFeldMenuePunkt PUNKTE_KRIECHEN[] = {
    {"Zahlenablage", 1, 0, "", nullptr, Get_Stored_Number_Tool},
    {"Taschenrechner", 1, 0, "", nullptr, Open_Calculator_Tool},
    {"Endkriechzahl", 1, 0, "", &Werkzeug_Kriechen_Daten, Show_Tool_Endkriechzahl},
    {"Endschwindmaß", 1, 0, "", &Werkzeug_Kriechen_Daten, Show_Tool_Endschwindmass},
};

}  // namespace

const FloatFeldMenue Menue_Kriechen_Schwinden = {4, {14, 0, 0, 1}, PUNKTE_KRIECHEN};

namespace {

int Kriechwerkzeug(int modus) {
    KriechenSchwindenDaten& k = Werkzeug_Kriechen_Daten;
    int ok = 0;
    if (Werkzeug_Kriechen_Schwinden)
        ok = Werkzeug_Kriechen_Schwinden(modus, &k.phi_eff, &k.eps_cs, &k.phi_berechnen,
                                         &k.eps_cs_berechnen, &k.zementklasse, &k.RH, &k.A, &k.u,
                                         &k.h0, &k.t0, &k.faktor, k.fck + 8.0, k.fck);
    if (ok) {
        _FLOAT_EXTERN_VALUE = modus == 1 ? k.phi_eff : k.eps_cs;
        _GET_FLOAT_EXTERN_MODE = 1;
    } else {
        _GET_FLOAT_EXTERN_MODE = 0;
    }
    Set_Prop_Sheet_Float_Menue_(&Menue_Kriechen_Schwinden);
    return 0;
}

}  // namespace

int Show_Tool_Endkriechzahl(int) { return Kriechwerkzeug(1); }
int Show_Tool_Endschwindmass(int) { return Kriechwerkzeug(2); }
