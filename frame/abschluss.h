// The finish sheet "BEARBEITUNG BEENDEN" of every component: save the state
// of work, end without saving, or go on editing.
#pragma once

inline constexpr int BEENDEN_SPEICHERN = 1;
inline constexpr int BEENDEN_VERWERFEN = 0;
inline constexpr int BEENDEN_WEITER = -1;

// 1 = save, 0 = do not save, -1 = back to the main sheet.
int Ask_Bearbeitung_Beenden();
