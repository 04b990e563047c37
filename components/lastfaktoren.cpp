#include "components/lastfaktoren.h"

int Lastfaktoren_Zuruecksetzen = 0;
