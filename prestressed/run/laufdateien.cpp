#include "prestressed/run/laufdateien.h"

#include "frame/bauteil_dateien.h"

int Remove_Xtr_Dateien() {
    // The run writes its files in lower case; a case-sensitive "*.XTR"
    // would delete none of them.
    return Remove_Bauteil_Dateien("*.[xX][tT][rR]");
}
