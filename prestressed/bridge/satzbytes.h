// Little-endian bytes of the work-file records (the section library's
// exchange files and the records of the check run): a writer
// that appends fields to a byte vector, and a reader that takes fields from
// a byte range and remembers when the range ran out (every later field then
// reads as zero bytes).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace satzbytes {

inline void Schreibe_I32(unsigned char* p, int32_t x)
{
    const uint32_t u = static_cast<uint32_t>(x);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}
inline void Schreibe_F64(unsigned char* p, double x)
{
    uint64_t u;
    std::memcpy(&u, &x, 8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}
inline int32_t Lies_I32(const unsigned char* p)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}
inline double Lies_F64(const unsigned char* p)
{
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
    double x;
    std::memcpy(&x, &u, 8);
    return x;
}

class Schreiber {
public:
    explicit Schreiber(std::vector<unsigned char>& v) : v_(v) {}
    void i32(int32_t x)
    {
        unsigned char b[4];
        Schreibe_I32(b, x);
        v_.insert(v_.end(), b, b + 4);
    }
    void f64(double x)
    {
        unsigned char b[8];
        Schreibe_F64(b, x);
        v_.insert(v_.end(), b, b + 8);
    }
    void f64(const double* x, int n)
    {
        for (int i = 0; i < n; ++i) f64(x[i]);
    }
    void i32(const int32_t* x, int n)
    {
        for (int i = 0; i < n; ++i) i32(x[i]);
    }
    void roh(const void* p, size_t n)
    {
        const auto* c = static_cast<const unsigned char*>(p);
        v_.insert(v_.end(), c, c + n);
    }
    // A plain record as its bytes in memory (within one program run only).
    template <typename T>
    void objekt(const T& t)
    {
        roh(&t, sizeof t);
    }
    size_t groesse() const { return v_.size(); }

private:
    std::vector<unsigned char>& v_;
};

class Leser {
public:
    Leser(const unsigned char* p, size_t n) : p_(p), n_(n) {}
    bool ok() const { return ok_; }
    size_t rest() const { return n_ - pos_; }
    size_t position() const { return pos_; }
    bool roh(void* ziel, size_t n)
    {
        if (!ok_ || n > n_ - pos_) {
            ok_ = false;
            std::memset(ziel, 0, n);
            return false;
        }
        std::memcpy(ziel, p_ + pos_, n);
        pos_ += n;
        return true;
    }
    int32_t i32()
    {
        unsigned char b[4];
        return roh(b, 4) ? Lies_I32(b) : 0;
    }
    double f64()
    {
        unsigned char b[8];
        if (!roh(b, 8)) return 0.0;
        const double x = Lies_F64(b);
        if (!(x - x == 0.0)) endlich_ = false;
        return x;
    }
    // false once a real number read was not finite.
    bool endlich() const { return endlich_; }
    void f64(double* x, int n)
    {
        for (int i = 0; i < n; ++i) x[i] = f64();
    }
    void i32(int32_t* x, int n)
    {
        for (int i = 0; i < n; ++i) x[i] = i32();
    }
    template <typename T>
    bool objekt(T* t)
    {
        return roh(t, sizeof *t);
    }

private:
    const unsigned char* p_;
    size_t n_;
    size_t pos_ = 0;
    bool ok_ = true;
    bool endlich_ = true;
};

}  // namespace satzbytes
