// Fixture bytes of key-file records in the stored layout (little-endian,
// 4-byte ints, 8-byte doubles), written independently of the packers.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

struct Bytes {
  std::vector<unsigned char> b;
  explicit Bytes(std::size_t n) : b(n, 0) {}
  explicit Bytes(std::vector<unsigned char> v) : b(std::move(v)) {}
  void Int(int at, int32_t w) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(w) >> (8 * i));
  }
  void Double(int at, double w) {
    uint64_t u;
    std::memcpy(&u, &w, 8);
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<unsigned char>(u >> (8 * i));
  }
};
