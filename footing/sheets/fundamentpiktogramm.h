// The footing pictogram of the main menu and the slab sheet: the slab
// (single or strip footing by its variant) and the column (rectangle,
// circle or in a socket), from the shipped bitmaps into the box
// x .. x + 512, y .. y + 365; with dimensions also the dimension pictures.
#pragma once

void Draw_Fundamentpiktogramm(double x, double y, int mit_abmessungen, int kreis);
