#pragma once
// List of ZEMMathPlane values, positions from 1.
#include "ZEMCollectionOf.h"
#include "ZEMMathPlane.h"

class ZEMListValZEMMathPlane : public ZEMCollectionOf<ZEMMathPlane>
{
public:
  using ZEMCollectionOf::ZEMCollectionOf;
};
