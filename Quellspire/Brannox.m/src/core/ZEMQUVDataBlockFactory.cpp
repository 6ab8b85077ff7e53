// The data-block factory: run-time declarations of properties and event
// handlers, the anonymous meta-class built from them, its accessors and
// event-handler functions, and the handler getter of its event-handler
// entries.
#include "ZEMQUVDataBlockFactory.h"

#include <new>
#include <string>

#include "ZEMQUVCheck.h"
#include "ZEMQUVDataBlock.h"
#include "ZEMQUVDynamicCast.h"
#include "ZEMQUVEventDescriptor.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVEventHandlerGetter.h"
#include "ZEMQUVEventHandlersSupportDescriptor.h"
#include "ZEMQUVIntrospectableAdapter.h"
#include "ZEMQUVMetaClass.h"
#include "datablocks/ZEMQUVDataBlockTypes.h"

// ---------------------------------------------------------------------------
// The handler getter of event-handler entries

ZEMQUVGetPointerEventHandler::ZEMQUVGetPointerEventHandler(ZEMQUVEventHandler* i_pEventHandler)
    : _pEventHandler(i_pEventHandler)
{
}

ZEMQUVGetPointerEventHandler::~ZEMQUVGetPointerEventHandler()
{
  if (_pEventHandler) _pEventHandler->Release();
}

ZEMQUVEventHandler* ZEMQUVGetPointerEventHandler::GetEventHandler(ZEMBaseUnknown* i_pImplementation)
{
  if (!i_pImplementation) {
    Check_Pointer_Failed__("i_pImplementation", __FILE__, __LINE__);
    return nullptr;
  }
  if (!_pEventHandler) {
    Check_Pointer_Failed__("_pEventHandler", __FILE__, __LINE__);
    return nullptr;
  }
  _pEventHandler->AddRef();
  return _pEventHandler;
}

// ---------------------------------------------------------------------------
// Accessors and event-handler functions of data-block meta-classes

namespace {
ZEMQUVDataBlock* AsDataBlock(ZEMBaseUnknown* i_pObject)
{
  return QUVDynamicCast<ZEMQUVDataBlock>(i_pObject);
}

// Reads the block's value of one property. The typed reads keep the base's
// defaults (type code 0), so bindings always move boxed values.
class ZEMQUVDataBlockPropertyGetter final : public ZEMQUVPropertyGetter
{
public:
  explicit ZEMQUVDataBlockPropertyGetter(const ZEMUnicodeString& i_propertyName) : _propertyName(i_propertyName) {}
  ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation) override
  {
    ZEMQUVDataBlock* pImplementation = AsDataBlock(i_pImplementation);
    if (!pImplementation) {
      Check_Pointer_Failed__("pImplementation", __FILE__, __LINE__);
      return ZEMBaseUnknown_var();
    }
    return pImplementation->GetProperty(_propertyName);
  }

private:
  ZEMUnicodeString _propertyName;
};

// Writes one property through the block's SetProperty, so a binding or a
// trigger that writes into a block passes the block's checks. The typed
// writes keep the base's (they do nothing).
class ZEMQUVDataBlockPropertySetter final : public ZEMQUVPropertySetter
{
public:
  explicit ZEMQUVDataBlockPropertySetter(const ZEMUnicodeString& i_propertyName) : _propertyName(i_propertyName) {}
  void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value) override
  {
    ZEMQUVDataBlock* pImplementation = AsDataBlock(i_pImplementation);
    if (!pImplementation) {
      Check_Pointer_Failed__("pImplementation", __FILE__, __LINE__);
      return;
    }
    pImplementation->SetProperty(_propertyName, i_value);
  }

private:
  ZEMUnicodeString _propertyName;
};

int DataBlockAddHandler(ZEMBaseUnknown* i_pObj, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags)
{
  ZEMQUVDataBlock* pObj = AsDataBlock(i_pObj);
  if (!pObj) {
    Check_Pointer_Failed__("pObj", __FILE__, __LINE__);
    return 0;
  }
  return pObj->AddHandler(i_pEvent, i_pHandler, i_flags);
}

int DataBlockRemoveHandler(ZEMBaseUnknown* i_pObj, ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler)
{
  ZEMQUVDataBlock* pObj = AsDataBlock(i_pObj);
  if (!pObj) {
    Check_Pointer_Failed__("pObj", __FILE__, __LINE__);
    return 0;
  }
  return pObj->RemoveHandler(i_pEvent, i_pHandler);
}

int DataBlockDispatch(ZEMBaseUnknown* i_pObj, ZEMQUVEventArgs* i_pArgs)
{
  ZEMQUVDataBlock* pObj = AsDataBlock(i_pObj);
  if (!pObj) {
    Check_Pointer_Failed__("pObj", __FILE__, __LINE__);
    return 0;
  }
  return pObj->Dispatch(i_pArgs);
}

// The instantiate function of every data-block meta-class: an empty factory
// refuses to make a block, so a data-block meta-class cannot be
// instantiated by name.
ZEMBaseUnknown* InstantiateDataBlock()
{
  ZEMQUVDataBlockFactory factory;
  return factory.CreateDataBlock();
}

// Whether a default value fits a declared type.
bool DefaultFitsType(const ZEMUnicodeString& i_type, const ZEMBaseUnknown_var& i_value)
{
  const ZEMBaseUnknown* impl = i_value->GetImpl();
  if (ZEMQUVStartsWith(i_type, "enum--")) return impl->IsAKindOf("ZEMBoxingOfint") != 0;
  const ZEMUnicodeString valueType = ZEMQUVDataBlockValueTypeName(impl);
  if (ZEMQUVStartsWith(i_type, "bitfield--")) {
    // A bit-field box names its scope separator with two underscores.
    ZEMUnicodeString expected = i_type.SubString(10);
    expected.ReplaceAll("::", "__");
    return valueType == expected;
  }
  if (valueType == i_type) return true;
  const std::string type = i_type.ConvertToUTF8();
  return impl->IsAKindOf(type.c_str()) != 0;
}

ZEMQUVPropertyAccess MapAccess(ZEMQUVDataBlockFactory::Access i_access)
{
  const int access = static_cast<int>(i_access);
  return (access >= 0 && access <= 2) ? static_cast<ZEMQUVPropertyAccess>(access) : ZEMQUVReadOnly;
}

const ZEMUnicodeString& DataBlockClassName()
{
  static const ZEMUnicodeString s_name("ZEMQUVDataBlock");
  return s_name;
}
} // namespace

// ---------------------------------------------------------------------------
// The factory

ZEMQUVDataBlockFactory::ZEMQUVDataBlockFactory() = default;

ZEMQUVDataBlockFactory::~ZEMQUVDataBlockFactory()
{
  DropMetaClass();
}

void ZEMQUVDataBlockFactory::DropMetaClass()
{
  if (_pCurrentMetaClass) _pCurrentMetaClass->Release();
  _pCurrentMetaClass = nullptr;
}

void ZEMQUVDataBlockFactory::AddProperty(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type,
                                         Access i_access, const ZEMUnicodeString& i_className,
                                         const ZEMUnicodeString& i_tweakType, const ZEMBaseUnknown_var& i_value,
                                         int i_valueTypeFlag, int i_uiPriority,
                                         const ZEMUnicodeString& i_declarativeName)
{
  if (!(i_name.GetLengthInChar() > 0 && i_type.GetLengthInChar() > 0)) {
    Check_TRUE_Failed__("i_name.GetLengthInChar() > 0 && i_type.GetLengthInChar() > 0", __FILE__, __LINE__);
    return;
  }
  if (i_valueTypeFlag) {
    if (i_value.IsNull()) {
      Check_TRUE_Failed__("NULL_var != i_value", __FILE__, __LINE__);
      return;
    }
    if (!i_value->GetImpl()) {
      Check_Pointer_Failed__("i_value->GetImpl()", __FILE__, __LINE__);
      return;
    }
  }
  if (!i_value.IsNull() && !DefaultFitsType(i_type, i_value)) return;
  if (FindProperty(i_name) >= 0) return;
  AppendRow(i_name, i_type, i_access, i_className, i_tweakType, i_value, i_valueTypeFlag, i_uiPriority,
            i_declarativeName);
}

void ZEMQUVDataBlockFactory::AddProperty(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type,
                                         Access i_access, const ZEMUnicodeString& i_tweakType,
                                         const ZEMBaseUnknown_var& i_value, int i_valueTypeFlag, int i_uiPriority,
                                         const ZEMUnicodeString& i_declarativeName)
{
  AddProperty(i_name, i_type, i_access, DataBlockClassName(), i_tweakType, i_value, i_valueTypeFlag, i_uiPriority,
              i_declarativeName);
}

void ZEMQUVDataBlockFactory::AddEnum(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type, Access i_access,
                                     const ZEMUnicodeString&, const ZEMUnicodeString& i_tweakType,
                                     const ZEMBaseUnknown_var& i_value, int i_uiPriority,
                                     const ZEMUnicodeString& i_declarativeName)
{
  if (!(i_name.GetLengthInChar() > 0 && i_type.GetLengthInChar() > 0 && !i_value.IsNull())) {
    Check_TRUE_Failed__("i_name.GetLengthInChar() > 0 && i_type.GetLengthInChar() > 0 && NULL_var != i_value", __FILE__,
                        __LINE__);
    return;
  }
  if (!i_value->GetImpl()) {
    Check_Pointer_Failed__("i_value->GetImpl()", __FILE__, __LINE__);
    return;
  }
  if (!i_value->GetImpl()->IsAKindOf("ZEMBoxingOfint")) return;
  if (FindProperty(i_name) >= 0) return;
  AppendRow(i_name, ZEMUnicodeString("enum--") + i_type, i_access, DataBlockClassName(), i_tweakType, i_value, 1,
            i_uiPriority, i_declarativeName);
}

void ZEMQUVDataBlockFactory::AppendRow(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type, Access i_access,
                                       const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType,
                                       const ZEMBaseUnknown_var& i_value, int i_valueTypeFlag, int i_uiPriority,
                                       const ZEMUnicodeString& i_declarativeName)
{
  DropMetaClass();
  PropertyRow row;
  // A setter is made whatever the access: the block's SetProperty refuses
  // writes of read-only properties itself.
  row._descriptor =
      ZEMQUVPropertyDescriptor(i_name, i_declarativeName, i_type, MapAccess(i_access), i_className, i_tweakType,
                               ZEMUnicodeString(), ZEMUnicodeString(), i_valueTypeFlag ? 1 : 0, i_uiPriority,
                               new ZEMQUVDataBlockPropertyGetter(i_name), new ZEMQUVDataBlockPropertySetter(i_name));
  row._value = i_value;
  _propertyDescriptors.Append(row);
}

void ZEMQUVDataBlockFactory::AddEventHandler(const ZEMUnicodeString& i_eventHandlerName,
                                             ZEMQUVEventHandler* i_pEventHandler)
{
  if (!(i_eventHandlerName.GetLengthInChar() > 0)) {
    Check_TRUE_Failed__("i_eventHandlerName.GetLengthInChar() > 0", __FILE__, __LINE__);
    return;
  }
  if (!i_pEventHandler) {
    Check_Pointer_Failed__("i_pEventHandler", __FILE__, __LINE__);
    return;
  }
  DropMetaClass();
  // The getter takes over the caller's reference, the descriptor the getter's.
  // A handler without arguments class gives a descriptor without name (the
  // descriptor reports it); it is declared all the same, so the factory makes
  // blocks, whose meta-class no lookup by the handler's name finds it in.
  const ZEMQUVEventHandlerDescriptor descriptor(i_eventHandlerName, i_pEventHandler->GetArgsMetaClass(),
                                                new ZEMQUVGetPointerEventHandler(i_pEventHandler),
                                                DataBlockClassName());
  _eventHandlerDescriptors.Append(descriptor);
}

namespace {
// Removes the element at i_index and resets the slot it vacates, so the
// removed declaration's accessors, handler and default value are released
// now rather than when the array next grows.
template <class T> void RemoveRow(ZEMQUVArray<T>& io_rows, int i_index)
{
  io_rows.RemoveAt(i_index);
  io_rows.Append(T());
  io_rows.RemoveAt(io_rows.GetLength() - 1);
}
} // namespace

void ZEMQUVDataBlockFactory::RemoveProperty(const ZEMUnicodeString& i_name)
{
  if (!(i_name.GetLengthInChar() > 0)) {
    Check_TRUE_Failed__("i_name.GetLengthInChar() > 0", __FILE__, __LINE__);
    return;
  }
  const int index = FindProperty(i_name);
  if (index < 0) return;
  DropMetaClass();
  RemoveRow(_propertyDescriptors, index);
}

void ZEMQUVDataBlockFactory::RemoveEventHandler(const ZEMUnicodeString& i_eventHandlerName)
{
  if (!(i_eventHandlerName.GetLengthInChar() > 0)) {
    Check_TRUE_Failed__("i_eventHandlerName.GetLengthInChar() > 0", __FILE__, __LINE__);
    return;
  }
  const int index = FindEventHandler(i_eventHandlerName);
  if (index < 0) return;
  DropMetaClass();
  RemoveRow(_eventHandlerDescriptors, index);
}

int ZEMQUVDataBlockFactory::FindProperty(const ZEMUnicodeString& i_name) const
{
  if (!(i_name.GetLengthInChar() > 0)) {
    Check_TRUE_Failed__("i_name.GetLengthInChar() > 0", __FILE__, __LINE__);
    return -1;
  }
  for (int i = 0; i < _propertyDescriptors.GetLength(); ++i)
    if (_propertyDescriptors[i]._descriptor.GetName() == i_name) return i;
  return -1;
}

int ZEMQUVDataBlockFactory::FindEventHandler(const ZEMUnicodeString& i_eventHandlerName) const
{
  if (!(i_eventHandlerName.GetLengthInChar() > 0)) {
    Check_TRUE_Failed__("i_eventHandlerName.GetLengthInChar() > 0", __FILE__, __LINE__);
    return -1;
  }
  for (int i = 0; i < _eventHandlerDescriptors.GetLength(); ++i)
    if (_eventHandlerDescriptors[i].GetName() == i_eventHandlerName) return i;
  return -1;
}

ZEMQUVDataBlock* ZEMQUVDataBlockFactory::CreateDataBlock()
{
  if (!(_propertyDescriptors.GetLength() > 0 || _eventHandlerDescriptors.GetLength() > 0)) {
    Check_TRUE_Failed__("_propertyDescriptors.GetLength() > 0 || _eventHandlerDescriptors.GetLength() > 0", __FILE__,
                        __LINE__);
    return nullptr;
  }
  if (!_pCurrentMetaClass) CreateMetaClass();
  if (!_pCurrentMetaClass) return nullptr; // reported by CreateMetaClass
  ZEMQUVDataBlock* block = new ZEMQUVDataBlock(_pCurrentMetaClass);
  for (const PropertyRow& row : _propertyDescriptors) {
    if (row._descriptor.GetValueTypeFlag() == 1 && row._value.IsNull()) {
      block->Release();
      CheckFailure__("Can't create a property of value type with NULL_var as value.", __FILE__, __LINE__);
      return nullptr;
    }
    block->InitProperty(row._descriptor.GetName(), row._value);
  }
  return block;
}

void ZEMQUVDataBlockFactory::CreateMetaClass()
{
  DropMetaClass();
  auto* entries = new ZEMQUVMetaClass::EntriesMap();
  // A name given twice keeps the later entry; the one it replaces is freed.
  auto put = [entries](const ZEMUnicodeString& i_key, ZEMQUVDescriptorBase* i_pDescriptor) {
    if (ZEMQUVDescriptorBase** existing = entries->Locate(i_key)) {
      delete *existing;
      *existing = i_pDescriptor;
      return;
    }
    entries->Set(i_key, i_pDescriptor);
  };
  for (const PropertyRow& row : _propertyDescriptors)
    put(row._descriptor.GetName(), new ZEMQUVPropertyDescriptor(row._descriptor));
  put(ZEMUnicodeString("PropertiesChanged"),
      new ZEMQUVEventDescriptor("PropertiesChanged", &ZEMQUVIntrospectableAdapter::PropertiesChanged,
                                DataBlockClassName()));
  for (const ZEMQUVEventHandlerDescriptor& descriptor : _eventHandlerDescriptors)
    put(descriptor.GetName(), new ZEMQUVEventHandlerDescriptor(descriptor));

  const ZEMQUVEventHandlersSupportDescriptor support("AddHandler", &DataBlockAddHandler, "RemoveHandler",
                                                     &DataBlockRemoveHandler, "Dispatch", &DataBlockDispatch);
  // A null class name: the meta-class is anonymous and reference counted by
  // its users (the factory keeps the creation reference).
  _pCurrentMetaClass =
      new (std::nothrow) ZEMQUVMetaClass(nullptr, "", "", entries, &support, &InstantiateDataBlock, nullptr);
  if (!_pCurrentMetaClass) {
    Check_Pointer_Failed__("_pCurrentMetaClass", __FILE__, __LINE__);
    auto* it = entries->CreateIterator();
    for (; !it->IsDone(); it->Next())
      delete it->CurrentItem()->GetValue();
    delete it;
    delete entries;
  }
}
