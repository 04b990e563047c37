#include "graphics/diagramme.h"

#include <cmath>
#include <cstring>

#include "frame/numerik.h"
#include "graphics/grafik_writer.h"
#include "graphics/primitive.h"

namespace {

// Diagram polygon: the values and the two points on the zero line.
double poly_x[105];
double poly_y[105];

// Common part of both value diagrams; heights[i] is the height of value i.
void Draw_Value_Band(double L, double B, double x2, double y2, const double heights[],
                     double values[], int count, const char* axisText, const char* title,
                     double o) {
  Push_Grafik_State();
  double vmin = 1e30, vmax = -1e30;
  for (int i = 0; i < count; ++i) {
    if (values[i] < vmin) vmin = values[i];
    if (values[i] > vmax) vmax = values[i];
  }
  if (std::fabs(vmax - vmin) < 1e-5) {
    values[0] = values[count - 1] = 0;
    if (vmax > 0)
      vmin = 0;
    else if (vmin < 0)
      vmax = 0;
  }
  double range = vmax - vmin;
  double p = std::fabs(range) >= 1e-5 ? (x2 - L) / range : 1;
  double X0 = vmin >= 0 ? L : (vmax <= 0 ? x2 : L - vmin * p);

  Set_Grafik_Pen(11);
  Write_Grafik_Real(6, 0.015);
  int n = 0;
  poly_x[n] = X0, poly_y[n++] = heights[0];
  for (int i = 0; i < count; ++i) poly_x[n] = L + p * (values[i] - vmin), poly_y[n++] = heights[i];
  poly_x[n] = X0, poly_y[n++] = heights[count - 1];
  if (range > 1e-5) {
    Draw_Grafik_Filled_Polygon(n, poly_x, poly_y);
    Draw_Grafik_Polyline(n, poly_x, poly_y);
  }
  Write_Grafik_Real(6, 0.04);
  Draw_Grafik_Line(X0, B, X0, y2);
  Draw_Grafik_Line(L, y2, L + range * p, y2);
  Write_Grafik_Real(6, 0.01);

  double d = range / 2;
  int dec = 0;
  if (d > 1e-7) {
    if (d < 1) {
      for (int k = 0; d < 1 && k < 1000; ++k) d *= 10, ++dec;
    } else {
      while (d > 10 && dec > -9999) d *= 0.1, --dec;
    }
  }
  double step = std::trunc(d + 0.0001) * std::pow(10.0, -dec);
  char format[16];
  if (dec >= 1)
    std::snprintf(format, sizeof format, "%%.%dlf", dec);
  else
    std::snprintf(format, sizeof format, "%%.0lf");

  grafik.text_angle = 0;
  Write_Grafik_Int(8, 6);
  Write_Grafik_Real(13, 0.8 * o);
  double label_y = y2 + 0.06 + 0.4 * o + 0.02;
  if (range > 1e-5 && step > 0) {
    auto tick = [&](double v) {
      double x = L + (v - vmin) * p;
      Draw_Grafik_Line(x, y2 - 0.06, x, y2 + 0.06);
      char text[64];
      std::snprintf(text, sizeof text, format, v);
      Draw_Grafik_Text_Angle_Centred(x, label_y, text);
    };
    // Bounded: range / step is below 20 by the choice of the step.
    for (int k = 1; k * step <= vmax && k < 1000; ++k)
      if (k * step > vmin) tick(k * step);
    for (int k = 1; -k * step >= vmin && k < 1000; ++k) tick(-k * step);
    if (vmin < 0 && vmax > 0) Draw_Grafik_Text_Angle_Centred(X0, label_y, "0");
  }
  Write_Grafik_Int(7, 7);
  Set_Grafik_Pen(0);
  std::fprintf(grafik.stream, " 23 %d %d\n", 1, 0);
  double axis_x = (vmax <= 0 && vmin < 0) ? x2 + 0.8 * o + 0.04 : X0 - 0.8 * o - 0.04;
  Draw_Grafik_Text_Vertical(axis_x, (y2 + B) * 0.5, axisText);
  if (title[0] != '\0') Draw_Grafik_Text_Centred((x2 + L) * 0.5, B - 0.95 * o, title);
  Pop_Grafik_State();
}

bool Band_Accepted(double L, double B, double x2, double y2, int count) {
  return x2 - L >= 0.1 && y2 - B >= 0.1 && count >= 2 && count <= 100;
}

}  // namespace

int Draw_Grafik_Value_Diagram(double x1, double y1, double x2, double y2, double a0, double a1,
                              double values[], int count, const char* axisText,
                              const char* title, double o) {
  double L = x1 + o - 0.04;
  double B = title[0] != '\0' ? y1 + 1.3 * o : y1;
  if (!(a1 - a0 >= 0.1) || !Band_Accepted(L, B, x2, y2, count)) return 0;
  double heights[100];
  for (int i = 0; i < count; ++i) heights[i] = B + i * (y2 - B) / (count - 1);
  Draw_Value_Band(L, B, x2, y2, heights, values, count, axisText, title, o);
  return 1;
}

void Write_Showgrafic_End() { std::fputs(" -1\n", grafik.stream); }

