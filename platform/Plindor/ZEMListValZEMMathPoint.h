#pragma once
// List of ZEMMathPoint values, positions from 1.
#include "ZEMCollectionOf.h"
#include "ZEMMathPoint.h"

class ZEMListValZEMMathPoint : public ZEMCollectionOf<ZEMMathPoint>
{
public:
  using ZEMCollectionOf::ZEMCollectionOf;
};
