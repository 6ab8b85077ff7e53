#pragma once
// The static accessors: each wraps one plain function that a class's
// introspection glue provides. Values cross them boxed; the typed variants
// box and unbox around native functions and offer unboxed entry points.
//
// The boxed Get, Set and Call of the untyped accessors and the typed getters
// check the object; the typed setters' Set and every unboxed entry point
// call the function without checking it (callers pass a live object). An
// accessor built with a null function (reported then) answers the neutral
// value, a null value, 0 or "", and writes nothing.
#include "ZEMQUVAttachedPropertyGetter.h"
#include "ZEMQUVAttachedPropertySetter.h"
#include "ZEMQUVMethodCaller.h"
#include "ZEMQUVPropertyGetter.h"
#include "ZEMQUVPropertySetter.h"

class ExportedByBrannox ZEMQUVStaticPropertyGetter : public ZEMQUVPropertyGetter
{
public:
  typedef ZEMBaseUnknown_var (*Function)(ZEMBaseUnknown*);
  explicit ZEMQUVStaticPropertyGetter(Function i_pGetterFunc);
  ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation) override;

private:
  Function _pGetterFunc;
};

class ExportedByBrannox ZEMQUVStaticPropertyGetter_int : public ZEMQUVPropertyGetter
{
public:
  typedef int (*Function)(ZEMBaseUnknown*);
  explicit ZEMQUVStaticPropertyGetter_int(Function i_pGetterFunc);
  ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation) override;
  int Get_int(ZEMBaseUnknown* i_pImplementation) override { return _pGetterFunc ? _pGetterFunc(i_pImplementation) : 0; }
  ZEMQUVPropertyTypeCode GetPropertyType() override { return ZEMQUVIntPropertyType; }

private:
  Function _pGetterFunc;
};

class ExportedByBrannox ZEMQUVStaticPropertyGetter_bool : public ZEMQUVPropertyGetter
{
public:
  typedef bool (*Function)(ZEMBaseUnknown*);
  explicit ZEMQUVStaticPropertyGetter_bool(Function i_pGetterFunc);
  ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation) override;
  // Get_int keeps the default: 0.
  bool Get_bool(ZEMBaseUnknown* i_pImplementation) { return _pGetterFunc ? _pGetterFunc(i_pImplementation) : false; }
  ZEMQUVPropertyTypeCode GetPropertyType() override { return ZEMQUVBoolPropertyType; }

private:
  Function _pGetterFunc;
};

class ExportedByBrannox ZEMQUVStaticPropertyGetter_ZEMUnicodeString : public ZEMQUVPropertyGetter
{
public:
  typedef ZEMUnicodeString (*Function)(ZEMBaseUnknown*);
  explicit ZEMQUVStaticPropertyGetter_ZEMUnicodeString(Function i_pGetterFunc);
  ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation) override;
  ZEMUnicodeString Get_ZEMUnicodeString(ZEMBaseUnknown* i_pImplementation) override
  {
    return _pGetterFunc ? _pGetterFunc(i_pImplementation) : ZEMUnicodeString();
  }
  ZEMQUVPropertyTypeCode GetPropertyType() override { return ZEMQUVUnicodeStringPropertyType; }

private:
  Function _pGetterFunc;
};

class ExportedByBrannox ZEMQUVStaticPropertySetter : public ZEMQUVPropertySetter
{
public:
  typedef void (*Function)(ZEMBaseUnknown*, const ZEMBaseUnknown_var&);
  explicit ZEMQUVStaticPropertySetter(Function i_pSetterFunc);
  void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value) override;

private:
  Function _pSetterFunc;
};

class ExportedByBrannox ZEMQUVStaticPropertySetter_int : public ZEMQUVPropertySetter
{
public:
  typedef void (*Function)(ZEMBaseUnknown*, int);
  explicit ZEMQUVStaticPropertySetter_int(Function i_pSetterFunc);
  // Writes only a value that unboxes as int (a bool box does).
  void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value) override;
  void Set_int(ZEMBaseUnknown* i_pImplementation, int i_value) override
  {
    if (_pSetterFunc) _pSetterFunc(i_pImplementation, i_value);
  }
  ZEMQUVPropertyTypeCode GetPropertyType() override { return ZEMQUVIntPropertyType; }

private:
  Function _pSetterFunc;
};

class ExportedByBrannox ZEMQUVStaticPropertySetter_bool : public ZEMQUVPropertySetter
{
public:
  typedef void (*Function)(ZEMBaseUnknown*, bool);
  explicit ZEMQUVStaticPropertySetter_bool(Function i_pSetterFunc);
  // Writes only a value that unboxes as bool (an int box does).
  void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value) override;
  // Set_int keeps the default: nothing.
  virtual void Set_bool(ZEMBaseUnknown* i_pImplementation, bool i_value)
  {
    if (_pSetterFunc) _pSetterFunc(i_pImplementation, i_value);
  }
  ZEMQUVPropertyTypeCode GetPropertyType() override { return ZEMQUVBoolPropertyType; }

private:
  Function _pSetterFunc;
};

class ExportedByBrannox ZEMQUVStaticPropertySetter_ZEMUnicodeString : public ZEMQUVPropertySetter
{
public:
  typedef void (*Function)(ZEMBaseUnknown*, ZEMUnicodeString);
  explicit ZEMQUVStaticPropertySetter_ZEMUnicodeString(Function i_pSetterFunc);
  // Writes only a value that unboxes as ZEMUnicodeString.
  void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_value) override;
  void Set_ZEMUnicodeString(ZEMBaseUnknown* i_pImplementation, const ZEMUnicodeString& i_value) override
  {
    if (_pSetterFunc) _pSetterFunc(i_pImplementation, i_value);
  }
  ZEMQUVPropertyTypeCode GetPropertyType() override { return ZEMQUVUnicodeStringPropertyType; }

private:
  Function _pSetterFunc;
};

class ExportedByBrannox ZEMQUVStaticAttachedPropertyGetter : public ZEMQUVAttachedPropertyGetter
{
public:
  typedef ZEMBaseUnknown_var (*Function)(ZEMBaseUnknown*, const ZEMBaseUnknown_var&);
  explicit ZEMQUVStaticAttachedPropertyGetter(Function i_pGetterFunc);
  ZEMBaseUnknown_var Get(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo) override;

private:
  Function _pGetterFunc;
};

class ExportedByBrannox ZEMQUVStaticAttachedPropertySetter : public ZEMQUVAttachedPropertySetter
{
public:
  typedef void (*Function)(ZEMBaseUnknown*, const ZEMBaseUnknown_var&, const ZEMBaseUnknown_var&);
  explicit ZEMQUVStaticAttachedPropertySetter(Function i_pSetterFunc);
  void Set(ZEMBaseUnknown* i_pImplementation, const ZEMBaseUnknown_var& i_attachedTo,
           const ZEMBaseUnknown_var& i_value) override;

private:
  Function _pSetterFunc;
};

class ExportedByBrannox ZEMQUVStaticMethodCaller : public ZEMQUVMethodCaller
{
public:
  typedef ZEMBaseUnknown_var (*Function)(ZEMBaseUnknown*);
  explicit ZEMQUVStaticMethodCaller(Function i_pCallerFunc);
  ZEMBaseUnknown_var Call(ZEMBaseUnknown* i_pImplementation) override;

private:
  Function _pCallerFunc;
};
