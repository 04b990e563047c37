#include "graphics/bemassung.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/numerik.h"
#include "frame/speicher.h"
#include "graphics/grafik_writer.h"
#include "graphics/plotdatei.h"
#include "graphics/polygon2d.h"
#include "graphics/primitive.h"

namespace {

const double kPi = 3.14159265358979323846;

bool Plotting() { return grafik.plot.stream != nullptr; }

// The label of a labelled dimension and its raised half sign.
struct Masstext {
  char text[32];
  bool half;
};

// Whole part W and fraction f of a value to the nearest half unit.
void Split_Half(double v, double& whole, bool& half) {
  double w = std::trunc(v + 0.0001);
  double f = v - w;
  whole = f >= 0.74999 ? w + 1 : w;
  half = f >= 0.25 && f < 0.74999;
}

// Centre or place the label by `place`; width in value units, factor g turns
// it into drawing units.
double Place_Label(double x1, double y1, double x2, double y2, double h, const Masstext& m,
                   double whole, double width, double g, int place) {
  const char* half = m.half ? "5" : "";
  bool fits = whole >= width;
  if (place == -2 || place == 2)
    return Draw_Grafik_Dimension_Line(x1, y1, x2, y2, h, m.text, half, 0,
                                      fits ? 0 : (place < 0 ? -1 : 1));
  if (place == -1 || place == 1)
    return Draw_Grafik_Dimension_Line(x1, y1, x2, y2, h, m.text, half, width * g, place);
  return Draw_Grafik_Dimension_Line(x1, y1, x2, y2, h, m.text, half, width * g, 0);
}

}  // namespace

double Draw_Grafik_Dimension_Line(double x1, double y1, double x2, double y2, double h,
                                  const char* label, const char* label2, double fit,
                                  int position) {
  GrafikWriterState& g = grafik;
  Push_Grafik_State();
  double px[2] = {x1, x2}, py[2] = {y1, y2};
  Transform_Points(px, py, 2, 0, 0, g.block_angle, 1);
  g.block_angle = 0;
  x1 = px[0], y1 = py[0], x2 = px[1], y2 = py[1];
  double length = Runden_Dezimalstellen(std::hypot(x2 - x1, y2 - y1), 2);
  if (length < 0.01) {
    Pop_Grafik_State();
    return 0.0;
  }
  Write_Grafik_Int(4, 1);
  if (Plotting()) Set_Plot_Pen(1);
  Write_Grafik_Continuous_Line();
  if (Plotting()) Set_Plot_Linetype(0);

  double a = Calc_Segment_Angle(x1, y1, x2, y2);
  double c = std::cos(a), s = std::sin(a), xs = g.x_scale, ys = g.y_scale;
  Draw_Grafik_Line(x1 - h * c / xs, y1 - h * s / ys, x2 + h * c / xs, y2 + h * s / ys);

  int flags = g.dimension_flags;
  bool end[2] = {(flags & 1) == 0, (flags & 2) == 0};
  for (int i = 0; i < 2; ++i)
    if (end[i])
      Draw_Grafik_Line(px[i] - 4 * h * s / xs, py[i] + 4 * h * c / ys, px[i] + 2 * h * s / xs,
                       py[i] - 2 * h * c / ys);
  double b = a + kPi / 4;
  double tick = 1.5 * 0.4 * std::sqrt(2.0) * h;
  double u = tick * std::cos(b) / xs, v = tick * std::sin(b) / ys;
  if (flags & 4) v = -v;
  for (int i = 0; i < 2; ++i)
    if (end[i]) Draw_Grafik_Line(px[i] - u, py[i] - v, px[i] + u, py[i] + v);

  g.text_angle = (a + ((flags & 4) ? kPi : 0.0)) * g.text_sign;
  if (Plotting()) Set_Plot_Font(2);
  double T = 1.05 * 2 * h;
  Write_Grafik_Real(13, T);
  Write_Grafik_Int(8, 6);

  double k, result;
  if (length >= fit || position != 0) {
    k = 0.8;
    g.label_alternation = 0;
  } else if (g.label_alternation) {
    k = 4.0;
    g.label_alternation = 0;
  } else {
    k = 2.8;
    g.label_alternation = 1;
  }
  result = k == 0.8 ? 0.0 : (k == 4.0 ? 3.2 : 2.0);

  double n = static_cast<double>(std::strlen(label));
  double lx, ly;
  if (position == -1) {
    lx = x1 - 2 * k * h * s / ys - n * h * c / xs;
    ly = y1 + 2 * k * h * c / ys - n * h * s / ys;
  } else if (position == 1) {
    lx = x2 - 2 * k * h * s / ys + n * h * c / xs;
    ly = y2 + 2 * k * h * c / ys + n * h * s / ys;
  } else {
    lx = 0.5 * (x1 + x2) - 2 * k * h * s / ys;
    ly = 0.5 * (y1 + y2) + 2 * k * h * c / ys;
  }
  Draw_Grafik_Text_Angle_Centred(lx, ly, label);
  if (label2[0] != '\0') {
    double F = 0.4 * n * T * g.text_sign / xs, G = 0.25 * T / ys;
    Write_Grafik_Real(13, 0.75 * T);
    Draw_Grafik_Text_Angle(lx + F * c - G * s, ly + F * s + G * c, label2);
  }
  Pop_Grafik_State();
  return result;
}

double Draw_Grafik_Dimension(double x1, double y1, double x2, double y2, double h) {
  double L = Runden_Dezimalstellen(std::hypot(x2 - x1, y2 - y1), 3);
  if (L < 0.01) return 0.0;
  double cm = 100 * L;
  double w = std::trunc(cm + 0.0001);
  double f = Runden_Dezimalstellen(cm - w, 2);
  double W = f >= 0.75 ? w + 1 : w;
  Masstext m;
  m.half = f >= 0.25 && f < 0.74999;
  if (L >= 1)
    std::snprintf(m.text, sizeof m.text, "%.2f", W * 0.01);
  else if (m.half)
    std::snprintf(m.text, sizeof m.text, "%d", static_cast<int>(w));
  else
    std::snprintf(m.text, sizeof m.text, "%.0f", cm);
  double T = 1.05 * 2 * h;
  double fit = std::strlen(m.text) * 0.8 * T / grafik.x_scale;
  return Draw_Grafik_Dimension_Line(x1, y1, x2, y2, h, m.text, m.half ? "5" : "", fit, 0);
}

double Draw_Grafik_Dimension_Value(double x1, double y1, double x2, double y2, double h,
                                   double g, int place) {
  if (!(g > 1e-7)) return 0.0;
  double length = std::hypot(x2 - x1, y2 - y1);
  bool older = grafik_variante.prestressed != 0;
  if (older && length < 0.99 * g) return 0.0;
  double v = Runden_Dezimalstellen(length / g, 1);
  double W;
  Masstext m;
  Split_Half(v, W, m.half);
  if (W < 100)
    std::snprintf(m.text, sizeof m.text, "%.0f", W);
  else
    std::snprintf(m.text, sizeof m.text, "%.2f", W * 0.01);
  double width = 2 * std::strlen(m.text) * h / grafik.larger_scale / g;
  double r = Place_Label(x1, y1, x2, y2, h, m, W, width, g, place);
  return older ? 0.0 : r;
}

void Draw_Grafik_Dimension_Arrows(double x1, double y1, double x2, double y2, const char* label,
                                  const char* label2) {
  GrafikWriterState& g = grafik;
  Push_Grafik_State();
  Write_Grafik_Real(6, 0.017);
  double a = Calc_Segment_Angle(x1, y1, x2, y2);
  double c = std::cos(a), s = std::sin(a);
  double mx = 0.5 * (x1 + x2), my = 0.5 * (y1 + y2);
  double d = label[0] != '\0' ? 0.0 : 0.0625 * std::strlen(label2) / g.larger_scale;
  Draw_Grafik_Line(x1, y1, mx - d * c, my - d * s);
  Draw_Grafik_Line(mx + d * c, my + d * s, x2, y2);
  double k = 0.35 / g.larger_scale;
  for (int side = 1; side >= -1; side -= 2) {
    double b = a + side * 0.1 * kPi;
    Draw_Grafik_Line(x1 + k * std::cos(b), y1 + k * std::sin(b), x1, y1);
  }
  for (int side = 1; side >= -1; side -= 2) {
    double b = a + side * 0.1 * kPi;
    Draw_Grafik_Line(x2 - k * std::cos(b), y2 - k * std::sin(b), x2, y2);
  }
  g.text_angle = a * g.text_sign;
  Write_Grafik_Real(13, 0.25);
  double o1 = 0.2 / g.y_scale;
  Draw_Grafik_Text_Angle_Centred(mx - o1 * s, my + o1 * c, label);
  double o2 = label[0] != '\0' ? -0.2 / g.y_scale : 0.0;
  Draw_Grafik_Text_Angle_Centred(mx - o2 * s, my + o2 * c, label2);
  Pop_Grafik_State();
}
