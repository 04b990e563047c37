// The masonry record in the text files of the component data: a version
// line (0), the stone strength class and mortar group, then k0, gamma_M0,
// f_k and eta followed by three spare values.  Offered for a masonry
// component: no program writes or reads it yet.
#pragma once

#include <cstdio>

#include "materials/mauerwerk.h"

constexpr int MAUERWERK_TEXT_VERSION = 0;

// 0 written, 1 on a failed write.
[[nodiscard]] int Write_Mauerwerk_Text(FILE* f, const MauerwerkRecord* r);
// Blanks the record, reads it and completes it; 0 read, 1 on a short read,
// a newer version or indices outside their tables.
[[nodiscard]] int Read_Mauerwerk_Text(FILE* f, MauerwerkRecord* r);
