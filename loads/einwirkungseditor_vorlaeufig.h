// STAND-INS for the steps of the actions editor that act on its tree and
// property panel, which come with the editor itself: removing the tree
// items when the model is emptied, rebuilding the tree after a load scheme
// was loaded, and showing the action panel anew after the code family
// changed.  Without the editor there is no tree and no panel, so each does
// nothing.
#pragma once

// Removes the items of the model from the actions tree (redraw != 0: and
// redraws it).
void Clear_Einwirkungsbaum_Vorlaeufig(int redraw);
// Builds the tree from the model (neu != 0: a new tree).
void Build_Einwirkungsbaum_Vorlaeufig(int neu);
// Back to the hint panel, no object current.
void Reset_Einwirkung_Panel_Vorlaeufig();
// Hides the action panel, shows it anew for the action.
void Refresh_Einwirkung_Panel_Vorlaeufig();
