#pragma once
// Base of the validators that editing views (grids, forms) ask whether a
// value entered for a property of a data item may be written. The base
// answers "valid" (1) to both questions; derived validators decide.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMUnicodeString.h"

class ExportedByBrannox ZEMQUVValidator : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(ZEMQUVValidator)
public:
  // The message of a refusal, filled by derived validators.
  struct OutputMessage
  {
  };

  // What a validator decides on: the proposed value, the edited property of
  // the data item and the position of the edited cell.
  class ExportedByBrannox ValidationData
  {
  public:
    // Stores the five members, then reports (only) a missing data item or a
    // property that the data item's class does not know.
    ValidationData(ZEMBaseUnknown_var i_spNewValue, const ZEMUnicodeString& i_editedProperty,
                   ZEMIQUVIntrospectable_var i_spDataItem, int i_columnNumber, int i_rowNumber);
    ~ValidationData();

    ZEMBaseUnknown_var GetNewValue() { return _spNewValue; }
    const ZEMUnicodeString& GetEditedProperty() const { return _editedProperty; }
    // Without data item, reported and null.
    ZEMIQUVIntrospectable_var GetDataItem();
    // The data item's current value of the edited property, i.e. the value
    // before the edit; without data item, reported and null.
    ZEMBaseUnknown_var GetOldValue();
    int GetColumnNumber() const { return _columnNumber; }
    int GetRowNumber() const { return _rowNumber; }

  private:
    ZEMBaseUnknown_var _spNewValue;
    ZEMUnicodeString _editedProperty;
    ZEMIQUVIntrospectable_var _spDataItem;
    int _columnNumber;
    int _rowNumber;
  };

  ZEMQUVValidator();
  ~ZEMQUVValidator() override;
  static ZEMBaseUnknown* CreateItself();

  virtual int Validate(ValidationData& i_data);
  virtual int ValidateAndRaiseMessage(ValidationData& i_data, OutputMessage& o_message);
};
