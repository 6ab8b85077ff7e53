#pragma once
// Direction in space, double components. The components are kept exactly as
// given; Normalize scales them to unit length on request. Default (1, 0, 0).
#include "ZEMMathComponents.h"
#include "ZEMMathVector.h"

class ZEMMathDirection : public ZEMMathCoord3<ZEMMathDirection, double>
{
public:
  using ZEMMathCoord3::ZEMMathCoord3;
  constexpr ZEMMathDirection() : ZEMMathCoord3(1.0, 0.0, 0.0) {}
  explicit ZEMMathDirection(const ZEMMathVector& i_vector) : ZEMMathCoord3(i_vector.x, i_vector.y, i_vector.z) {}

  ZEMMathVector GetVector() const { return ZEMMathVector(x, y, z); }
  // See ZEMMathNormalizeCoords.
  int Normalize() { return NormalizeCoords(); }
};
