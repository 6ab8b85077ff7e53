#pragma once
// Point in the plane, double coordinates. Default (0, 0).
#include "ZEMMathComponents.h"

class ZEMMathPoint2D : public ZEMMathCoord2<ZEMMathPoint2D, double>
{
public:
  using ZEMMathCoord2::ZEMMathCoord2;
};
