#pragma once
// The model of a small editing control for one property value: the value
// boxed and as text, converted into each other by the codecs of the value
// type, a label, and the style sheet of its read-only view. Views bind to
// "BoxedValue", "ValueAsString" and "PropertyLabel"; every change of them
// goes through the tweaker's own adapter (DispatchModifyProperty).
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVTweaker : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVTweaker)
public:
  ZEMQUVTweaker();
  explicit ZEMQUVTweaker(const ZEMUnicodeString& i_readOnlyViewStyleSheet);
  ~ZEMQUVTweaker() override;
  static ZEMBaseUnknown* CreateItself();

  const ZEMBaseUnknown_var& GetBoxedValue() const { return _spBoxedValue; }
  const ZEMUnicodeString& GetValueType() const { return _valueType; }
  const ZEMUnicodeString& GetPropertyLabel() const { return _propertyLabel; }
  const ZEMUnicodeString& GetReadOnlyViewStyleSheet() const { return _readOnlyViewStyleSheet; }

  // Nothing happens for a value equal to the current one (boxed values by
  // Equals, other objects by identity); otherwise stores it and announces
  // "BoxedValue", then "ValueAsString".
  void SetBoxedValue(const ZEMBaseUnknown_var& i_spValue);
  // The text form, recomputed with the value type's codec after the value
  // changed; reported and "" without value type or when it does not convert.
  ZEMUnicodeString GetValueAsString();
  // Converts the text with the value type's codec and makes the result the
  // value (null when the text does not convert, which is reported).
  void SetValueAsString(ZEMUnicodeString i_text);
  // The text of the read-only view: the same as GetValueAsString.
  ZEMUnicodeString GetRODisplayedValue() { return GetValueAsString(); }
  void SetPropertyLabel(const ZEMUnicodeString& i_label);

protected:
  // The value type, with its first value; allowed once.
  void _SetValueType(const ZEMUnicodeString& i_type, const ZEMBaseUnknown_var& i_spValue);

private:
  void Announce(const char* i_name);

  ZEMUnicodeString _readOnlyViewStyleSheet;
  int _textOutOfDate = 1;
  ZEMUnicodeString _valueAsString;
  ZEMBaseUnknown_var _spBoxedValue;
  ZEMUnicodeString _valueType;
  ZEMUnicodeString _propertyLabel;
};
