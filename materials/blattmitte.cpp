#include "materials/blattmitte.h"

#include "frame/orvi.h"

void Blatt_Rahmen(Blattmitte* mitte, int breite, int hoehe, int* x1, int* y1, int* x2, int* y2) {
  if (mitte->x < 0) {
    mitte->x = _NPIXEL_X / 2;
    mitte->y = _NPIXEL_Y / 2;
  }
  *x1 = mitte->x - breite / 2;
  *y1 = mitte->y - hoehe / 2;
  *x2 = *x1 + breite;
  *y2 = *y1 + hoehe;
  Check_Prop_Sheet_Frames_(x1, y1, x2, y2);
}

void Blatt_Schliessen(Blattmitte* mitte) {
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement_(&dx, &dy);
  Undefine_Prop_Sheet_();
  mitte->x += dx;
  mitte->y += dy;
}
