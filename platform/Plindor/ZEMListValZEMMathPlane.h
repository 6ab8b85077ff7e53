#pragma once
// List of ZEMMathPlane values, positions from 1.
#include "ZEMMathListTemplate.h"
#include "ZEMMathPlane.h"

class ZEMListValZEMMathPlane : public ZEMMathListTemplate<ZEMMathPlane>
{
public:
  using ZEMMathListTemplate::ZEMMathListTemplate;
};
