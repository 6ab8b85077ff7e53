/*
 * Describes an event by its name, its owner's class name and the function that gets it. A
 * default-made descriptor has a null function, so test it before calling.
 */
#include "ZEMQUVEventDescriptor.h"

ZEMQUVEventDescriptor::ZEMQUVEventDescriptor() : ZEMQUVDescriptorBase(Event), _pEventFunc(nullptr) {}

ZEMQUVEventDescriptor::ZEMQUVEventDescriptor(const ZEMUnicodeString& i_name, ZEMQUVPFGetEvent i_pEventFunc,
                                             const ZEMUnicodeString& i_ownerClassName)
    : ZEMQUVDescriptorBase(Event, i_ownerClassName), _name(i_name), _pEventFunc(i_pEventFunc)
{
}

ZEMQUVEventDescriptor::ZEMQUVEventDescriptor(const ZEMQUVEventDescriptor& i_other) = default;

ZEMQUVEventDescriptor::~ZEMQUVEventDescriptor() = default;

ZEMQUVEventDescriptor& ZEMQUVEventDescriptor::operator=(const ZEMQUVEventDescriptor& i_other)
{
  if (this != &i_other) {
    // Copies the entry type and owner name, which the lines below leave alone.
    ZEMQUVDescriptorBase::operator=(i_other);
    _name = i_other._name;
    _pEventFunc = i_other._pEventFunc;
  }
  return *this;
}
