#pragma once
// What the data-block suites share: a handler that records the change events
// it receives, owned blocks, and a component class that counts its instances.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVDataBlock.h"
#include "ZEMQUVDataBlockFactory.h"
#include "ZEMQUVDataBlockPrivate.h"
#include "ZEMQUVEvent.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVPropertiesChangedEventArgs.h"

typedef ZEMInterfaceVar<ZEMQUVDataBlock> DataBlock_var;

// Takes over the creation reference of a block.
inline DataBlock_var Own(ZEMQUVDataBlock* i_pBlock)
{
  return DataBlock_var::Adopt(i_pBlock);
}

inline int IntValue(const ZEMBaseUnknown_var& i_value)
{
  int v = -12345;
  ZEMBoxingOfint::Unbox(i_value, v);
  return v;
}

inline std::string TextValue(const ZEMBaseUnknown_var& i_value)
{
  ZEMUnicodeString s("<none>");
  ZEMBoxingOfZEMUnicodeString::Unbox(i_value, s);
  return s.ConvertToUTF8();
}

// Records every change event: its name and its {name: value} map.
class ChangeRecorder : public ZEMQUVEventHandler
{
public:
  struct Received
  {
    std::string event;
    std::map<std::string, ZEMBaseUnknown_var> values;
  };

  void HandleEvent(ZEMBaseUnknown* i_pSender, ZEMQUVEventArgs* i_pArgs) override
  {
    auto* args = dynamic_cast<ZEMQUVPropertiesChangedEventArgs*>(i_pArgs);
    Received r;
    r.event = i_pArgs->GetEvent()->GetName();
    if (args) {
      ZEMQUVArray<ZEMUnicodeString> names;
      args->GetModifiedProperties(names);
      for (const ZEMUnicodeString& n : names)
        r.values[n.ConvertToUTF8()] = args->GetPropertyValue(n);
    }
    received.push_back(r);
    if (onEvent) onEvent(i_pSender, args);
  }
  const ZEMMetaClass* GetArgsMetaClass() const override { return ZEMQUVPropertiesChangedEventArgs::MetaObject(); }

  // The names of one received event, in order of the map, joined by ",".
  std::string Names(size_t i_index) const
  {
    std::string s;
    for (const auto& [name, value] : received.at(i_index).values)
      s += (s.empty() ? "" : ",") + name;
    return s;
  }

  std::vector<Received> received;
  std::function<void(ZEMBaseUnknown*, ZEMQUVPropertiesChangedEventArgs*)> onEvent;
};
typedef ZEMInterfaceVar<ChangeRecorder> ChangeRecorder_var;

inline ChangeRecorder_var NewRecorder()
{
  return ChangeRecorder_var::Adopt(new ChangeRecorder());
}

// A component that is not a box; counts its live instances.
class CountedObject : public ZEMBaseUnknown
{
public:
  CountedObject() { ++Live(); }
  ~CountedObject() override { --Live(); }
  static int& Live()
  {
    static int s_live = 0;
    return s_live;
  }
};

// A component of a class made at run time under the given name (a stand-in
// for classes of other libraries: bit-field boxes, pixel images).
class NamedObject : public ZEMBaseUnknown
{
public:
  explicit NamedObject(const char* i_className) : _pMeta(Meta(i_className)) {}
  const ZEMMetaClass* GetMetaObject() const override { return _pMeta; }
  static const ZEMMetaClass* Meta(const char* i_className)
  {
    kwo::internal::om_guard guard;
    return kwo::internal::fct_RetrieveMetaObject(i_className, ZEMMetaClass::Implementation,
                                                 ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test", sizeof(NamedObject));
  }

private:
  const ZEMMetaClass* _pMeta;
};

inline ZEMBaseUnknown_var MakeNamed(const char* i_className)
{
  return ZEMBaseUnknown_var::Adopt(new NamedObject(i_className));
}
