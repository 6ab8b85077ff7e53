#pragma once
// The extended introspection of one introspectable object, answered by its
// adapter's GetIntrospectableEx: one ZEMQUVPropertyDescriptorEx per property
// name, made on the first request that needs it and kept until this object
// dies. Only names that the object's class declares as property names get a
// descriptor (a declarative alias does not).
#include "ExportedByBrannox.h"
#include "ZEMIQUVIntrospectableEx.h"
#include "ZEMQUVHashMap.h"

class ZEMQUVMetaClass;

class ExportedByBrannox ZEMQUVIntrospectableExImpl : public ZEMIQUVIntrospectableEx
{
  ZEM_DECLARE_CLASS(ZEMQUVIntrospectableExImpl)
public:
  typedef ZEMQUVHashMap<ZEMUnicodeString, ZEMQUVPropertyDescriptorEx*> DescriptorsMap;

  // The meta-class of the object it extends (may be null: every request
  // then reports and fails).
  explicit ZEMQUVIntrospectableExImpl(const ZEMQUVMetaClass* i_pQUVMetaClass);
  ~ZEMQUVIntrospectableExImpl() override;
  // The object answers ZEMIQUVIntrospectableEx itself.
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // The kept or new descriptor with one reference for the caller, or null.
  ZEMQUVPropertyDescriptorEx* GetPropertyDescriptorEx(const ZEMUnicodeString& i_name) override;
  HRESULT SetMinimumValue(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) override;
  // The getters create no descriptor: without one they answer the defaults
  // (null bounds, step 1.0, empty list).
  ZEMBaseUnknown_var GetMinimumValue(const ZEMUnicodeString& i_name) override;
  HRESULT SetMaximumValue(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) override;
  ZEMBaseUnknown_var GetMaximumValue(const ZEMUnicodeString& i_name) override;
  // Only for properties of type "int", "float" or "double".
  HRESULT SetSingleStepValue(const ZEMUnicodeString& i_name, double i_step) override;
  double GetSingleStepValue(const ZEMUnicodeString& i_name) override;
  // Stores the exhaustive flag first, then the list.
  HRESULT SetPossibleValues(const ZEMUnicodeString& i_name, const ZEMListValZEMBaseUnknown_var& i_values,
                            unsigned char i_exhaustive) override;
  // o_exhaustive is written only when a descriptor is kept under the name.
  const ZEMListValZEMBaseUnknown_var& GetPossibleValues(const ZEMUnicodeString& i_name,
                                                        unsigned char& o_exhaustive) override;

private:
  // The kept descriptor, no reference added; null when none.
  ZEMQUVPropertyDescriptorEx* Kept(const ZEMUnicodeString& i_name) const;
  // The meta-class, reported when null.
  bool HasMetaClass() const;
  // Whether a non-null value fits the property (a null one always does).
  bool Fits(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) const;

  const ZEMQUVMetaClass* _pQUVMetaClass;
  DescriptorsMap* _pDescriptors = nullptr;
};

// Makes the extended introspection of an adapter (one reference for the caller).
ExportedByBrannox ZEMIQUVIntrospectableEx* ZEMQUVCreateIntrospectableExImpl(const ZEMQUVMetaClass* i_pQUVMetaClass);

extern "C" ExportedByBrannox ZEMBaseUnknown*
CreateBOAZEMIQUVIntrospectableExZEMQUVIntrospectableExImpl(ZEMBaseUnknown* i_pImpl, ZEMBaseUnknown* i_pSecond);
