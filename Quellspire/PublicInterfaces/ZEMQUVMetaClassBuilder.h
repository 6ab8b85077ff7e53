#pragma once
// Fills a meta-class from the static row tables of a class's introspection
// glue: one row per property, attached property, method, event, event
// handler, command callback or command notification. The registry obtains a
// builder through the object model, takes the meta-class it makes and
// deletes the builder.
#include "ExportedByBrannox.h"
#include "ZEMQUVCommandCallbackFunc.h"
#include "ZEMQUVEventDescriptor.h"
#include "ZEMQUVMetaClass.h"

struct ZEMQUVMetaClassBuilderPropertyStruct
{
  const char* name;
  const char* declarativeName; // null or "" for none
  const char* type;
  int access;
  const char* tweakType;
  int valueTypeFlag;
  ZEMBaseUnknown_var (*getter)(ZEMBaseUnknown*);
  void (*setter)(ZEMBaseUnknown*, const ZEMBaseUnknown_var&); // null for a read-only property
  int uiPriority;
};

struct ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString
{
  const char* name;
  const char* declarativeName;
  const char* type;
  int access;
  const char* tweakType;
  int valueTypeFlag;
  ZEMUnicodeString (*getter)(ZEMBaseUnknown*);
  void (*setter)(ZEMBaseUnknown*, ZEMUnicodeString);
  int uiPriority;
};

struct ZEMQUVMetaClassBuilderPropertyStruct_int
{
  const char* name;
  const char* declarativeName;
  const char* type;
  int access;
  const char* tweakType;
  int valueTypeFlag;
  int (*getter)(ZEMBaseUnknown*);
  void (*setter)(ZEMBaseUnknown*, int);
  int uiPriority;
};

struct ZEMQUVMetaClassBuilderAttachedPropertyStruct
{
  const char* name;
  const char* declarativeName;
  const char* type;
  int access;
  const char* tweakType;
  int valueTypeFlag;
  // (owner instance, attached-to object)
  ZEMBaseUnknown_var (*getter)(ZEMBaseUnknown*, const ZEMBaseUnknown_var&);
  // (owner instance, attached-to object, value)
  void (*setter)(ZEMBaseUnknown*, const ZEMBaseUnknown_var&, const ZEMBaseUnknown_var&);
  int uiPriority;
};

struct ZEMQUVMetaClassBuilderMethodStruct
{
  const char* name;
  const char* declarativeName;
  const char* type;
  int valueTypeFlag;
  ZEMBaseUnknown_var (*caller)(ZEMBaseUnknown*);
};

struct ZEMQUVMetaClassBuilderEventStruct
{
  ZEMUnicodeString name;
  ZEMQUVPFGetEvent eventFunc;
};

struct ZEMQUVMetaClassBuilderEventHandlerStruct
{
  ZEMUnicodeString name;
  const ZEMMetaClass* argumentsClass;
  ZEMQUVEventHandler* (*handlerFunc)(ZEMBaseUnknown*);
};

struct ZEMQUVMetaClassBuilderCommandCallbackStruct
{
  ZEMUnicodeString name;
  ZEMQUVCommandCallbackFunc callback;
};

struct ZEMQUVMetaClassBuilderCommandNotificationStruct
{
  ZEMUnicodeString name;
  ZEMUnicodeString notificationClassName;
};

class ExportedByBrannox ZEMQUVMetaClassBuilder
{
public:
  ZEMQUVMetaClassBuilder();
  // Deletes nothing: the entries map, its descriptors and the meta-class
  // belong to the meta-class once it is created.
  ~ZEMQUVMetaClassBuilder();
  // Copies the fields as they are (the copy shares the map and the result).
  ZEMQUVMetaClassBuilder& operator=(const ZEMQUVMetaClassBuilder& i_other) = default;

  // The glue writes the three names directly.
  const char* _className = nullptr;
  const char* _declarativeClassName = nullptr;
  const char* _aliasClassNamespace = nullptr;

  void SetName(const char* i_className) { _className = i_className; }
  void SetParentMetaClass(ZEMQUVMetaClass* i_pParent) { _pParent = i_pParent; }
  void SetInstanciateFunc(ZEMQUVMetaClass::InstantiateFunc i_pFunc) { _pInstanciateFunc = i_pFunc; }
  void SetEventHandlersSupportDescriptor(ZEMQUVEventHandlersSupportDescriptor* i_pSupport) { _pSupport = i_pSupport; }

  // One descriptor per row; a null table is reported and adds nothing.
  void SetProperties(const int& i_count, const ZEMQUVMetaClassBuilderPropertyStruct* i_pProperties);
  void SetProperties_ZEMUnicodeString(const int& i_count,
                                      const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString* i_pProperties);
  void SetProperties_int(const int& i_count, const ZEMQUVMetaClassBuilderPropertyStruct_int* i_pProperties);
  void SetAttachedProperties(const int& i_count, const ZEMQUVMetaClassBuilderAttachedPropertyStruct* i_pProperties);
  void SetMethods(const int& i_count, const ZEMQUVMetaClassBuilderMethodStruct* i_pMethods);
  void SetEvents(const int& i_count, const ZEMQUVMetaClassBuilderEventStruct* i_pEvents);
  void SetEventHandlers(const int& i_count, const ZEMQUVMetaClassBuilderEventHandlerStruct* i_pEventHandlers);
  void SetCommandCallbacks(const int& i_count, const ZEMQUVMetaClassBuilderCommandCallbackStruct* i_pCommandCallbacks);
  void SetCommandNotifications(const int& i_count,
                               const ZEMQUVMetaClassBuilderCommandNotificationStruct* i_pCommandNotifications);

  // Stores the instantiate function, resolves the parent by name (null name:
  // no parent), clears (or sets) the support descriptor, creates the meta-class.
  void CreateMetaClass(ZEMQUVMetaClass::InstantiateFunc i_pInstanciateFunc, const char* i_parentClassName);
  void CreateMetaClass(ZEMQUVMetaClass::InstantiateFunc i_pInstanciateFunc, const char* i_parentClassName,
                       ZEMQUVEventHandlersSupportDescriptor* i_pSupport);
  // Creates the meta-class from the fields as they are.
  void CreateMetaClass();
  // The created meta-class, created first when there is none.
  ZEMQUVMetaClass* GetMetaClass();

private:
  ZEMUnicodeString OwnerName() const;
  // Stores a descriptor under a key, destroying the one it replaces when no
  // other key still holds it.
  void Store(const ZEMUnicodeString& i_key, ZEMQUVDescriptorBase* i_pDescriptor);
  void StoreNamed(const char* i_name, const char* i_declarativeName, ZEMQUVDescriptorBase* i_pDescriptor);
  // One descriptor per property or attached-property row.
  template <class Descriptor, class Getter, class Setter, class Row>
  void AddProperties(const int& i_count, const Row* i_pRows);

  ZEMQUVMetaClass::EntriesMap* _pEntries;
  ZEMQUVEventHandlersSupportDescriptor* _pSupport = nullptr;
  ZEMQUVMetaClass::InstantiateFunc _pInstanciateFunc = nullptr;
  ZEMQUVMetaClass* _pParent = nullptr;
  ZEMQUVMetaClass* _pMetaClass = nullptr;
};
