// The sheets of the additional load images: attaching images to the
// current collective of the load sheet, managing the images themselves
// (create, edit, move, preview, delete), and the move sheet.
#pragma once

#include "footing/model/fundament_lasten.h"

#include <vector>

enum BildmaskeCode : int {
    BILDMASKE_NEU = 1,
    BILDMASKE_LISTE = 2,
    BILDMASKE_NAME = 3,
    BILDMASKE_LOESCHEN = 4,
    BILDMASKE_VERSCHIEBEN = 15,
    BILDMASKE_KONTROLLE = 16,
    BILDMASKE_ABBRECHEN = 1000,
    BILDMASKE_BESTAETIGEN = 1002,
};

// "Zusatzlastbilder für LK %d auswählen": one check box per image of the
// project; 1 confirmed (the list replaced by the ticked images in the order
// of the image list), 0 cancelled.
int Select_Zusatzlastbilder(int n_bilder, int kollektiv, std::vector<int>* bilder);

// "Verwaltung der Zusatzlastbilder" on the load sheet's working collectives.
// On confirm the image list of fundamentlasten is replaced at once, the
// attachments of the working collectives are rebuilt, and the collectives
// stored in fundamentlasten are renumbered alike (an attachment to a
// deleted image is dropped), so that no collective refers to an image that
// is gone.  1 confirmed, 0 cancelled.
int Edit_Zusatzlastbilder(std::vector<Lastkollektiv>& kollektive);

// "Lastbild verschieben": 1 with the shift in cm, else 0.
int Edit_Lastbild_Verschiebung(double* dx, double* dy);

// The optical check of an image: the image checked, drawn alone into the
// position's output document and shown.  Nothing when a load lies outside.
void Show_Lastbild_Kontrolle(const Zusatzlastbild* bild);
