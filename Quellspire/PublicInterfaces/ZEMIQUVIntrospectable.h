/*
 * Reaches an object's properties, attached properties and events by name, so calling code need not
 * know the object's class. Values travel as ZEMBaseUnknown_var, plain ones inside boxes.
 */
#pragma once
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVIntrospectableEx.h"
#include "ZEMUnicodeString.h"

class ZEMQUVEventHandler;
class ZEMQUVEventSubscriberEventListener;
class ZEMQUVMetaClass;
class ZEMQUVPropertiesChangedEventArgs;

// Member function of a subscriber that receives PropertiesChanged.
typedef void (ZEMQUVEventSubscriberEventListener::*ZEMQUVPropertiesChangedMethod)(
    ZEMBaseUnknown* i_pSender, ZEMQUVPropertiesChangedEventArgs* i_pArgs);

ExportedByBrannox extern const IID IID_ZEMIQUVIntrospectable;

class ExportedByBrannox ZEMIQUVIntrospectable : public ZEMBaseUnknown
{
  ZEM_DECLARE_INTERFACE(ZEMIQUVIntrospectable, ExportedByBrannox)
public:
  // Read, write and observe an object by the names of its entries.
  virtual const ZEMQUVMetaClass* GetQUVMetaClass() const = 0;
  virtual void SetProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) = 0;
  // Unboxing goes by type name, not by stored type: a result boxed as ZEMAngle holds a double, yet
  // ZEMBoxingOfdouble::Unbox answers 0x80004005 for it.
  virtual ZEMBaseUnknown_var GetProperty(const ZEMUnicodeString& i_name) = 0;
  virtual void SetAttachedProperty(const ZEMBaseUnknown_var& i_object, const ZEMUnicodeString& i_name,
                                   const ZEMBaseUnknown_var& i_value) = 0;
  virtual ZEMBaseUnknown_var GetAttachedProperty(const ZEMBaseUnknown_var& i_object,
                                                 const ZEMUnicodeString& i_name) = 0;
  virtual ZEMQUVEventHandler* GetEventHandler(const ZEMUnicodeString& i_name) = 0;
  virtual ZEMIQUVIntrospectableEx_var GetIntrospectableEx() = 0;
  // A method declared in a class derived from the listener type needs a static_cast to
  // ZEMQUVPropertiesChangedMethod, and i_pListener must then really be of that derived class, or
  // calling the method is undefined.
  virtual void SubscribeToPropertiesChangedEvent(ZEMQUVEventSubscriberEventListener* i_pListener,
                                                 ZEMQUVPropertiesChangedMethod i_pMethod) = 0;
};

typedef ZEMInterfaceVar<ZEMIQUVIntrospectable> ZEMIQUVIntrospectable_var;
