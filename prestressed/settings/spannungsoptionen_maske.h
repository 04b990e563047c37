// Sheet "Optionen Spannungsberechnungen": the section values of the
// state-I stresses per load-case kind, full or effective section for
// normal force and bending, and the stress-strain line of concrete for the
// state-II stresses (with the linear line's modulus from the concrete grade
// or from a given modular ratio).
#pragma once

// 1 when closed with OK, else 0.  Opening sets every shown state-I value
// outside 1..5 to 5 in the record (also when the sheet is left with
// break).  A modular ratio <= 0 is refused on OK while the sheet uses it.
int Edit_Optionen_Spannungsberechnungen();

// The texts of the section-value choice, 12 characters each; position + 1
// is the stored value.
extern const char* const Querschnittswerte_Texte[5];
