#pragma once
// A bag of named values (normally boxed values). Copies are cheap: every copy
// shares one body until one of them is modified (copy-on-write). The bag is
// itself a boxable value type ("ZEMQUVProperties").
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVArray.h"
#include "ZEMUnicodeString.h"

class ZEMQUVProperties_data;

class ExportedByBrannox ZEMQUVProperties
{
public:
  // An empty bag.
  ZEMQUVProperties();
  // Shares the other bag's body.
  ZEMQUVProperties(const ZEMQUVProperties& i_other);
  ZEMQUVProperties& operator=(const ZEMQUVProperties& i_other);
  virtual ~ZEMQUVProperties();

  // Stores or replaces the value of i_name; a null value is reported and
  // stores nothing. The bag stops sharing its body even then.
  void SetProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value);
  // The value of i_name (a new reference), or null.
  ZEMBaseUnknown_var GetProperty(const ZEMUnicodeString& i_name) const;
  // 1 when i_name was present and is removed, else 0 (a shared body then stays shared).
  int RemoveProperty(const ZEMUnicodeString& i_name);
  // Appends every name to o_names (which is not cleared first).
  void GetPropertiesList(ZEMQUVArray<ZEMUnicodeString>& o_names) const;
  // Replaces the body by a private copy when it is shared.
  void CloneDataIfShared();

  // Nonzero when both bags share one body.
  int SharesDataWith(const ZEMQUVProperties& i_other) const { return _pData == i_other._pData; }

private:
  ZEMQUVProperties_data* _pData;
};

// Same names and, name by name, equal values: ZEMIQUVValues::Equals for
// boxed values, the object model's identity otherwise. The order of names
// plays no part.
ExportedByBrannox int operator==(const ZEMQUVProperties& i_left, const ZEMQUVProperties& i_right);
ExportedByBrannox int operator!=(const ZEMQUVProperties& i_left, const ZEMQUVProperties& i_right);
