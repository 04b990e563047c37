#include "frame/prozessdateien.h"

#include <cstdio>
#include <cstdarg>

Prozessdateien prozessdateien;

namespace {

// snprintf into a fixed field; what does not fit is cut.
template <size_t N>
void Put(char (&field)[N], const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(field, N, format, args);
    va_end(args);
}

} // namespace

void Build_Prozessdateien(const char* componentId, int nn, int plotNumber)
{
    Prozessdateien& p = prozessdateien;
    Put(p.componentId, "%s", componentId ? componentId : "");
    Put(p.inpName, "_%02d.INP", nn);
    Put(p.oliName, "_%02d.OLI", nn);
    Put(p.errName, "_%02d.ERR", nn);
    Put(p.ergName, "_%02d.ERG", nn);
    Put(p.txtName, "_%02d.TXT", nn);
    Put(p.lstName, "~%02d.LST", nn);
    Put(p.tmpName, "~%02d.TMP", nn);
    Put(p.einName, "%s~%02d.EIN", p.componentId, nn);
    Put(p.ausName, "%s~%02d.AUS", p.componentId, nn);
    Put(p.spfName, "%s%04d.SPF", p.componentId, plotNumber);
}
