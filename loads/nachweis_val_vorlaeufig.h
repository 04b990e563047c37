// STAND-IN for the reader of the factor overrides "nachweis.val", which
// comes with the factor tables of the superposition rules.  Until then the
// catalogue reader calls it and nothing is overridden.
#pragma once

void Read_Nachweis_Val_Vorlaeufig();
