/*
 * Shares one data block by reference count; CloneIfShared trades the caller's share for a copy
 * when others hold the block too.
 */
#include "ZEMQUVImplicitSharedData.h"

#include "ZEMQUVCheck.h"

ZEMQUVImplicitSharedData::~ZEMQUVImplicitSharedData() = default;

ZEMQUVImplicitSharedData* ZEMQUVImplicitSharedData::Attach()
{
  _cShare.fetch_add(1, std::memory_order_relaxed);
  return this;
}

int ZEMQUVImplicitSharedData::Detach()
{
  // fetch_sub answers the count before the subtraction, hence the - 1; the release/acquire order
  // makes other sharers' writes visible before the delete.
  int left = _cShare.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) delete this;
  return left;
}

ZEMQUVImplicitSharedData* ZEMQUVImplicitSharedData::CloneIfShared()
{
  if (!IsShared()) return this;
  ZEMQUVImplicitSharedData* pClone = Clone();
  if (!pClone) {
    Check_Pointer_Failed__("pClone", __FILE__, __LINE__, "Copy of shared data failed; the data stays shared.");
    return this;
  }
  // Another sharer may have left meanwhile: Detach handles the last one.
  Detach();
  return pClone;
}
