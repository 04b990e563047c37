// Sheet "GLOBALE EINSTELLUNGEN" of the prestressed program: the code family
// (application 53 only), the bridge type, and picture buttons that open the
// settings sheets and the editor of the creep-producing loads.
//
// The bridge type and the code choice are applied whichever button closes
// the sheet; what a sub-sheet stored on its OK stays.  A changed code swaps
// the definition sets: the current action and verification roots go to the
// stored set of the old code and those of the new code become current.
#pragma once

// The definition roots are the caller's handles (actions and verifications
// of the definitions model); the sheet only swaps them.
using Definitionswurzel = void*;

// Arguments, all addresses: the code family (0 DIN 4227, 1 DIN-Fachbericht
// 102; may be null), the current action root, the stored action roots of
// set A (DIN 4227) and set B (DIN-Fachbericht 102), the current
// verification root, the stored verification roots of sets A and B.
// Returns 1; hands the record to the generator's factor routines.
int Edit_Globale_Einstellungen(int* normfamilie, Definitionswurzel* einwirkungen, Definitionswurzel* einwirkungenA,
                               Definitionswurzel* einwirkungenB, Definitionswurzel* nachweise,
                               Definitionswurzel* nachweiseA, Definitionswurzel* nachweiseB);

// Rebuilds the list of the sheet in the view area.
void Draw_Globale_Einstellungen_Liste(int area, int breite, int hoehe, int* normwahl);

// A picture button of the list: active, the picture "Button300.bmp" (yellow
// transparent) with a hot zone that stores `kennung` into *gewaehlt;
// inactive "Button300i.bmp" (white transparent), a hot zone that takes no
// click (it names the entry at a terminal, with `grund`, why it is greyed),
// a grey caption.  The caption is centred over the width.
void Add_Bildschaltflaeche_to_View_Area(int area, int x, int y, int breite, const char* text, int font,
                                        int farbe, int aktiv, int kennung, int* gewaehlt,
                                        const char* grund = nullptr);
// A text formatted into at most 255 characters; underline 1 a line 5 pixels
// below it, 2 a second line one pixel lower.
void Add_Formatted_Text_to_View_Area(int area, int x, int y, int font, int farbe, int unterstrich,
                                     const char* format, ...) __attribute__((format(printf, 7, 8)));
