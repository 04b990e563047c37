#include "prestressed/checks/spannungsebene.h"

#include <cmath>

double Calc_Ebene_Punkt(const double y[3], const double z[3], const double sigma[3], double yp, double zp)
{
    // sigma - sigma_0 = b (y - y_0) + c (z - z_0), solved by Cramer's rule.
    const double dy1 = y[1] - y[0], dz1 = z[1] - z[0], ds1 = sigma[1] - sigma[0];
    const double dy2 = y[2] - y[0], dz2 = z[2] - z[0], ds2 = sigma[2] - sigma[0];
    const double det = dy1 * dz2 - dy2 * dz1;
    const double skala = std::fabs(dy1 * dz2) + std::fabs(dy2 * dz1);
    if (!(std::fabs(det) > 1e-12 * (skala > 0.0 ? skala : 1.0))) return (sigma[0] + sigma[1] + sigma[2]) / 3.0;
    const double b = (ds1 * dz2 - ds2 * dz1) / det;
    const double c = (dy1 * ds2 - dy2 * ds1) / det;
    return sigma[0] + b * (yp - y[0]) + c * (zp - z[0]);
}

double Calc_Spannung_Punkt(int i, int j, int k, const double* y, const double* z, const double sigma[3], double yp,
                           double zp)
{
    const double py[3] = {y[i], y[j], y[k]}, pz[3] = {z[i], z[j], z[k]};
    return Calc_Ebene_Punkt(py, pz, sigma, yp, zp);
}
