#pragma once
// Maker and owner of events. Every NewEvent makes a new event, which lives
// until the factory is destroyed; callers keep the pointer (usually in a
// function-local static) and never delete it. NewEvent may be called from
// several threads.
#include <memory>
#include <mutex>
#include <vector>
#include "ExportedByDruvel.h"

class ZEMMetaClass;
class ZEMQUVEvent;

class ExportedByDruvel ZEMQUVEventFactory
{
public:
  ZEMQUVEventFactory();
  ~ZEMQUVEventFactory(); // destroys every event it made
  ZEMQUVEventFactory(const ZEMQUVEventFactory&) = delete;
  ZEMQUVEventFactory& operator=(const ZEMQUVEventFactory&) = delete;

  // A new event. i_pArgumentType and i_pOwnerType are object-model
  // meta-objects (the arguments class and the declaring class); either may be
  // null. A null or empty name is reported and answers null.
  ZEMQUVEvent* NewEvent(const char* i_name, int i_propagation, const ZEMMetaClass* i_pArgumentType,
                        const ZEMMetaClass* i_pOwnerType);

  // The number of events made so far.
  int GetEventCount() const;

private:
  mutable std::mutex _mutex;
  std::vector<ZEMQUVEvent*> _events;
};
