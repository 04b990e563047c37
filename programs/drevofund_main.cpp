// drevofund: single and strip footings.
//
// Started by the desktop environment once per opened position:
//   drevofund Bauteilkennung Nachweistyp ProzessNr Plotfilename
#include "footing/sheets/hauptmenue.h"

int main(int argc, char** argv) { return Start_Fundamentprogramm(argc, argv); }
