#pragma once
// Base of the actions a trigger runs: it remembers whether it is the current
// (started) action.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"

class ExportedByBrannox ZEMQUVTriggerAction : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVTriggerAction)
public:
  ZEMQUVTriggerAction() = default;
  ~ZEMQUVTriggerAction() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }
  // Makes the action current; derived actions call it first and answer
  // whether they started.
  virtual bool Start();
  // Makes the action idle; nothing is undone.
  virtual void Stop();

protected:
  unsigned char GetCurrentActionFlag() const { return _currentAction; }

private:
  unsigned char _currentAction = 0;
};
