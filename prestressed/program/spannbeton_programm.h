// Start of drevospann as the desktop environment starts it:
//   drevospann Bauteilkennung Nachweistyp ProzessNr
// the work-file names, the screen, the main sheet with its ten buttons,
// the component of the check types 31..35, and the exit with the
// component's result (1 saved, 0 not saved).
#pragma once

// Never returns.
[[noreturn]] void Main_Drevospann(int argc, char** argv);

// Builds the main sheet over the whole screen and its bar of ten buttons
// (defined, not activated); the last three stand at the right edge.
void Build_Hauptknopfleiste_Spannbeton();
