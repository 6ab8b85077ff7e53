/*
 * Lets a ZEMMathVector2Df move a float point and yields one as the difference of two points, so b
 * + (a - b) returns to a, up to float rounding.
 */
#pragma once
// Point in the plane, float coordinates. Default (0, 0).
#include "ZEMMathComponents.h"
#include "ZEMMathVector2Df.h"

class ZEMMathPoint2Df : public ZEMMathCoord2<ZEMMathPoint2Df, float>
{
public:
  using ZEMMathCoord2::ZEMMathCoord2;

  // Moves this point itself, while operator+ builds a new one and leaves p alone.
  ZEMMathPoint2Df& operator+=(const ZEMMathVector2Df& v) { x += v.x; y += v.y; return *this; }
  ZEMMathPoint2Df& operator-=(const ZEMMathVector2Df& v) { x -= v.x; y -= v.y; return *this; }

  // The vector from b to a.
  friend ZEMMathVector2Df operator-(const ZEMMathPoint2Df& a, const ZEMMathPoint2Df& b) { return ZEMMathVector2Df(a.x - b.x, a.y - b.y); }
  friend ZEMMathPoint2Df operator+(const ZEMMathPoint2Df& p, const ZEMMathVector2Df& v) { return ZEMMathPoint2Df(p.x + v.x, p.y + v.y); }
  friend ZEMMathPoint2Df operator-(const ZEMMathPoint2Df& p, const ZEMMathVector2Df& v) { return ZEMMathPoint2Df(p.x - v.x, p.y - v.y); }
};
