// The validator base and its validation data.
#include "ZEMQUVValidator.h"

#include <utility>

#include "ZEMQUVCheck.h"
#include "ZEMQUVMetaClass.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVValidator, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVValidator::ZEMQUVValidator() = default;
ZEMQUVValidator::~ZEMQUVValidator() = default;
ZEMBaseUnknown* ZEMQUVValidator::CreateItself()
{
  return new ZEMQUVValidator();
}

// The base applies no rule of its own: it answers 1 without reading the data.
int ZEMQUVValidator::Validate(ValidationData&)
{
  return 1;
}
// Also answers 1, and leaves the output message untouched.
int ZEMQUVValidator::ValidateAndRaiseMessage(ValidationData&, OutputMessage&)
{
  return 1;
}

ZEMQUVValidator::ValidationData::ValidationData(ZEMBaseUnknown_var i_spNewValue,
                                                const ZEMUnicodeString& i_editedProperty,
                                                ZEMIQUVIntrospectable_var i_spDataItem, int i_columnNumber,
                                                int i_rowNumber)
    : _spNewValue(std::move(i_spNewValue)), _editedProperty(i_editedProperty), _spDataItem(std::move(i_spDataItem)),
      _columnNumber(i_columnNumber), _rowNumber(i_rowNumber)
{
  // The checks read the members because the handle parameters have been moved from. A failed check
  // is only reported: the object is still constructed, possibly with a null item, which is why the
  // getters test it again.
  if (_spDataItem.IsNull()) {
    Check_Handler_Failed__("_spDataItem", __FILE__, __LINE__);
    return;
  }
  if (const ZEMQUVMetaClass* meta = _spDataItem->GetQUVMetaClass()) {
    const ZEMUnicodeString& type = meta->GetPropertyType(_editedProperty);
    if (type.IsNull()) Check_TRUE_Failed__("!type.IsNull()", __FILE__, __LINE__);
  }
}

ZEMQUVValidator::ValidationData::~ValidationData()
{
  // Drops the data item before the new value, whatever order the members are declared in.
  _spDataItem = nullptr;
  _spNewValue = nullptr;
}

ZEMIQUVIntrospectable_var ZEMQUVValidator::ValidationData::GetDataItem()
{
  // A null item is reported but still returned, so the caller has to test the result.
  if (_spDataItem.IsNull()) Check_Handler_Failed__("_spDataItem", __FILE__, __LINE__);
  return _spDataItem;
}

ZEMBaseUnknown_var ZEMQUVValidator::ValidationData::GetOldValue()
{
  if (_spDataItem.IsNull()) {
    Check_Handler_Failed__("_spDataItem", __FILE__, __LINE__);
    return ZEMBaseUnknown_var();
  }
  // Read from the item at each call, not captured at construction.
  return _spDataItem->GetProperty(_editedProperty);
}
