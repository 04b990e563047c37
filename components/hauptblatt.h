// Pieces shared by the main sheets of both standard components.
#pragma once

// The document _NN.OLI of the component shown (print 0) or printed (1).
void Zeige_Bauteildokument(int drucken);
// The finish sheet: -1 go on editing, else the answer (1 save, 0 do not
// save) with the main sheet removed.
int Hauptblatt_Beenden();
