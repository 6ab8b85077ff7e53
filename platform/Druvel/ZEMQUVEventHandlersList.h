#pragma once
// A snapshot of registered handlers: each entry holds the event, the handler
// (with a reference of the list's own) and the flags it was added with. The
// list does not change when the support it came from changes.
#include <vector>
#include "ExportedByDruvel.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVEventHandler.h"

class ZEMQUVEvent;

class ExportedByDruvel ZEMQUVEventHandlersList
{
public:
  class ExportedByDruvel Entry
  {
  public:
    Entry(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
        : _pEvent(i_pEvent), _spHandler(i_pHandler), _flags(i_flags)
    {
    }
    ZEMQUVEvent* GetEvent() const { return _pEvent; }
    // No reference is added; the entry keeps the handler alive.
    ZEMQUVEventHandler* GetHandler() const { return _spHandler.get(); }
    int GetFlags() const { return _flags; }

  private:
    ZEMQUVEvent* _pEvent;
    ZEMInterfaceVar<ZEMQUVEventHandler> _spHandler;
    int _flags;
  };

  int GetSize() const { return static_cast<int>(_entries.size()); }
  // The entry at i_index, null outside 0 .. GetSize()-1.
  const Entry* Get(int i_index) const
  {
    return (i_index >= 0 && i_index < GetSize()) ? &_entries[static_cast<size_t>(i_index)] : nullptr;
  }
  void Append(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
  {
    _entries.emplace_back(i_pEvent, i_pHandler, i_flags);
  }

private:
  std::vector<Entry> _entries;
};
