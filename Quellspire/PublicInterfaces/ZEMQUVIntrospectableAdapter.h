#pragma once
// Base of every implementation of ZEMIQUVIntrospectable in the library: the
// adapters of the introspectable classes ("QUVIntro") and the data block.
// It reads, writes and calls its object by name through the meta-class of
// the object's implementation, and keeps what bindings, triggers and event
// handlers need: the bindings table (source property name -> binding
// record), the event-handlers support and the "PropertiesChanged" state.
#include <cstddef>

#include "ExportedByBrannox.h"
#include "ZEMHashDico.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMQUVBindingData.h"
#include "ZEMQUVWatchMode.h"

class ZEMQUVEvent;
class ZEMQUVEventArgs;
class ZEMQUVEventFactory;
class ZEMQUVEventHandler;
class ZEMQUVEventHandlersSupport;
class ZEMQUVEventHandlersSupportDescriptor;
class ZEMQUVMappingTablePointerToPointer;
class ZEMQUVMetaClass;
class ZEMQUVProperties;
class ZEMQUVTriggerBase;
class ZEMQUVTriggerCollection;
struct ZEMQUVChangeFrame;

class ExportedByBrannox ZEMQUVIntrospectableAdapter : public ZEMIQUVIntrospectable
{
  ZEM_DECLARE_CLASS(ZEMQUVIntrospectableAdapter)
public:
  ZEMQUVIntrospectableAdapter();
  ~ZEMQUVIntrospectableAdapter() override;

  // The cached meta-class when the adapter is fixed, else the one resolved now.
  const ZEMQUVMetaClass* GetQUVMetaClass() const override;
  void SetProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_value) override;
  ZEMBaseUnknown_var GetProperty(const ZEMUnicodeString& i_name) override;
  void SetAttachedProperty(const ZEMBaseUnknown_var& i_object, const ZEMUnicodeString& i_name,
                           const ZEMBaseUnknown_var& i_value) override;
  ZEMBaseUnknown_var GetAttachedProperty(const ZEMBaseUnknown_var& i_object, const ZEMUnicodeString& i_name) override;
  // The handler of an event-handler entry, with one reference for the caller.
  ZEMQUVEventHandler* GetEventHandler(const ZEMUnicodeString& i_name) override;
  ZEMIQUVIntrospectableEx_var GetIntrospectableEx() override;
  void SubscribeToPropertiesChangedEvent(ZEMQUVEventSubscriberEventListener* i_pListener,
                                         ZEMQUVPropertiesChangedMethod i_pMethod) override;
  virtual int AddHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler, int i_flags);
  virtual int RemoveHandler(ZEMQUVEvent* i_pEvent, ZEMQUVEventHandler* i_pHandler);

  // Runs the handlers of the arguments' event, with this adapter as sender.
  int Dispatch(ZEMQUVEventArgs* i_pArgs);
  static ZEMQUVEvent* PropertiesChanged();
  static ZEMQUVEventFactory* GetEventFactory();
  // 0 when ZEMQUVIntrospectableAdapter_dontUsePropagatingEvents was defined at
  // load: no handlers by event name, no SendEvent, no event triggers.
  static int UsePropagatingEvents();
  unsigned char GetPropertiesChangedFlag() const { return _propertiesChangedListened; }
  // Nonzero when a change of a property could be seen by anyone: a bindings
  // table, a trigger collection, a "PropertiesChanged" handler or the watch
  // mode. While it answers 0 the change dispatch would do nothing.
  int IsChangeObserved() const
  {
    return _pBindings || _pTriggerCollection || _propertiesChangedListened || ZEMQUVIsWatchModeOn();
  }

  // The change dispatch, called by a native setter after it stored a new
  // value: bindings, then "PropertiesChanged" (when asked for, listened to
  // and the property has a getter).
  void DispatchModifyProperty(const ZEMUnicodeString& i_name, unsigned char i_sendEvent = 1);
  // The same, with "PropertiesChanged" asked for, for a name given as
  // NUL-terminated UTF-8 text (what a setter passes as a literal): each text
  // is converted to its UTF-16 name once per process.
  void DispatchModifyPropertyUTF8(const char* i_name);
  // The same for a name that lies in an array of i_room characters (a
  // literal, whose size the compiler knows): the text can then be compared
  // without a call.
  void DispatchModifyPropertyUTF8(const char* i_name, std::size_t i_room);
  void DispatchModifyAttachedProperty(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_attachedTo);

  // Triggers of the object: a property trigger reacts to every change of its
  // property; an event trigger is installed on the object (when propagating
  // events are on) and can never be removed.
  void AddTrigger(ZEMQUVTriggerBase* i_pTrigger);
  void RemoveTrigger(ZEMQUVTriggerBase* i_pTrigger);

  // Sends the named event of the class through its handlers support's
  // dispatch function (the properties are not passed on).
  void SendEvent(const ZEMUnicodeString& i_eventName, const ZEMQUVProperties& i_properties);

  int IsBound(const ZEMUnicodeString& i_name, const ZEMQUVObjectGet& i_source, ZEMQUVBindingTargetData& i_target);
  unsigned int GetNbListener(const ZEMUnicodeString& i_name);
  unsigned int GetNbListener(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_attachedTo);
  // The record of an ordinary property, null when none (an attached
  // property's table counts as none).
  ZEMQUVBindingSourceData* GetBinding(const ZEMUnicodeString& i_name) const;
  ZEMQUVBindingSourceData* GetAttachedBinding(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_attachedTo);

protected:
  // Gives the adapter its meta-class for good (the data block does).
  void SetQUVMetaClass(ZEMQUVMetaClass* i_pMetaClass);

private:
  friend class ZEMQUV;
  friend class ZEMQUVObjectConnector;
  friend struct ZEMQUVIntrospectableAdapterAccess; // the binding operations, for their callers' tests
  friend class ZEMQUVStoryboard;                   // its ticks write through the setter SetProperty would find

  // Meta-class cache.
  const ZEMQUVMetaClass* Resolve() const;
  void Exchange(const ZEMQUVMetaClass* i_pMetaClass);
  void FixQUVMetaClass();
  const ZEMQUVMetaClass* GetUsedMetaClass();
  int UpdateQUVMetaClass();
  const ZEMQUVMetaClass* _GetQUVMetaClass();
  // The current meta-class of an access operation; null reported.
  const ZEMQUVMetaClass* CurrentMetaClass();

  // Handlers by event name: hooks the handler named i_handlerName of the
  // target onto the event named by the external name i_eventName of this
  // object, through the class's event-handlers support.
  void AddHandler(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pTarget, const ZEMUnicodeString& i_handlerName,
                  ZEMQUVEventHandler*& o_pHandler);
  void RemoveHandler(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pTarget,
                     const ZEMUnicodeString& i_handlerName, ZEMQUVEventHandler* i_pHandler);
  // Connects the command-callback of the template target to the command
  // notification of this object's command.
  void AddCommandCallback(const ZEMIQUVIntrospectable_var& i_spTemplateTarget, const ZEMUnicodeString& i_notificationName,
                          const ZEMUnicodeString& i_callbackName);
  // What the by-name operations share: the meta-class, the support
  // descriptor and the resolved event; null after the report.
  ZEMQUVEvent* ResolveForHandlers(const ZEMUnicodeString& i_eventName, ZEMBaseUnknown* i_pTarget, bool i_add,
                                  const ZEMQUVEventHandlersSupportDescriptor*& o_pSupport);

  // The trigger collection with one more reference, or null.
  ZEMQUVTriggerCollection* GetTriggerCollection();
  // The trigger step of the change dispatch.
  void ReactTriggers(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var* i_pAttachedTo);

  // Bindings.
  void SetBindingTarget(const ZEMUnicodeString& i_name, const ZEMQUVObjectGet& i_source,
                        ZEMQUVBindingTargetData& i_target, unsigned char i_applyNow);
  void RemoveBinding(const ZEMUnicodeString& i_name, ZEMQUVBindingTargetData* i_pTarget);
  void RemoveAttachedBinding(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_attachedTo,
                             ZEMQUVBindingTargetData* i_pTarget);
  ZEMQUVMappingTablePointerToPointer* GetAttachedBindingsTable(const ZEMUnicodeString& i_name) const;
  int IsAttachedProperty(const ZEMUnicodeString& i_name) const;
  void InsertBinding(const ZEMUnicodeString& i_name, ZEMQUVBindingSourceData* i_pSource,
                     ZEMQUVBindingTargetData& i_target);
  void InsertAttachedBinding(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var& i_attachedTo,
                             ZEMQUVBindingSourceData* i_pSource);
  int ApplyProperty(ZEMQUVBindingSourceData* i_pSource, ZEMQUVBindingTargetData& i_target);
  // The binding step of the change dispatch (an attached property when
  // i_pAttachedTo is given), and the write of one target within it.
  void ApplyBindings(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var* i_pAttachedTo);
  // The same with the property's record (null when none) already looked up.
  // With i_thenTheRest, the steps after the bindings follow when a setter
  // made a trigger, a "PropertiesChanged" handler or the watch mode observe
  // the object, while the step still holds it.
  void ApplyBindings(const ZEMUnicodeString& i_name, const ZEMBaseUnknown_var* i_pAttachedTo,
                     ZEMQUVBindingSourceData* i_pRecord, bool i_thenTheRest = false);
  // The change dispatch, given the record of the name's bindings (null when
  // none) when it was already looked up (i_recordKnown), else looking it up.
  void DispatchModify(const ZEMUnicodeString& i_name, unsigned char i_sendEvent, ZEMQUVBindingSourceData* i_pRecord,
                      bool i_recordKnown);
  // A trigger collection, a "PropertiesChanged" handler or the watch mode.
  bool IsChangeObservedBesidesBindings() const
  {
    return _pTriggerCollection || _propertiesChangedListened || ZEMQUVIsWatchModeOn();
  }
  // The steps of the change dispatch after the bindings: triggers, the watch
  // mode's log, "PropertiesChanged". The caller keeps the object alive.
  void DispatchAfterBindings(const ZEMUnicodeString& i_name, unsigned char i_sendEvent);
  // The dispatch of a change announced as UTF-8 text: of the name and
  // record found for the same text before, or looking the text up.
  void DispatchNotice(const ZEMUnicodeString& i_name, ZEMQUVBindingSourceData* i_pRecord);
  void DispatchNewNotice(const char* i_name);
  int ApplyProperty(ZEMQUVBindingSourceData* i_pSource, ZEMQUVBindingTargetData& i_target,
                    ZEMQUVChangeFrame* io_pFrame);
  // The record a binding would join: in the attached table under the live
  // child, else the ordinary record.
  ZEMQUVBindingSourceData* FindRecord(const ZEMUnicodeString& i_name, const ZEMQUVObjectGet& i_source);
  void _Cleanup();

  // The flags first: they fill the padding after the component's count.
  unsigned char _fixed = 0;
  unsigned char _propertiesChangedListened = 0;
  ZEMQUVEventHandlersSupport* _pSupport = nullptr;
  ZEMHashDico* _pBindings = nullptr;
  ZEMQUVTriggerCollection* _pTriggerCollection = nullptr;
  const ZEMQUVMetaClass* _pQUVMetaClass = nullptr;
  ZEMIQUVIntrospectableEx_var _spIntrospectableEx;
};
