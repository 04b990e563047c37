#include "components/base/lastfaktoren.h"

int Lastfaktoren_Zuruecksetzen = 0;
