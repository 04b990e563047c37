// spf2svg: draws a plot file (.SPF) as SVG.
//
//   spf2svg PLOT.SPF [OUT.svg]
//
// Without OUT the drawing goes to standard output. Exit status 0, or 1 with
// a message on standard error.
#include <cstdio>
#include <string>

#include "platform/file_io.h"
#include "platform/plot_svg.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Aufruf: spf2svg PLOTDATEI.SPF [AUSGABE.svg]\n");
        return 1;
    }
    std::string plot, svg, message;
    if (!orvi::Read_Whole_File(argv[1], plot)) {
        std::fprintf(stderr, "spf2svg: %s kann nicht gelesen werden\n", argv[1]);
        return 1;
    }
    if (orvi::Render_Plot_Svg(plot, svg, message) != 0) {
        std::fprintf(stderr, "spf2svg: %s: %s\n", argv[1], message.c_str());
        return 1;
    }
    if (argc == 2) {
        std::fwrite(svg.data(), 1, svg.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (!orvi::Replace_File(argv[2], svg)) {
        std::fprintf(stderr, "spf2svg: %s kann nicht geschrieben werden\n", argv[2]);
        return 1;
    }
    return 0;
}
