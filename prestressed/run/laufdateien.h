// Work files of the check run under the component prefix: the names of the
// exchange files and the removal of every exchange file of the position.
#pragma once

inline constexpr const char* XTR_SYSTEM = "sys2.xtr";
inline constexpr const char* XTR_NACHWEISPARAMETER = "nwp2.xtr";
inline constexpr const char* XTR_LASTFALLERGEBNISSE = "lfr2.xtr";
inline constexpr const char* XTR_LASTKOLLEKTIVERGEBNISSE = "lkr2.xtr";
inline constexpr const char* XTR_LASTKOLLEKTIVINDEX = "lkex.xtr";

// Deletes every file of the position whose name ends in ".xtr" in any
// case ("sys2.xtr" as the run writes it, "LKR2.XTR" left by another
// program), so that a crashed run's files are never read.  The number of
// files matched, -1 when the pattern does not fit the name room.
int Remove_Xtr_Dateien();
