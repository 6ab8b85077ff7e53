#pragma once
// List of ZEMMathVector values, positions from 1.
#include "ZEMMathListTemplate.h"
#include "ZEMMathVector.h"

class ZEMListValZEMMathVector : public ZEMMathListTemplate<ZEMMathVector>
{
public:
  using ZEMMathListTemplate::ZEMMathListTemplate;
};
