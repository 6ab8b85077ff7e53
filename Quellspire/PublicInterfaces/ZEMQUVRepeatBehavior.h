#pragma once
// How often a timeline runs: forever, or a number of iterations. A count of
// 0 means that no count was given; setting 0 keeps the previous count.
#include "ExportedByBrannox.h"

class ExportedByBrannox ZEMQUVRepeatBehavior
{
public:
  ZEMQUVRepeatBehavior() = default;
  ZEMQUVRepeatBehavior(const ZEMQUVRepeatBehavior& i_other) = default;
  ZEMQUVRepeatBehavior& operator=(const ZEMQUVRepeatBehavior& i_other) = default;
  virtual ~ZEMQUVRepeatBehavior();

  bool operator==(const ZEMQUVRepeatBehavior& i_other) const
  {
    return _forever == i_other._forever && _count == i_other._count;
  }

  unsigned char GetForeverFlag() const { return _forever; }
  void SetForeverFlag(unsigned char i_forever) { _forever = i_forever; }
  unsigned int GetCount() const { return _count; }
  // A count of 0 is ignored.
  void SetCount(unsigned int i_count)
  {
    if (i_count != 0) _count = i_count;
  }
  bool GetHasCountFlag() const { return _count != 0; }

private:
  unsigned char _forever = 0;
  unsigned int _count = 0;
};
