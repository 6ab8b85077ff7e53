#pragma once
// Keeps a view's bindings, event listenings and triggers that involve a
// replaceable model object as registrations, and applies them to the current
// model: when the model is replaced, everything is torn down on the old one
// and made again on the new one.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVAttachedPropertyGetter.h"
#include "ZEMQUVAttachedPropertySetter.h"
#include "ZEMQUVDynArray.h"
#include "ZEMQUVPropertyGetter.h"
#include "ZEMQUVPropertySetter.h"
#include "ZEMQUVRefCounted.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMQUVEventHandler;
class ZEMQUVMetaClass;
class ZEMQUVTriggerBase;

class ExportedByBrannox ZEMQUVObjectConnector : public ZEMQUVRefCounted
{
public:
  // Which end of a registered binding the model object plays.
  enum BindingPosition
  {
    Source = 0,
    SourceChild = 1,
    Target = 2,
    TargetChild = 3
  };

  struct BindingStruct
  {
    BindingPosition _position = Source;
    ZEMSysWeakRef* _pSourceWR = nullptr;
    ZEMSysWeakRef* _pSourceChildWR = nullptr;
    ZEMQUVPropertyGetter* _pGetter = nullptr;
    ZEMQUVAttachedPropertyGetter* _pAttachedGetter = nullptr;
    ZEMUnicodeString _sourceName;
    ZEMSysWeakRef* _pTargetWR = nullptr;
    ZEMSysWeakRef* _pTargetChildWR = nullptr;
    ZEMQUVPropertySetter* _pSetter = nullptr;
    ZEMQUVAttachedPropertySetter* _pAttachedSetter = nullptr;
    ZEMUnicodeString _targetName;
    ZEMBaseUnknown_var _fallbackValue;
    int _applyNow = 0;
    ~BindingStruct();
  };

  struct EventListeningStruct
  {
    ZEMSysWeakRef* _pEmitterWR = nullptr;
    ZEMUnicodeString _eventName;
    ZEMUnicodeString _handlerName;
    ZEMSysWeakRef* _pHandlerWR = nullptr;
    ~EventListeningStruct();
  };

  // i_applyAtRegistration: a registration made while a model is attached is
  // applied at once. i_fallbackOptional 0: bindings with the model as source
  // need a fallback value.
  ZEMQUVObjectConnector(int i_applyAtRegistration, int i_fallbackOptional);
  // Does not tear down what was applied to the model.
  ~ZEMQUVObjectConnector() override;

  // The current model, null when none is attached or it died.
  ZEMBaseUnknown* GetModelObject() const;
  virtual void SetModelObject(ZEMBaseUnknown* i_pModelObject);
  void DetachViewFromItsModelObject();

  void RegisterBinding(BindingPosition i_position, ZEMBaseUnknown* i_pSource, ZEMBaseUnknown* i_pSourceChild,
                       const ZEMUnicodeString& i_sourceName, ZEMQUVPropertyGetter* i_pGetter,
                       ZEMQUVAttachedPropertyGetter* i_pAttachedGetter, ZEMBaseUnknown* i_pTarget,
                       ZEMBaseUnknown* i_pTargetChild, const ZEMUnicodeString& i_targetName,
                       ZEMQUVPropertySetter* i_pSetter, ZEMQUVAttachedPropertySetter* i_pAttachedSetter,
                       int i_applyNow, const ZEMBaseUnknown_var& i_fallbackValue);
  void RegisterBindingWithModelObjectAsSource(const ZEMUnicodeString& i_modelProperty,
                                              const ZEMUnicodeString& i_targetProperty,
                                              const ZEMIQUVIntrospectable_var& i_spTarget, int i_applyNow,
                                              const ZEMBaseUnknown_var& i_pValueToSetIfGetterIsNULL);
  void RegisterBindingWithModelObjectAsTarget(const ZEMUnicodeString& i_sourceProperty,
                                              const ZEMIQUVIntrospectable_var& i_spSource,
                                              const ZEMUnicodeString& i_modelProperty, int i_applyNow);
  void RegisterEventListening(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pEmitter,
                              const ZEMUnicodeString& i_handlerName, ZEMQUVEventHandler* i_pHandler);
  void UnregisterEventListening(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pEmitter);
  void RegisterTrigger(ZEMQUVTriggerBase* i_pTrigger);
  // The connector's own emitter references of that event, without a new reference.
  void GetEventEmitterList(const ZEMUnicodeString& i_eventName, ZEMQUVDynArray<ZEMSysWeakRef*>& o_emitters) const;

private:
  void ApplyBindingToModel(BindingStruct* i_pBindingStruct, ZEMBaseUnknown* i_pModel, bool i_refresh);
  void ApplyEventListening(EventListeningStruct* i_pEventListeningStruct, ZEMBaseUnknown* i_pModel);
  void ApplyTriggerAdd(ZEMQUVTriggerBase* i_pTrigger, ZEMBaseUnknown* i_pModel);
  // Tears everything down on the live model; false when a report ended it.
  bool TearDown(ZEMBaseUnknown* i_pModel);

  ZEMQUVMetaClass* _pModelObjectMetaClass = nullptr;
  ZEMSysWeakRef* _pModelObjectWR = nullptr;
  ZEMQUVDynArray<BindingStruct*> _bindings;
  ZEMQUVDynArray<EventListeningStruct*> _eventListenings;
  ZEMQUVDynArray<ZEMQUVTriggerBase*> _triggers;
  int _applyAtRegistration;
  int _fallbackOptional;
};
