#pragma once
// List of ZEMMathPoint values, positions from 1.
#include "ZEMMathListTemplate.h"
#include "ZEMMathPoint.h"

class ZEMListValZEMMathPoint : public ZEMMathListTemplate<ZEMMathPoint>
{
public:
  using ZEMMathListTemplate::ZEMMathListTemplate;
};
