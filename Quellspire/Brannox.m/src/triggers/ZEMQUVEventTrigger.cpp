// The event trigger and its introspection glue.
#include "ZEMQUVEventTrigger.h"

#include <string>

#include "ZEMQUVCheck.h"
#include "ZEMQUVEventArgs.h"
#include "ZEMQUVEventExternalName.h"
#include "ZEMQUVEventHandler.h"
#include "ZEMQUVClassGlue.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVWRefMethEventHandler.h"
#include "core/ZEMQUVRegistration.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVEventTrigger, ZEMMetaClass::Implementation, ZEMQUVTriggerBase::MetaObject(), "ZEMNull",
                    "Quellspire")

ZEMQUVEventTrigger::~ZEMQUVEventTrigger()
{
  // Gives back the reference from the new in Install; the field is null if no install got that
  // far.
  if (_pHandler) _pHandler->Release();
}

void ZEMQUVEventTrigger::SetRoutedEvent(const ZEMUnicodeString& i_name)
{
  // An existing handler means Install has already resolved an event from the current name. A new
  // name would no longer match that subscription, so it is reported and the old one kept.
  if (_pHandler) {
    Check_TRUE_Failed__("_pHandler == NULL", __FILE__, __LINE__,
                        "Trigger already installed; we can't change the event name anymore.");
    return;
  }
  _routedEvent = i_name;
}

// Goes from the sender to its metaclass, its event handlers support, the add function and at last
// the event. A gap at any step is reported and ends the install before the handler is created, so
// the event name can still be changed afterwards.
void ZEMQUVEventTrigger::Install(ZEMIQUVIntrospectable* i_pSenderObj)
{
  if (!i_pSenderObj) {
    Check_Pointer_Failed__("i_pSenderObj", __FILE__, __LINE__);
    return;
  }
  const ZEMQUVMetaClass* meta = i_pSenderObj->GetQUVMetaClass();
  if (!meta) {
    const std::string message = std::string("Sender ") + i_pSenderObj->IsA() + " has not meta class.";
    Check_Pointer_Failed__("pSenderMetaClass", __FILE__, __LINE__, message.c_str());
    return;
  }
  const ZEMQUVEventHandlersSupportDescriptor* support = meta->GetEventHandlersSupportDescriptor();
  if (!support) {
    const std::string message = "Sender " + meta->GetClassNameW().ConvertToUTF8() +
                                " does not expose an event handlers support to instrospection.";
    Check_Pointer_Failed__("pSupport", __FILE__, __LINE__, message.c_str());
    return;
  }
  if (!support->GetAddHandlerFunc()) {
    Check_TRUE_Failed__("pAddHandlerFunc != NULL", __FILE__, __LINE__);
    return;
  }
  // The name is resolved against this sender's metaclass, so SetRoutedEvent has to be called
  // before Install.
  ZEMQUVEventExternalName name(_routedEvent, nullptr, 0);
  ZEMQUVEvent* event = name.ResolveEvent(meta, nullptr, 0);
  if (!event) {
    Check_Pointer_Failed__("pEvent", __FILE__, __LINE__);
    return;
  }
  // Created on the first install and reused for later ones, so one trigger can listen to several
  // senders through a single handler.
  if (!_pHandler)
    _pHandler = new ZEMQUVWRefMethEventHandler<ZEMQUVEventTrigger, ZEMQUVEventArgs>(
        this, &ZEMQUVEventTrigger::HandlerCallback);
  if (!support->GetAddHandlerFunc()(i_pSenderObj->GetImpl(), event, _pHandler, 0))
    Check_TRUE_Failed__("pAddHandlerFunc(i_pSenderObj->GetImpl(), pEvent, _pHandler, 0)", __FILE__, __LINE__);
}

// Passes true, so an event starts the actions; nothing in this class passes false to stop them.
void ZEMQUVEventTrigger::ReactOnSendEvent() { StartActions(true); }

// Sender and arguments are ignored. A subscribed event thus ends in the same call that
// ZEMQUVTriggerCollection::ReactOnSendEvent makes directly.
void ZEMQUVEventTrigger::HandlerCallback(ZEMBaseUnknown*, ZEMQUVEventArgs*) { ReactOnSendEvent(); }

// ---------------------------------------------------------------------------
// Glue: a builder only; the interfaces come from the trigger base's registrations.

ZEMQUV_DECLARE_BUILDER_CREATION(ZEMQUVEventTrigger, ExportedByBrannox);

ZEMQUVMetaClassBuilder* fctCreateZEMQUVEventTriggerQUVMetaClassBuilder()
{
  typedef ZEMQUVEventTrigger E;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "ZEMQUVEventTrigger";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"RoutedEvent", "", "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<E, &E::GetRoutedEvent>,
       &ZEMQUVStringSetter<E, &E::SetRoutedEvent>, 0}};
  builder->SetProperties_ZEMUnicodeString(1, strings);
  // Names the trigger base, where that class's own builder passes null; the base's Items row is
  // not repeated here.
  builder->CreateMetaClass(&ZEMQUVInstantiate<ZEMQUVEventTrigger>, "ZEMQUVTriggerBase");
  return builder;
}

ZEMQUV_REGISTRATION(ZEMQUVEventTriggerBuilder)
{
  ZEMQUV_BUILDER_REGISTRATION_BODY(ZEMQUVEventTrigger, ZEMQUVBrannoxModule());
}
