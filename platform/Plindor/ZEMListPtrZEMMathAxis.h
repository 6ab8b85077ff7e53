#pragma once
// List of pointers to ZEMMathAxis objects, positions from 1. The list does not
// own the axes: it never copies or deletes them, and compares, finds and
// removes by pointer (two lists are equal when they hold the same axis
// objects in the same order).
#include "ZEMMathAxis.h"
#include "ZEMCollectionOf.h"

class ZEMListPtrZEMMathAxis : public ZEMCollectionOf<ZEMMathAxis*>
{
public:
  using ZEMCollectionOf::ZEMCollectionOf;
};
