// drevospann: prestressed bridge and building members.
//
// Started by the desktop environment once per opened position:
//   drevospann Bauteilkennung Nachweistyp ProzessNr
#include "prestressed/program/spannbeton_programm.h"

#include <malloc.h>

int main(int argc, char** argv)
{
    // A check run builds and drops its origin tables, check vectors and
    // point contexts once per check and load case, megabytes each with many
    // load cases.  Freed memory stays with the process for the next of them
    // instead of going back to the system and being faulted in anew (the
    // page faults cost more than the run's arithmetic).
    (void)mallopt(M_MMAP_THRESHOLD, 32 << 20);
    (void)mallopt(M_TRIM_THRESHOLD, 256 << 20);
    Main_Drevospann(argc, argv);
}
