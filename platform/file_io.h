// Small file helpers of the layer: whole files, files replaced only after
// their new version was written in full beside them, 32-bit numbers.
#pragma once

#include <cstdint>
#include <string>

namespace orvi {

// A path as the programs write it ("\\" between folders) for this system.
std::string Native_Path(const char* path);

bool Read_Whole_File(const std::string& path, std::string& bytes);
// Writes path + ".tmp" and renames it over path.
bool Replace_File(const std::string& path, const std::string& bytes);

void Put32(std::string& out, uint32_t v);  // little-endian
bool Get32(const std::string& in, size_t& pos, uint32_t& v);

}  // namespace orvi
