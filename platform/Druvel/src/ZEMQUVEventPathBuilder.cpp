#include "ZEMQUVEventPathBuilder.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVEventArgs.h"

ZEMQUVEventPathBuilder::~ZEMQUVEventPathBuilder() = default;

namespace {
// Sets the sender on the arguments for the time of a dispatch and puts the
// previous one back, also when a handler throws.
class SenderScope
{
public:
  SenderScope(ZEMQUVEventArgs* i_pArgs, ZEMBaseUnknown* i_pSender) : _pArgs(i_pArgs), _pPrevious(i_pArgs->GetSender())
  {
    _pArgs->SetSender(i_pSender);
  }
  ~SenderScope() { _pArgs->SetSender(_pPrevious); }
  SenderScope(const SenderScope&) = delete;
  SenderScope& operator=(const SenderScope&) = delete;

private:
  ZEMQUVEventArgs* _pArgs;
  ZEMBaseUnknown* _pPrevious;
};
} // namespace

int ZEMQUVEventPathBuilder::Dispatch(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs)
{
  if (!i_pArgs) {
    Check_Pointer_Failed__("i_pArgs", __FILE__, __LINE__);
    return 0;
  }
  ZEMQUVEvent* pEvent = i_pArgs->GetEvent();
  if (!pEvent) return 1;

  ZEMQUVEventHandlersList path;
  BuildPath(pEvent, path);
  if (path.GetSize() == 0) return 1;

  // The arguments stay alive for the whole walk, whatever the handlers do.
  ZEMBaseUnknown_var spArgs(static_cast<ZEMBaseUnknown*>(i_pArgs));
  SenderScope sender(i_pArgs, i_pSender);
  for (int i = 0; i < path.GetSize(); ++i) path.Get(i)->GetHandler()->HandleEvent(i_pSender, i_pArgs);
  return 1;
}
