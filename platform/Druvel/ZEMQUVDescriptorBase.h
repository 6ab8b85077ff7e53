#pragma once
// Base of every entry description of a UI class: what kind of entry it is
// and the name of the class that owns it. A plain value class.
#include <cstdint>
#include "ExportedByDruvel.h"
#include "ZEMUnicodeString.h"

class ExportedByDruvel ZEMQUVDescriptorBase
{
public:
  // The kind of an entry. 32-bit.
  enum IntrospectableEntryType : std::int32_t
  {
    NoEntry = 0, // what a lookup answers for a name that is not declared
    Property = 1,
    AttachedProperty = 2,
    Event = 3,
    EventHandler = 4,
    Method = 5,
    CommandNotification = 6,
    CommandCallback = 7
  };

  explicit ZEMQUVDescriptorBase(IntrospectableEntryType i_entryType);
  ZEMQUVDescriptorBase(IntrospectableEntryType i_entryType, const ZEMUnicodeString& i_ownerClassName);
  ZEMQUVDescriptorBase(const ZEMQUVDescriptorBase& i_other);
  virtual ~ZEMQUVDescriptorBase();
  // Copies the entry type and the owner class name.
  virtual ZEMQUVDescriptorBase& operator=(const ZEMQUVDescriptorBase& i_other);

  IntrospectableEntryType GetIntrospectableEntryType() const { return _entryType; }
  const ZEMUnicodeString& GetOwnerClassName() const { return _ownerClassName; }

private:
  IntrospectableEntryType _entryType;
  ZEMUnicodeString _ownerClassName;
};
