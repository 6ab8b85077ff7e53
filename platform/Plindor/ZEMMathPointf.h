/*
 * Gives float points the same point and vector arithmetic as ZEMMathPoint, without its distance
 * functions; sums and differences are rounded to float.
 */
#pragma once
// Point in space, float coordinates. Default (0, 0, 0).
#include "ZEMMathComponents.h"
#include "ZEMMathVectorf.h"

class ZEMMathPointf : public ZEMMathCoord3<ZEMMathPointf, float>
{
public:
  using ZEMMathCoord3::ZEMMathCoord3;

  ZEMMathPointf& operator+=(const ZEMMathVectorf& v) { x += v.x; y += v.y; z += v.z; return *this; }
  ZEMMathPointf& operator-=(const ZEMMathVectorf& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }

  // The vector from b to a.
  friend ZEMMathVectorf operator-(const ZEMMathPointf& a, const ZEMMathPointf& b) { return ZEMMathVectorf(a.x - b.x, a.y - b.y, a.z - b.z); }
  // The point stands on the left, as no vector + point form is declared here: (1, 2, 3) + (0.5, 0,
  // -1) gives (1.5, 2, 2).
  friend ZEMMathPointf operator+(const ZEMMathPointf& p, const ZEMMathVectorf& v) { return ZEMMathPointf(p.x + v.x, p.y + v.y, p.z + v.z); }
  friend ZEMMathPointf operator-(const ZEMMathPointf& p, const ZEMMathVectorf& v) { return ZEMMathPointf(p.x - v.x, p.y - v.y, p.z - v.z); }
};
