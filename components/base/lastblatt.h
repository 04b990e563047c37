// Pieces shared by the design-load sheets of both standard components.
#pragma once

// The explanation lines of one load group (ending with none, at most
// `maximum`), drawn hidden in the small face from (x, y) at 13-pixel steps;
// the drawn texts go into elemente (-1 for the lines not drawn).
void Draw_Erlaeuterung_Lastgruppe(int x, int y, const char* const* texte, int* elemente, int maximum);
// Shows the explanation of one group and hides the others.
void Zeige_Erlaeuterung_Lastgruppe(const int* elemente, int gruppen, int maximum, int gruppe);
// The message of an import that found no rows.
void Show_Keine_Schnittgroessen();
// The hint before an import of the control word "#Schnittgrößen": at most
// max_zeilen combinations, each with the values named by werte.
void Show_Importhinweis_Schnittgroessen(int max_zeilen, const char* werte);
