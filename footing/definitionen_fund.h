// The footing program's hooks into the definitions model of actions and
// verifications: the one-time set-up of the model's settings, the main-menu
// buttons of the two editors and their runs.
#pragma once

// Sets the model's settings once (later calls change nothing); 0.
int Init_Definitionen_Fund();
// The catalogue name "NACH0012.DEF" of the verification definitions, on
// the first call only; 0.
int Init_Nachweisdatei_Fund();

// The picture buttons of the two editors on the main menu, inactive (their
// codes only arrive when the layer delivers them otherwise).
int Add_Einwirkungen_Button_Fund(int x, int y, int code);
int Add_Nachweise_Button_Fund(int x, int y, int code);

// Main-menu codes 9 and 10: stand-ins until the editors' runs are wired
// into the footing program (nothing changes; 0).
int Edit_Einwirkungen_Fund_Start();
int Edit_Nachweise_Fund();
