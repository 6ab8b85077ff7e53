#pragma once
// What the editors suite shares: the introspection helpers of the test
// library and a recorder of the properties that an object announces.
#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "ZEMQUVEventSubscriberEventListener.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"

// Records the name of every "PropertiesChanged" entry the object sends.
class ChangeRecorder : public ZEMQUVEventSubscriberEventListener
{
public:
  void OnChanged(ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs* i_pArgs)
  {
    ZEMUnicodeString name;
    ZEMBaseUnknown_var value;
    i_pArgs->GetModifiedProperty(name, value);
    names.push_back(name.ConvertToUTF8());
  }
  std::vector<std::string> Take()
  {
    std::vector<std::string> taken;
    taken.swap(names);
    return taken;
  }
  std::vector<std::string> names;
};

// A recorder subscribed to the object's announcements.
inline ZEMInterfaceVar<ChangeRecorder> RecordChanges(const ZEMBaseUnknown_var& i_object)
{
  auto recorder = ZEMInterfaceVar<ChangeRecorder>::Adopt(new ChangeRecorder());
  Intro(i_object)->SubscribeToPropertiesChangedEvent(
      recorder.get(), static_cast<ZEMQUVPropertiesChangedMethod>(&ChangeRecorder::OnChanged));
  return recorder;
}

typedef std::vector<std::string> Names;
