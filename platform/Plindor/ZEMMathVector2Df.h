#pragma once
// Free vector in the plane, float components. Default (0, 0).
#include "ZEMMathComponents.h"

class ZEMMathVector2Df : public ZEMMathVectorOps2<ZEMMathVector2Df, float>
{
public:
  using ZEMMathVectorOps2::ZEMMathVectorOps2;
};
