#pragma once
// Direction in the plane, float components. The components are kept exactly
// as given; Normalize scales them to unit length on request. Default (1, 0).
#include "ZEMMathComponents.h"
#include "ZEMMathVector2Df.h"

class ZEMMathDirection2Df : public ZEMMathCoord2<ZEMMathDirection2Df, float>
{
public:
  using ZEMMathCoord2::ZEMMathCoord2;
  constexpr ZEMMathDirection2Df() : ZEMMathCoord2(1.0f, 0.0f) {}
  explicit ZEMMathDirection2Df(const ZEMMathVector2Df& i_vector) : ZEMMathCoord2(i_vector.x, i_vector.y) {}

  ZEMMathVector2Df GetVector() const { return ZEMMathVector2Df(x, y); }
  // See ZEMMathNormalizeCoords; computed in double, then rounded to float.
  int Normalize() { return NormalizeCoords(); }
};
