/*
 * Holds what descriptors have in common: the kind of entry and the name of the class that owns it.
 * A derived descriptor that writes its own assignment must call this one to copy both.
 */
#include "ZEMQUVDescriptorBase.h"

ZEMQUVDescriptorBase::ZEMQUVDescriptorBase(IntrospectableEntryType i_entryType) : _entryType(i_entryType) {}

ZEMQUVDescriptorBase::ZEMQUVDescriptorBase(IntrospectableEntryType i_entryType,
                                           const ZEMUnicodeString& i_ownerClassName)
    : _entryType(i_entryType), _ownerClassName(i_ownerClassName)
{
}

ZEMQUVDescriptorBase::ZEMQUVDescriptorBase(const ZEMQUVDescriptorBase& i_other) = default;

ZEMQUVDescriptorBase::~ZEMQUVDescriptorBase() = default;

ZEMQUVDescriptorBase& ZEMQUVDescriptorBase::operator=(const ZEMQUVDescriptorBase& i_other)
{
  if (this != &i_other) {
    _entryType = i_other._entryType;
    _ownerClassName = i_other._ownerClassName;
  }
  return *this;
}
