/*
 * Keeps places and displacements apart: two points subtract to a ZEMMathVector, and a vector moves
 * a point. Both distance functions take the norm of such a difference.
 */
#pragma once
// Point in space, double coordinates. Default (0, 0, 0).
#include "ZEMMathComponents.h"
#include "ZEMMathVector.h"

class ZEMMathPoint : public ZEMMathCoord3<ZEMMathPoint, double>
{
public:
  using ZEMMathCoord3::ZEMMathCoord3;

  // Enough for comparing distances without a square root: from (0, 0, 0) to (1, 2, 2) it gives 9,
  // DistanceTo 3.
  double SquareDistanceTo(const ZEMMathPoint& p) const { return (p - *this).SquareNorm(); }
  double DistanceTo(const ZEMMathPoint& p) const { return (p - *this).Norm(); }

  ZEMMathPoint& operator+=(const ZEMMathVector& v) { x += v.x; y += v.y; z += v.z; return *this; }
  ZEMMathPoint& operator-=(const ZEMMathVector& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }

  // The vector from b to a.
  friend ZEMMathVector operator-(const ZEMMathPoint& a, const ZEMMathPoint& b) { return ZEMMathVector(a.x - b.x, a.y - b.y, a.z - b.z); }
  friend ZEMMathPoint operator+(const ZEMMathPoint& p, const ZEMMathVector& v) { return ZEMMathPoint(p.x + v.x, p.y + v.y, p.z + v.z); }
  friend ZEMMathPoint operator-(const ZEMMathPoint& p, const ZEMMathVector& v) { return ZEMMathPoint(p.x - v.x, p.y - v.y, p.z - v.z); }
};
