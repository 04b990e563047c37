#include "prestressed/checks/flaechenwerte.h"

#include <cmath>

Flaechensummen Calc_Polygonsummen(const double* y, const double* z, int n)
{
    Flaechensummen s{};
    if (n < 3) return s;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double c = y[i] * z[j] - y[j] * z[i];
        s.A += c;
        s.Sz += (y[i] + y[j]) * c;
        s.Sy += (z[i] + z[j]) * c;
        s.Jyy += (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]) * c;
        s.Jzz += (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]) * c;
        s.Jyz += (y[i] * z[j] + 2.0 * y[i] * z[i] + 2.0 * y[j] * z[j] + y[j] * z[i]) * c;
    }
    const double vz = s.A < 0.0 ? -1.0 : 1.0;
    s.A *= vz / 2.0;
    s.Sz *= vz / 6.0;
    s.Sy *= vz / 6.0;
    s.Jyy *= vz / 12.0;
    s.Jzz *= vz / 12.0;
    s.Jyz *= vz / 24.0;
    return s;
}

void Add_Linienflaeche(Flaechensummen* s, double y1, double z1, double y2, double z2, double flaeche, double faktor)
{
    const double a = (faktor - 1.0) * flaeche;
    const double ym = 0.5 * (y1 + y2), zm = 0.5 * (z1 + z2);
    const double dy = y2 - y1, dz = z2 - z1;
    s->A += a;
    s->Sz += a * ym;
    s->Sy += a * zm;
    s->Jyy += a * (ym * ym + dy * dy / 12.0);
    s->Jzz += a * (zm * zm + dz * dz / 12.0);
    s->Jyz += a * (ym * zm + dy * dz / 12.0);
}

Querschnittswerte_Art Get_Querschnittswerte(const Flaechensummen& s)
{
    Querschnittswerte_Art w{};
    if (std::fabs(s.A) < 1e-5) return w;
    w.ys = s.Sz / s.A;
    w.zs = s.Sy / s.A;
    w.A = s.A * 1e-4;
    w.Iy = (s.Jzz - s.A * w.zs * w.zs) * 1e-4;
    w.Iz = (s.Jyy - s.A * w.ys * w.ys) * 1e-4;
    w.Iyz = (s.Jyz - s.A * w.ys * w.zs) * 1e-4;
    return w;
}
