#pragma once
// Base of the bodies of copy-on-write values. A body is born with one sharer;
// each value sharing it Attaches, each value leaving it Detaches (the last
// Detach deletes it). Before a change, a value replaces its body with
// CloneIfShared, which answers a private copy made by Clone when others share
// the body. The share count is atomic; the body's content is not protected.
//
//   _pData = static_cast<MyData*>(_pData->CloneIfShared());
#include <atomic>
#include "ExportedByDruvel.h"

class ExportedByDruvel ZEMQUVImplicitSharedData
{
public:
  ZEMQUVImplicitSharedData() = default;
  // A copy is a new body: one sharer.
  ZEMQUVImplicitSharedData(const ZEMQUVImplicitSharedData&) : _cShare(1) {}
  ZEMQUVImplicitSharedData& operator=(const ZEMQUVImplicitSharedData&) { return *this; }
  virtual ~ZEMQUVImplicitSharedData();

  // One more sharer; answers this body.
  ZEMQUVImplicitSharedData* Attach();
  // One sharer less; deletes the body when none is left. Answers the number
  // of sharers left.
  int Detach();
  // When the body has other sharers: detaches from it and answers a new
  // private body (one sharer) made by Clone. Otherwise answers this body.
  // A Clone that fails is reported; the body is then kept shared.
  ZEMQUVImplicitSharedData* CloneIfShared();

  int GetShareCount() const { return _cShare.load(std::memory_order_acquire); }
  int IsShared() const { return GetShareCount() > 1; }

protected:
  // A new body with the same content, one sharer.
  virtual ZEMQUVImplicitSharedData* Clone() const = 0;

private:
  std::atomic<int> _cShare{1};
};
