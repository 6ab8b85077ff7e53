#pragma once
// Free vector in space, float components. Default (0, 0, 0).
#include "ZEMMathComponents.h"

class ZEMMathVectorf : public ZEMMathVectorOps3<ZEMMathVectorf, float>
{
public:
  using ZEMMathVectorOps3::ZEMMathVectorOps3;
};
