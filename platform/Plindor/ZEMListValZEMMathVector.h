#pragma once
// List of ZEMMathVector values, positions from 1.
#include "ZEMCollectionOf.h"
#include "ZEMMathVector.h"

class ZEMListValZEMMathVector : public ZEMCollectionOf<ZEMMathVector>
{
public:
  using ZEMCollectionOf::ZEMCollectionOf;
};
