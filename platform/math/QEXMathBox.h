#pragma once

#include <algorithm>

#include "math/QEXMathPoint.h"

// A box along the model axes, possibly empty. An empty box reports the origin for both corners.
class QEXMathBox {
 public:
  // Empty.
  QEXMathBox() = default;
  // The smallest box that holds both points, whatever their order.
  QEXMathBox(const QEXMathPoint& iCorner, const QEXMathPoint& iOppositeCorner) {
    Add(iCorner);
    Add(iOppositeCorner);
  }

  bool IsEmpty() const { return _empty; }
  // The corners of least and of greatest coordinates.
  const QEXMathPoint& GetLow() const { return _low; }
  const QEXMathPoint& GetHigh() const { return _high; }

  // Enlarges the box to hold the point, or the other box.
  void Add(const QEXMathPoint& iPoint) {
    if (_empty) {
      _low = _high = iPoint;
      _empty = false;
      return;
    }
    _low = {std::min(_low.X, iPoint.X), std::min(_low.Y, iPoint.Y), std::min(_low.Z, iPoint.Z)};
    _high = {std::max(_high.X, iPoint.X), std::max(_high.Y, iPoint.Y), std::max(_high.Z, iPoint.Z)};
  }
  void Add(const QEXMathBox& iOther) {
    if (iOther._empty) return;
    Add(iOther._low);
    Add(iOther._high);
  }

  // The part common to both boxes; empty when they do not touch.
  QEXMathBox Intersection(const QEXMathBox& iOther) const {
    if (_empty || iOther._empty) return {};
    const QEXMathPoint low{std::max(_low.X, iOther._low.X), std::max(_low.Y, iOther._low.Y),
                           std::max(_low.Z, iOther._low.Z)};
    const QEXMathPoint high{std::min(_high.X, iOther._high.X), std::min(_high.Y, iOther._high.Y),
                            std::min(_high.Z, iOther._high.Z)};
    if (low.X > high.X || low.Y > high.Y || low.Z > high.Z) return {};
    return {low, high};
  }

 private:
  QEXMathPoint _low;
  QEXMathPoint _high;
  bool _empty = true;
};
