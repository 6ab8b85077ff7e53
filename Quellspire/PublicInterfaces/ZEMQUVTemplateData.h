#pragma once
// What a template instance keeps: the template's name and variation, its root
// view object, the objects the markup named (quv:name), the user-template
// flag and, on request, the object connector that binds the instance to a
// replaceable model. The template builder fills it; everybody else reads it.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown.h"
#include "ZEMQUVHashMap.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMQUVObjectConnector;

class ExportedByBrannox ZEMQUVTemplateData : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVTemplateData)
public:
  // i_withConnector not 0: makes an object connector with both flags 0.
  explicit ZEMQUVTemplateData(int i_withConnector = 0);
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  const ZEMUnicodeString& GetTemplateName() const { return _templateName; }
  const ZEMUnicodeString& GetVariationName() const { return _variationName; }
  ZEMBaseUnknown* GetViewObject() const;
  ZEMQUVObjectConnector* GetModelObjectConnector() const { return _pConnector; }
  // The object registered under the name, null when none or destroyed.
  ZEMBaseUnknown* FindName(const ZEMUnicodeString& i_name) const;
  ZEMBaseUnknown* FindFromName(const ZEMUnicodeString& i_name) const { return FindName(i_name); }
  int IsUserTemplate() const { return _userTemplate; }

protected:
  ~ZEMQUVTemplateData() override;

private:
  friend class ZEMQUVTemplateBuilder;
  friend struct ZEMQUVTemplateDataAccess; // the builder's operations, for its tests

  void SetTemplateName(const ZEMUnicodeString& i_name) { _templateName = i_name; }
  void SetVariationName(const ZEMUnicodeString& i_name) { _variationName = i_name; }
  void SetUserTemplate() { _userTemplate = 1; }
  void SetViewObject(ZEMBaseUnknown* i_pViewObject);
  // 0, or 0x80004005 for a null object or a name already registered (the first wins).
  HRESULT RegisterName(const ZEMUnicodeString& i_name, ZEMBaseUnknown* i_pObject);

  ZEMQUVObjectConnector* _pConnector = nullptr;
  ZEMUnicodeString _templateName;
  ZEMUnicodeString _variationName;
  ZEMSysWeakRef* _pViewObjectWR = nullptr;
  ZEMQUVHashMap<ZEMUnicodeString, ZEMSysWeakRef*> _names;
  int _userTemplate = 0;
};
