#pragma once
// Plane: an origin point, two direction vectors lying in the plane and a
// normal vector. Whatever the plane is built from is kept exactly as given;
// the other parts are derived from it:
//   - from origin and normal: the two directions are the unit vectors
//     first = the unit projection onto the plane of the coordinate axis
//     least aligned with the normal (x, then y, then z on ties) and
//     second = unit normal ^ first, so first ^ second points along the
//     normal. A zero normal gives the directions (1, 0, 0) and (0, 1, 0).
//   - from origin and two directions: the normal is first ^ second scaled to
//     unit length (zero when the directions are parallel).
// Default: origin (0, 0, 0), directions (1, 0, 0) and (0, 1, 0), normal (0, 0, 1).
#include "ExportedByPlindor.h"
#include "ZEMMathPoint.h"
#include "ZEMMathVector.h"

class ExportedByPlindor ZEMMathPlane
{
public:
  ZEMMathPlane() : _first(1.0, 0.0, 0.0), _second(0.0, 1.0, 0.0), _normal(0.0, 0.0, 1.0) {}
  ZEMMathPlane(const ZEMMathPoint& i_origin, const ZEMMathVector& i_normal);
  ZEMMathPlane(const ZEMMathPoint& i_origin, const ZEMMathVector& i_first, const ZEMMathVector& i_second);

  const ZEMMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(ZEMMathPoint& o_origin) const { o_origin = _origin; }
  const ZEMMathVector& GetFirstDirection() const { return _first; }
  void GetFirstDirection(ZEMMathVector& o_first) const { o_first = _first; }
  const ZEMMathVector& GetSecondDirection() const { return _second; }
  void GetSecondDirection(ZEMMathVector& o_second) const { o_second = _second; }
  const ZEMMathVector& GetNormal() const { return _normal; }
  void GetNormal(ZEMMathVector& o_normal) const { o_normal = _normal; }

  void SetOrigin(const ZEMMathPoint& i_origin) { _origin = i_origin; }
  // Keeps the normal as given and derives the directions from it.
  void SetNormal(const ZEMMathVector& i_normal);
  // Keeps the directions as given and derives the normal from them.
  void SetDirections(const ZEMMathVector& i_first, const ZEMMathVector& i_second);

  friend bool operator==(const ZEMMathPlane& a, const ZEMMathPlane& b)
  {
    return a._origin == b._origin && a._first == b._first && a._second == b._second && a._normal == b._normal;
  }
  friend bool operator!=(const ZEMMathPlane& a, const ZEMMathPlane& b) { return !(a == b); }

private:
  ZEMMathPoint _origin;
  ZEMMathVector _first;
  ZEMMathVector _second;
  ZEMMathVector _normal;
};
