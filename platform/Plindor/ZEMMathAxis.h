/*
 * Plain value type that bundles an origin with three directions and hands each out by reference or
 * by copy. Each setter replaces one member and leaves the others alone, so any relation between
 * the directions is up to the caller.
 */
#pragma once
// Axis system: an origin point and three direction vectors, kept exactly as
// given (neither normalised nor made orthogonal).
// Default: origin (0, 0, 0) and the vectors (1, 0, 0), (0, 1, 0), (0, 0, 1).
#include "ZEMMathPoint.h"
#include "ZEMMathVector.h"

class ZEMMathAxis
{
public:
  // _origin is not listed, so the default origin rests on the default constructor of ZEMMathPoint.
  ZEMMathAxis() : _first(1.0, 0.0, 0.0), _second(0.0, 1.0, 0.0), _third(0.0, 0.0, 1.0) {}
  ZEMMathAxis(const ZEMMathPoint& i_origin, const ZEMMathVector& i_first, const ZEMMathVector& i_second, const ZEMMathVector& i_third)
    : _origin(i_origin), _first(i_first), _second(i_second), _third(i_third)
  {
  }

  // The reference is valid only as long as this axis and shows later SetOrigin calls; the overload
  // below fills an independent copy.
  const ZEMMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(ZEMMathPoint& o_origin) const { o_origin = _origin; }
  const ZEMMathVector& GetFirstDirection() const { return _first; }
  void GetFirstDirection(ZEMMathVector& o_first) const { o_first = _first; }
  const ZEMMathVector& GetSecondDirection() const { return _second; }
  void GetSecondDirection(ZEMMathVector& o_second) const { o_second = _second; }
  const ZEMMathVector& GetThirdDirection() const { return _third; }
  void GetThirdDirection(ZEMMathVector& o_third) const { o_third = _third; }

  void SetOrigin(const ZEMMathPoint& i_origin) { _origin = i_origin; }
  void SetFirstDirection(const ZEMMathVector& i_first) { _first = i_first; }
  void SetSecondDirection(const ZEMMathVector& i_second) { _second = i_second; }
  void SetThirdDirection(const ZEMMathVector& i_third) { _third = i_third; }

  friend bool operator==(const ZEMMathAxis& a, const ZEMMathAxis& b)
  {
    // Order and length count: axes that differ only in a first direction of (1, 0, 0) against (2,
    // 0, 0) are unequal.
    return a._origin == b._origin && a._first == b._first && a._second == b._second && a._third == b._third;
  }
  friend bool operator!=(const ZEMMathAxis& a, const ZEMMathAxis& b) { return !(a == b); }

private:
  ZEMMathPoint _origin;
  ZEMMathVector _first;
  ZEMMathVector _second;
  ZEMMathVector _third;
};
