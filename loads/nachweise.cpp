#include "loads/nachweise.h"

// The verification list is filled by the check definitions of a project; as
// long as no definition has been read or created it is empty.
int Count_Nachweise_vom_Typ(int /*typ*/) { return 0; }
