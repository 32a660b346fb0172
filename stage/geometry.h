#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool operator==(const Rect&) const = default;

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  double area() const { return empty() ? 0 : w * h; }
  bool empty() const { return w <= 0 || h <= 0; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool intersects(const Rect& other) const { return !intersected(other).empty(); }
  Rect grown(double margin) const {
    return {x - margin, y - margin, w + 2 * margin, h + 2 * margin};
  }

  static Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }

  Rect intersected(const Rect& other) const {
    const Rect both = between(std::max(x, other.x), std::max(y, other.y),
                              std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    return both.empty() ? Rect{} : both;
  }

  Rect united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
  }
};

/// Calls `visit` with the points from `from` to `to`, at most `step` apart, `to` last and `from`
/// not at all: a finger's positions come far apart, and what it drags must pass what lies between.
template <typename Visit>
void walkBetween(Point from, Point to, double step, Visit&& visit) {
  const int steps =
      std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / step)));
  for (int i = 1; i <= steps; ++i) {
    const double along = static_cast<double>(i) / steps;
    visit(Point{std::lerp(from.x, to.x, along), std::lerp(from.y, to.y, along)});
  }
}

/// The whole picture, whatever the size of the window.
inline constexpr Rect stageRect{0, 0, 1280, 720};
/// The part of the stage that shows a room's view; the bar takes the rest.
inline constexpr Rect sceneRect{0, 0, 1088, 720};

inline constexpr double radiansPerDegree = std::numbers::pi / 180;

/// An affine map, laid out as SVG's matrix(a b c d e f).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double e = 0;
  double f = 0;

  bool operator==(const Matrix&) const = default;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  /// Degrees, clockwise on screen.
  static Matrix rotation(double degrees) {
    const double sin = std::sin(degrees * radiansPerDegree);
    const double cos = std::cos(degrees * radiansPerDegree);
    return {cos, sin, -sin, cos, 0, 0};
  }

  /// `inner` is applied first.
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b,     b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,     b * inner.c + d * inner.d,
            a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }

  Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  /// The upright box around the mapped rectangle.
  Rect map(const Rect& r) const {
    if (r.empty()) return {};
    const Point middle = map(r.centre());
    const double w = std::abs(a) * r.w + std::abs(c) * r.h;
    const double h = std::abs(b) * r.w + std::abs(d) * r.h;
    return {middle.x - w / 2, middle.y - h / 2, w, h};
  }

  /// A map that flattens everything has no inverse; it gives the identity.
  Matrix inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }

  /// Neither turned nor sheared.
  bool upright() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }
};

}  // namespace kelvane
