// The finish sheet "BEARBEITUNG BEENDEN" of every component: save the state
// of work, end without saving, or go on editing.
#pragma once

inline constexpr int BEENDEN_SPEICHERN = 1;
inline constexpr int BEENDEN_VERWERFEN = 0;
inline constexpr int BEENDEN_WEITER = -1;

// 1 = save, 0 = do not save, -1 = back to the main sheet.
int Ask_Bearbeitung_Beenden();

// The finish sheet over a main sheet: -1 go on editing, else the answer (1
// save, 0 do not save) with the main sheet removed.  When saving is asked
// for and `speicherbar` is given and returns false (it has told the user
// why), the main sheet stays and the result is -1.
int Hauptblatt_Beenden(bool (*speicherbar)() = nullptr);

// The position's output document _NN.OLI shown (drucken 0) or printed (1);
// nothing when its name does not fit.
void Zeige_Bauteildokument(int drucken);
