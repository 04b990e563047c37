// drevospann: prestressed bridge and building members.
//
// Started by the desktop environment once per opened position:
//   drevospann Bauteilkennung Nachweistyp ProzessNr
#include "prestressed/program/spannbeton_programm.h"

int main(int argc, char** argv) { Main_Drevospann(argc, argv); }
