#pragma once
// Free vector in space, double components. Default (0, 0, 0).
#include "ZEMMathComponents.h"

class ZEMMathVector : public ZEMMathVectorOps3<ZEMMathVector, double>
{
public:
  using ZEMMathVectorOps3::ZEMMathVectorOps3;
};
