#pragma once
// Direction in space, float components. The components are kept exactly as
// given; Normalize scales them to unit length on request. Default (1, 0, 0).
#include "ZEMMathComponents.h"
#include "ZEMMathVectorf.h"

class ZEMMathDirectionf : public ZEMMathCoord3<ZEMMathDirectionf, float>
{
public:
  using ZEMMathCoord3::ZEMMathCoord3;
  constexpr ZEMMathDirectionf() : ZEMMathCoord3(1.0f, 0.0f, 0.0f) {}
  explicit ZEMMathDirectionf(const ZEMMathVectorf& i_vector) : ZEMMathCoord3(i_vector.x, i_vector.y, i_vector.z) {}

  ZEMMathVectorf GetVector() const { return ZEMMathVectorf(x, y, z); }
  // See ZEMMathNormalizeCoords; computed in double, then rounded to float.
  int Normalize() { return NormalizeCoords(); }
};
