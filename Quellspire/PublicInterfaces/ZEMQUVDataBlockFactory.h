#pragma once
// Declares the properties and event handlers of a kind of data block at run
// time and makes data blocks of that kind. Each declared property carries a
// default value that every new block starts with.
//
// From the declarations the factory builds an anonymous meta-class (empty
// class name, reference counted by the blocks that use it) whose accessors
// read and write the block's values by name, whose only event is
// "PropertiesChanged" and whose event-handler functions act on data blocks.
// It is built at the first CreateDataBlock and again after every change of
// the declarations; blocks already made keep the meta-class they were made
// with.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVArray.h"
#include "ZEMQUVEventHandlerDescriptor.h"
#include "ZEMQUVPropertyDescriptor.h"
#include "ZEMUnicodeString.h"

class ZEMQUVDataBlock;
class ZEMQUVEventHandler;
class ZEMQUVMetaClass;

class ExportedByBrannox ZEMQUVDataBlockFactory
{
public:
  // Access of a declared property: 0, 1 and 2 are recorded as they are (1 is
  // read-only); any other value is recorded as read-only.
  enum Access : int
  {
    ReadWrite = 0,
    ReadOnly = 1
  };

  ZEMQUVDataBlockFactory();
  virtual ~ZEMQUVDataBlockFactory();
  ZEMQUVDataBlockFactory(const ZEMQUVDataBlockFactory&) = delete;
  ZEMQUVDataBlockFactory& operator=(const ZEMQUVDataBlockFactory&) = delete;

  // Declares a property. A value property (i_valueTypeFlag not 0) needs a
  // default value. A default value that does not fit the type, or a name
  // already declared, makes the call do nothing, silently.
  void AddProperty(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type, Access i_access,
                   const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType,
                   const ZEMBaseUnknown_var& i_value, int i_valueTypeFlag, int i_uiPriority,
                   const ZEMUnicodeString& i_declarativeName);
  // The same with the class name "ZEMQUVDataBlock".
  void AddProperty(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type, Access i_access,
                   const ZEMUnicodeString& i_tweakType, const ZEMBaseUnknown_var& i_value, int i_valueTypeFlag,
                   int i_uiPriority, const ZEMUnicodeString& i_declarativeName);
  // Declares a property of type "enum--" + i_type holding a boxed int (the
  // class name recorded is "ZEMQUVDataBlock"; i_className is not read).
  void AddEnum(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type, Access i_access,
               const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType,
               const ZEMBaseUnknown_var& i_value, int i_uiPriority, const ZEMUnicodeString& i_declarativeName);
  // Declares an event handler; takes over the caller's reference to the
  // handler when it declares it (on a refusal the caller keeps it). A name
  // already declared is declared again; the later declaration wins.
  void AddEventHandler(const ZEMUnicodeString& i_eventHandlerName, ZEMQUVEventHandler* i_pEventHandler);
  // Removes the first declaration of that name; an unknown name changes nothing.
  void RemoveProperty(const ZEMUnicodeString& i_name);
  void RemoveEventHandler(const ZEMUnicodeString& i_eventHandlerName);
  // Index of the first property row of that name, -1 when none.
  int FindProperty(const ZEMUnicodeString& i_name) const;

  // A new block holding every default value, owned by the caller; null
  // (reported) when nothing is declared.
  ZEMQUVDataBlock* CreateDataBlock();

private:
  // One declared property: its descriptor (with its accessors) and its
  // default value.
  struct PropertyRow
  {
    ZEMQUVPropertyDescriptor _descriptor;
    ZEMBaseUnknown_var _value;
  };

  int FindEventHandler(const ZEMUnicodeString& i_eventHandlerName) const;
  void AppendRow(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type, Access i_access,
                 const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType,
                 const ZEMBaseUnknown_var& i_value, int i_valueTypeFlag, int i_uiPriority,
                 const ZEMUnicodeString& i_declarativeName);
  void DropMetaClass();
  void CreateMetaClass();

  ZEMQUVMetaClass* _pCurrentMetaClass = nullptr;
  ZEMQUVArray<PropertyRow> _propertyDescriptors;
  ZEMQUVArray<ZEMQUVEventHandlerDescriptor> _eventHandlerDescriptors;
};
