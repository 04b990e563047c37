// The desktop environment: current object, colours, close routine, title.
#include "platform/zev.h"

#include <cstdlib>

#include "platform/internal.h"

using namespace orvi;

namespace {

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

struct ZevColour {
    int code;
    int r, g, b;
};

// The desktop's own colours by code.
const ZevColour kZevColours[] = {
    {-1, 212, 208, 200},   // desktop / tab band
    {-2, 255, 255, 255},   // sunny edge
    {-3, 64, 64, 64},      // dark line
    {-4, 224, 220, 212},   // button
    {-8, 255, 255, 255},   // number field
    {-11, 255, 255, 255},  // sheet field background
    {-15, 128, 128, 128},  // shadow
    {-21, 236, 233, 216},  // component sheets
};

}  // namespace

const char* CurOb_Privat_Datapath_() {
    Ensure_Initialised();
    return Env("ZEV_DATAPATH");
}

int CurOb_Application_Number_() {
    Ensure_Initialised();
    const char* v = Env("ZEV_APPNUMBER");
    if (!v) return 0;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    return end && *end == '\0' ? static_cast<int>(n) : 0;
}

const char* CurOb_Programname_() {
    const char* v = Env("ZEV_PROGRAM");
    return v ? v : "";
}

const char* CurOb_Programpath_() {
    const char* v = Env("EXEC");
    return v ? v : "";
}

int GetZEVColor_(int code) {
    for (const ZevColour& c : kZevColours)
        if (c.code == code) return Nearest_RGB_Color_(c.r, c.g, c.b);
    return Nearest_RGB_Color_(192, 192, 192);
}

int ZEVSetCloseFct_(ZEV_CLOSE_FCT routine) {
    Ensure_Initialised();
    St().closeFct = routine;
    return 0;
}

ZEV_CLOSE_FCT ZEVGetCloseFct_() { return St().closeFct; }

int ZEVSetFrameTitle_(const char* title) {
    Ensure_Initialised();
    St().frameTitle = title ? title : "";
    Tr("=== TITLE " + Quote(St().frameTitle));
    return 0;
}

const char* ZEVGetFrameTitle_() { return St().frameTitle.c_str(); }

int InitZEVMessage_() { return 0; }
int GetZEVMessage_() { return 0; }
