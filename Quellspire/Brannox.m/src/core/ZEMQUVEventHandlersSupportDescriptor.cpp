/*
 * Stores the names and functions a class offers for adding, removing and dispatching event
 * handlers, and reports inconsistent arguments without rejecting them.
 */
#include "ZEMQUVEventHandlersSupportDescriptor.h"

#include <string>

#include "ZEMQUVCheck.h"

ZEMQUVEventHandlersSupportDescriptor::ZEMQUVEventHandlersSupportDescriptor(
    const ZEMUnicodeString& i_addHandlerName, AddHandlerFunc i_pAddHandlerFunc,
    const ZEMUnicodeString& i_removeHandlerName, RemoveHandlerFunc i_pRemoveHandlerFunc,
    const ZEMUnicodeString& i_dispatchName, DispatchFunc i_pDispatchFunc)
    : _addHandlerName(i_addHandlerName), _removeHandlerName(i_removeHandlerName), _dispatchName(i_dispatchName),
      _pAddHandlerFunc(i_pAddHandlerFunc), _pRemoveHandlerFunc(i_pRemoveHandlerFunc), _pDispatchFunc(i_pDispatchFunc)
{
  if (!i_pAddHandlerFunc) Check_TRUE_Failed__("_pAddHandlerFunc != NULL", __FILE__, __LINE__);
  if (!i_pRemoveHandlerFunc) Check_TRUE_Failed__("_pRemoveHandlerFunc != NULL", __FILE__, __LINE__);
  // Dispatch is optional: a null function with an empty name passes, but a null function named
  // "Dispatch" is reported, with that name as the message.
  if (!i_pDispatchFunc && i_dispatchName.GetLengthInChar() != 0) {
    const std::string name = i_dispatchName.ConvertToUTF8();
    Check_TRUE_Failed__("i_dispatchName.GetLengthInChar() == 0", __FILE__, __LINE__, name.c_str());
  }
}
