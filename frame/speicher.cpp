#include "frame/speicher.h"

#include "frame/meldungen.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

void* Check_Allocation(void* pointer)
{
    if (!pointer) {
        Print_Meldung("Speicher nicht aussreichend!");
        std::exit(0);
    }
    return pointer;
}

void Copy_Double_Array(int n, double** destination, const double* source)
{
    if (!destination) {
        return;
    }
    if (n <= 0) {
        Free_And_Clear(destination);
        return;
    }
    size_t bytes = sizeof(double) * static_cast<size_t>(n);
    *destination = static_cast<double*>(Check_Allocation(std::realloc(*destination, bytes)));
    if (source) {
        std::memcpy(*destination, source, bytes);
    }
}
