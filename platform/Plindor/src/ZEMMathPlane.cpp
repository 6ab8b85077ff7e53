#include "ZEMMathPlane.h"

#include <cmath>

namespace
{
// Two unit vectors spanning the plane orthogonal to i_normal, with
// first ^ second along the normal.
void DirectionsFromNormal(const ZEMMathVector& i_normal, ZEMMathVector& o_first, ZEMMathVector& o_second)
{
  ZEMMathVector n(i_normal);
  if (!n.Normalize())
  {
    o_first = ZEMMathVector(1.0, 0.0, 0.0);
    o_second = ZEMMathVector(0.0, 1.0, 0.0);
    return;
  }
  // The coordinate axis least aligned with the normal projects onto the plane
  // with the largest length, which keeps the projection well conditioned.
  const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  ZEMMathVector axis;
  if (ax <= ay && ax <= az)
    axis = ZEMMathVector(1.0, 0.0, 0.0);
  else if (ay <= az)
    axis = ZEMMathVector(0.0, 1.0, 0.0);
  else
    axis = ZEMMathVector(0.0, 0.0, 1.0);

  o_first = axis - n * axis.Dot(n);
  o_first.Normalize();
  o_second = n.Cross(o_first);
  o_second.Normalize();
}
}  // namespace

ZEMMathPlane::ZEMMathPlane(const ZEMMathPoint& i_origin, const ZEMMathVector& i_normal) : _origin(i_origin)
{
  SetNormal(i_normal);
}

ZEMMathPlane::ZEMMathPlane(const ZEMMathPoint& i_origin, const ZEMMathVector& i_first, const ZEMMathVector& i_second)
  : _origin(i_origin)
{
  SetDirections(i_first, i_second);
}

void ZEMMathPlane::SetNormal(const ZEMMathVector& i_normal)
{
  _normal = i_normal;
  DirectionsFromNormal(i_normal, _first, _second);
}

void ZEMMathPlane::SetDirections(const ZEMMathVector& i_first, const ZEMMathVector& i_second)
{
  _first = i_first;
  _second = i_second;
  _normal = i_first.Cross(i_second);
  if (!_normal.Normalize()) _normal = ZEMMathVector(0.0, 0.0, 0.0);
}
