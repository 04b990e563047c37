// The current roots of the definitions model: the action list and the
// verification list the program works on.  The exchange with the editors,
// the generation of load-collective groups and the project-file wrappers
// act on these; a program that keeps several pairs (the prestressed program
// keeps two) makes one pair current before it calls them.
//
// Ownership: the current roots belong to the program through these slots.
// A setter stores the new root (none allowed) and hands back the previous
// one, which the caller then owns (frees or keeps); nothing is freed here.
#pragma once

struct DefEinwirkungsliste;
struct DefNachweisliste;

DefEinwirkungsliste* Get_Aktuelle_Einwirkungsliste();
DefNachweisliste* Get_Aktuelle_Nachweisliste();
[[nodiscard]] DefEinwirkungsliste* Set_Aktuelle_Einwirkungsliste(DefEinwirkungsliste* liste);
[[nodiscard]] DefNachweisliste* Set_Aktuelle_Nachweisliste(DefNachweisliste* liste);
