#pragma once
// The shared body of ZEMQUVProperties: a dictionary from name to value, each
// stored value holding one reference owned by the body. The dictionary is
// made at the first stored value.
#include "ZEMBaseUnknown_var.h"
#include "ZEMHashDico.h"
#include "ZEMQUVArray.h"
#include "ZEMQUVImplicitSharedData.h"
#include "ZEMUnicodeString.h"

class ZEMQUVProperties_data : public ZEMQUVImplicitSharedData
{
public:
  ZEMQUVProperties_data() = default;
  ~ZEMQUVProperties_data() override;
  ZEMQUVProperties_data(const ZEMQUVProperties_data&) = delete;
  ZEMQUVProperties_data& operator=(const ZEMQUVProperties_data&) = delete;

  // Stores i_pValue (not null) under i_name, replacing an earlier value;
  // 0 when the dictionary refused it (nothing is then stored).
  int SetProperty(const ZEMUnicodeString& i_name, ZEMBaseUnknown* i_pValue);
  // The stored value (no reference added) or null.
  ZEMBaseUnknown* GetProperty(const ZEMUnicodeString& i_name) const;
  // 1 when a value was removed and released.
  int RemoveProperty(const ZEMUnicodeString& i_name);
  void GetPropertiesList(ZEMQUVArray<ZEMUnicodeString>& o_names) const;

protected:
  ZEMQUVImplicitSharedData* Clone() const override;

private:
  // Initial size of the dictionary.
  static constexpr int kDicoSize = 5;
  ZEMHashDico* _pDico = nullptr;
};
