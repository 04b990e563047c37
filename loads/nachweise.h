// The project's verifications (check definitions with their load collectives).
#pragma once

// Number of switched-on verifications whose check type has the internal
// number `typ`; 0 when the list is empty.
int Count_Nachweise_vom_Typ(int typ);
