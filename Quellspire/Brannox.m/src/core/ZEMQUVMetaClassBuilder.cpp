// Meta-class builders: descriptors from the row tables of a class's glue.
#include "ZEMQUVMetaClassBuilder.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVStaticAccessors.h"
#include "ZEMSysEnvironment.h"

namespace {
// Read once, at load: descriptors then record the declarative class name as
// their owner when the builder has one.
const bool s_usesDeclarativeNames = ZEMGetEnv("QUV_USES_DECLARATIVE_NAMES") != nullptr;

bool HasText(const char* i_text) { return i_text && *i_text; }
} // namespace

ZEMQUVMetaClassBuilder::ZEMQUVMetaClassBuilder() : _pEntries(new ZEMQUVMetaClass::EntriesMap(0)) {}

ZEMQUVMetaClassBuilder::~ZEMQUVMetaClassBuilder()
{
  _className = _declarativeClassName = _aliasClassNamespace = nullptr;
  _pEntries = nullptr;
  _pSupport = nullptr;
  _pInstanciateFunc = nullptr;
  _pParent = _pMetaClass = nullptr;
}

ZEMUnicodeString ZEMQUVMetaClassBuilder::OwnerName() const
{
  if (s_usesDeclarativeNames && _declarativeClassName) return ZEMUnicodeString(_declarativeClassName);
  return ZEMUnicodeString(_className);
}

void ZEMQUVMetaClassBuilder::Store(const ZEMUnicodeString& i_key, ZEMQUVDescriptorBase* i_pDescriptor)
{
  ZEMQUVMetaClass::EntriesChanged(); // the map may already serve a meta-class
  ZEMQUVDescriptorBase** existing = _pEntries->Locate(i_key);
  if (!existing) {
    _pEntries->Set(i_key, i_pDescriptor);
    return;
  }
  ZEMQUVDescriptorBase* replaced = *existing;
  if (replaced == i_pDescriptor) return;
  *existing = i_pDescriptor;
  // A later row replaces an earlier one: the earlier descriptor goes, unless
  // it still stands under another key (its name or declarative name).
  bool stillHeld = false;
  auto* it = _pEntries->CreateIterator();
  for (; !it->IsDone() && !stillHeld; it->Next())
    if (auto* entry = it->CurrentItem()) stillHeld = entry->GetValue() == replaced;
  delete it;
  if (!stillHeld) delete replaced;
}

void ZEMQUVMetaClassBuilder::StoreNamed(const char* i_name, const char* i_declarativeName,
                                        ZEMQUVDescriptorBase* i_pDescriptor)
{
  Store(ZEMUnicodeString(i_name), i_pDescriptor);
  if (HasText(i_declarativeName)) Store(ZEMUnicodeString(i_declarativeName), i_pDescriptor);
}

template <class Descriptor, class Getter, class Setter, class Row>
void ZEMQUVMetaClassBuilder::AddProperties(const int& i_count, const Row* i_pRows)
{
  if (!i_pRows) {
    Check_Pointer_Failed__("i_pProperties", __FILE__, __LINE__);
    return;
  }
  const ZEMUnicodeString owner = OwnerName();
  for (int i = 0; i < i_count; ++i) {
    const Row& row = i_pRows[i];
    Setter* setter = row.setter ? new Setter(row.setter) : nullptr;
    Getter* getter = new Getter(row.getter);
    auto* d = new Descriptor(row.name, row.declarativeName, row.type, static_cast<ZEMQUVPropertyAccess>(row.access),
                             owner, row.tweakType, ZEMUnicodeString(), ZEMUnicodeString(), row.valueTypeFlag,
                             row.uiPriority, getter, setter);
    StoreNamed(row.name, row.declarativeName, d);
  }
}

void ZEMQUVMetaClassBuilder::SetProperties(const int& i_count, const ZEMQUVMetaClassBuilderPropertyStruct* i_pProperties)
{
  AddProperties<ZEMQUVPropertyDescriptor, ZEMQUVStaticPropertyGetter, ZEMQUVStaticPropertySetter>(i_count,
                                                                                                i_pProperties);
}

void ZEMQUVMetaClassBuilder::SetProperties_ZEMUnicodeString(
    const int& i_count, const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString* i_pProperties)
{
  AddProperties<ZEMQUVPropertyDescriptor, ZEMQUVStaticPropertyGetter_ZEMUnicodeString,
                ZEMQUVStaticPropertySetter_ZEMUnicodeString>(i_count, i_pProperties);
}

void ZEMQUVMetaClassBuilder::SetProperties_int(const int& i_count,
                                               const ZEMQUVMetaClassBuilderPropertyStruct_int* i_pProperties)
{
  AddProperties<ZEMQUVPropertyDescriptor, ZEMQUVStaticPropertyGetter_int, ZEMQUVStaticPropertySetter_int>(
      i_count, i_pProperties);
}

void ZEMQUVMetaClassBuilder::SetAttachedProperties(const int& i_count,
                                                   const ZEMQUVMetaClassBuilderAttachedPropertyStruct* i_pProperties)
{
  AddProperties<ZEMQUVAttachedPropertyDescriptor, ZEMQUVStaticAttachedPropertyGetter,
                ZEMQUVStaticAttachedPropertySetter>(i_count, i_pProperties);
}

void ZEMQUVMetaClassBuilder::SetMethods(const int& i_count, const ZEMQUVMetaClassBuilderMethodStruct* i_pMethods)
{
  if (!i_pMethods) {
    Check_Pointer_Failed__("i_pMethods", __FILE__, __LINE__);
    return;
  }
  const ZEMUnicodeString owner = OwnerName();
  for (int i = 0; i < i_count; ++i) {
    const ZEMQUVMetaClassBuilderMethodStruct& row = i_pMethods[i];
    auto* d = new ZEMQUVMethodDescriptor(row.name, row.declarativeName, row.type, owner, row.valueTypeFlag,
                                         new ZEMQUVStaticMethodCaller(row.caller));
    StoreNamed(row.name, row.declarativeName, d);
  }
}

void ZEMQUVMetaClassBuilder::SetEvents(const int& i_count, const ZEMQUVMetaClassBuilderEventStruct* i_pEvents)
{
  if (!i_pEvents) {
    Check_Pointer_Failed__("i_pEvents", __FILE__, __LINE__);
    return;
  }
  const ZEMUnicodeString owner = OwnerName();
  for (int i = 0; i < i_count; ++i) {
    const ZEMQUVMetaClassBuilderEventStruct& row = i_pEvents[i];
    if (_pEntries->Contains(row.name)) continue; // a name already taken keeps its entry
    ZEMQUVMetaClass::EntriesChanged();
    _pEntries->Set(row.name, new ZEMQUVEventDescriptor(row.name, row.eventFunc, owner));
  }
}

void ZEMQUVMetaClassBuilder::SetEventHandlers(const int& i_count,
                                              const ZEMQUVMetaClassBuilderEventHandlerStruct* i_pEventHandlers)
{
  if (!i_pEventHandlers) {
    Check_Pointer_Failed__("i_pEventHandlers", __FILE__, __LINE__);
    return;
  }
  const ZEMUnicodeString owner = OwnerName();
  for (int i = 0; i < i_count; ++i) {
    const ZEMQUVMetaClassBuilderEventHandlerStruct& row = i_pEventHandlers[i];
    auto* getter = new ZEMQUVStaticEventHandlerGetter(row.handlerFunc);
    Store(row.name, new ZEMQUVEventHandlerDescriptor(row.name, row.argumentsClass, getter, owner));
  }
}

void ZEMQUVMetaClassBuilder::SetCommandCallbacks(const int& i_count,
                                                 const ZEMQUVMetaClassBuilderCommandCallbackStruct* i_pCommandCallbacks)
{
  if (!i_pCommandCallbacks) {
    Check_Pointer_Failed__("i_pCommandCallbacks", __FILE__, __LINE__);
    return;
  }
  for (int i = 0; i < i_count; ++i) {
    const ZEMQUVMetaClassBuilderCommandCallbackStruct& row = i_pCommandCallbacks[i];
    Store(row.name, new ZEMQUVCommandCallbackDescriptor(row.name, row.callback));
  }
}

void ZEMQUVMetaClassBuilder::SetCommandNotifications(
    const int& i_count, const ZEMQUVMetaClassBuilderCommandNotificationStruct* i_pCommandNotifications)
{
  if (!i_pCommandNotifications) {
    Check_Pointer_Failed__("i_pCommandNotifications", __FILE__, __LINE__);
    return;
  }
  for (int i = 0; i < i_count; ++i) {
    const ZEMQUVMetaClassBuilderCommandNotificationStruct& row = i_pCommandNotifications[i];
    Store(row.name, new ZEMQUVCommandNotificationDescriptor(row.name, row.notificationClassName, nullptr));
  }
}

void ZEMQUVMetaClassBuilder::CreateMetaClass(ZEMQUVMetaClass::InstantiateFunc i_pInstanciateFunc,
                                             const char* i_parentClassName)
{
  CreateMetaClass(i_pInstanciateFunc, i_parentClassName, nullptr);
}

void ZEMQUVMetaClassBuilder::CreateMetaClass(ZEMQUVMetaClass::InstantiateFunc i_pInstanciateFunc,
                                             const char* i_parentClassName,
                                             ZEMQUVEventHandlersSupportDescriptor* i_pSupport)
{
  _pInstanciateFunc = i_pInstanciateFunc;
  _pParent = i_parentClassName ? ZEMQUVMetaClass::ForName(ZEMUnicodeString(i_parentClassName)) : nullptr;
  _pSupport = i_pSupport;
  CreateMetaClass();
}

void ZEMQUVMetaClassBuilder::CreateMetaClass()
{
  if (!_className) Check_Pointer_Failed__("_className", __FILE__, __LINE__);
  _pMetaClass = new ZEMQUVMetaClass(_className, _declarativeClassName, _aliasClassNamespace, _pEntries, _pSupport,
                                    _pInstanciateFunc, _pParent);
}

ZEMQUVMetaClass* ZEMQUVMetaClassBuilder::GetMetaClass()
{
  if (!_pMetaClass) CreateMetaClass();
  return _pMetaClass;
}
