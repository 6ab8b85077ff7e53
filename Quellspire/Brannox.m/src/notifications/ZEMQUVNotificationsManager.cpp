// The notifications manager, the arguments of its events and the codecs of
// its emphasis.
#include "ZEMQUVNotificationsManager.h"

#include "ZEMQUVCheck.h"
#include "ZEMQUVEventFactory.h"
#include "ZEMQUVNotificationsManagerCodecs.h"

ZEM_IMPLEMENT_CLASS(ZEMQUVNotificationsManager, ZEMMetaClass::Implementation, ZEMQUVSimpleEventListener::MetaObject(),
                    "ZEMNull", "Quellspire")
ZEM_IMPLEMENT_CLASS(ZEMQUVNotificationEventArgs, ZEMMetaClass::Implementation, ZEMQUVEventArgs::MetaObject(), "ZEMNull",
                    "Quellspire")

// ---------------------------------------------------------------------------
// Event arguments

ZEMQUVNotificationEventArgs::ZEMQUVNotificationEventArgs(ZEMQUVEvent* i_pEvent, const NotificationAction& i_action,
                                                         const int& i_id, const ZEMUnicodeString& i_channel)
    : ZEMQUVEventArgs(i_pEvent), _action(i_action), _id(i_id), _channel(i_channel)
{
}

// For events without a notification id: the id is 0, the value DestroyStack also sends.
ZEMQUVNotificationEventArgs::ZEMQUVNotificationEventArgs(ZEMQUVEvent* i_pEvent, const NotificationAction& i_action,
                                                         const ZEMUnicodeString& i_channel)
    : ZEMQUVNotificationEventArgs(i_pEvent, i_action, 0, i_channel)
{
}

ZEMQUVNotificationEventArgs::~ZEMQUVNotificationEventArgs() = default;

ZEMBaseUnknown* ZEMQUVNotificationEventArgs::CreateItself()
{
  // A blank instance: no event, id 0, empty channel. The action is Added only because one has to
  // be given.
  return new ZEMQUVNotificationEventArgs(nullptr, Added, ZEMUnicodeString());
}

// ---------------------------------------------------------------------------
// Notification

ZEMQUVNotificationsManager::Notification::Notification() = default;

// The id and the URL are not parameters. AddNotification assigns the id on its own stored copy.
ZEMQUVNotificationsManager::Notification::Notification(const Emphasis& i_emphasis, const ZEMUnicodeString& i_firstText,
                                                       const ZEMUnicodeString& i_secondText,
                                                       const ZEMUnicodeString& i_thirdText,
                                                       const ZEMUnicodeString& i_fourthText)
    : _emphasis(i_emphasis), _firstText(i_firstText), _secondText(i_secondText), _thirdText(i_thirdText),
      _fourthText(i_fourthText)
{
}

// The id and the URL count too, so two notifications with equal texts that were added separately
// differ, since AddNotification gives each its own id.
bool ZEMQUVNotificationsManager::Notification::operator==(const Notification& i_other) const
{
  return _emphasis == i_other._emphasis && _firstText == i_other._firstText && _secondText == i_other._secondText &&
         _thirdText == i_other._thirdText && _fourthText == i_other._fourthText && _id == i_other._id &&
         _url == i_other._url;
}

// ---------------------------------------------------------------------------
// Manager

namespace {
// Returns null when there is no event factory. The two getters below keep the result in a static
// and rely on that null to know that they must try again.
ZEMQUVEvent* NewManagerEvent(const char* i_name)
{
  ZEMQUVEventFactory* pEventFactory = ZEMQUVSimpleEventListener::GetEventFactory();
  if (!pEventFactory) {
    Check_Pointer_Failed__("pEventFactory", __FILE__, __LINE__);
    return nullptr;
  }
  return pEventFactory->NewEvent(i_name, 2, ZEMQUVNotificationEventArgs::MetaObject(),
                                 ZEMQUVNotificationsManager::MetaObject());
}
} // namespace

ZEMQUVEvent* ZEMQUVNotificationsManager::NotificationEvent()
{
  // Made once; a failed attempt is tried again at the next request.
  static ZEMQUVEvent* s_pEvent = NewManagerEvent("NotificationEvent");
  if (!s_pEvent) s_pEvent = NewManagerEvent("NotificationEvent");
  return s_pEvent;
}

ZEMQUVEvent* ZEMQUVNotificationsManager::LaunchURLEvent()
{
  static ZEMQUVEvent* s_pEvent = NewManagerEvent("LaunchURLEvent");
  // The initialiser above runs only once, so this line is what retries after a failure.
  if (!s_pEvent) s_pEvent = NewManagerEvent("LaunchURLEvent");
  return s_pEvent;
}

ZEMQUVNotificationsManager::ZEMQUVNotificationsManager(StackingPolicies i_policies) : _policies(i_policies) {}

// By default, notifications with the same emphasis and the same fourth text share a stack. The
// cast is needed because combining the flags with | gives an integer.
ZEMQUVNotificationsManager::ZEMQUVNotificationsManager()
    : ZEMQUVNotificationsManager(static_cast<StackingPolicies>(ByEmphasis | ByFourthText))
{
}

ZEMQUVNotificationsManager::~ZEMQUVNotificationsManager() = default;

ZEMBaseUnknown* ZEMQUVNotificationsManager::CreateItself() { return new ZEMQUVNotificationsManager(); }

// Joins the parts selected by the policies in a fixed order: emphasis number, fourth text, first
// text, second text. With the default policies, an emphasis of value 2 and the fourth text "Save"
// give "2Save". The third text, the id and the URL never take part. With no policy set the result
// is empty, so everything lands in one stack.
ZEMUnicodeString ZEMQUVNotificationsManager::BuildStackId(const Notification& i_notification) const
{
  ZEMUnicodeString id;
  if (_policies & ByEmphasis) {
    ZEMUnicodeString emphasis;
    emphasis.BuildFromNum(static_cast<int>(i_notification._emphasis), "%d");
    id += emphasis;
  }
  if (_policies & ByFourthText) id += i_notification._fourthText;
  if (_policies & ByFirstText) id += i_notification._firstText;
  if (_policies & BySecondText) id += i_notification._secondText;
  return id;
}

// Searches every stack, since an id does not tell which stack holds it. Both the result and the
// stack id point into _stacks, so callers copy what they need before anything can change the
// stacks. When nothing is found, *o_ppStackId is not written.
const ZEMQUVNotificationsManager::Notification* ZEMQUVNotificationsManager::Find(
    int i_id, const ZEMUnicodeString** o_ppStackId) const
{
  for (const auto& [stackId, list] : _stacks)
    for (const Notification& n : list)
      if (n._id == i_id) {
        if (o_ppStackId) *o_ppStackId = &stackId;
        return &n;
      }
  return nullptr;
}

void ZEMQUVNotificationsManager::Announce(ZEMQUVEvent* i_pEvent,
                                          ZEMQUVNotificationEventArgs::NotificationAction i_action, int i_id,
                                          const ZEMUnicodeString& i_stackId)
{
  auto* pArgs = new ZEMQUVNotificationEventArgs(i_pEvent, i_action, i_id, i_stackId);
  Dispatch(pArgs);
  // Drops the reference held since creation; a handler that wants the arguments after Dispatch
  // needs its own.
  pArgs->Release();
}

int ZEMQUVNotificationsManager::AddNotification(const Notification& i_notification)
{
  // The id goes on a copy, so the caller's object is unchanged and the returned value is the only
  // way it learns the id. If _nextId is 5, this notification gets 5 and the next one 6.
  Notification copy(i_notification);
  copy._id = _nextId++;
  const ZEMUnicodeString stackId = BuildStackId(copy);
  // Creates the stack on first use. Storing comes before the announcement, so a handler can
  // already look the notification up by its id.
  _stacks[stackId].push_back(copy);
  // The stack id is copied: a handler may change the stacks while it runs.
  Announce(NotificationEvent(), ZEMQUVNotificationEventArgs::Added, copy._id, stackId);
  return copy._id;
}

bool ZEMQUVNotificationsManager::ModifyNotification(int i_id, const Notification& i_notification)
{
  // The stack is derived from the new content, so the notification is found only if that content
  // still belongs to its present stack. With the default policies, a changed emphasis or fourth
  // text returns false and nothing is modified or announced.
  const ZEMUnicodeString stackId = BuildStackId(i_notification);
  auto stack = _stacks.find(stackId);
  if (stack == _stacks.end()) return false;
  for (Notification& n : stack->second)
    if (n._id == i_id) {
      n = i_notification;
      // The assignment above also overwrote the id with the one in the caller's object, so it is
      // put back.
      n._id = i_id;
      Announce(NotificationEvent(), ZEMQUVNotificationEventArgs::Modified, i_id, stackId);
      // Leaves the loop at once: a handler may have changed the stacks, which could invalidate the
      // iteration.
      return true;
    }
  return false;
}

void ZEMQUVNotificationsManager::RemoveNotification(int i_id)
{
  for (auto& [stackId, list] : _stacks)
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->_id == i_id) {
        // Only the entry goes; a list that becomes empty stays under its key, and
        // GetLastNotification then reports a count of 0.
        list.erase(it);
        // stackId refers to a key of the map, which a handler could erase while the event is
        // dispatched, hence the copy.
        const ZEMUnicodeString channel = stackId;
        Announce(NotificationEvent(), ZEMQUVNotificationEventArgs::Removed, i_id, channel);
        return;
      }
}

void ZEMQUVNotificationsManager::DestroyStack(const ZEMUnicodeString& i_stackId)
{
  // The caller's text may be a key of the map (the channel of an event).
  const ZEMUnicodeString stackId = i_stackId;
  // The whole stack is announced by a single Removed event with id 0 and the stack id as channel,
  // not by one event per notification. An unknown stack announces nothing.
  if (_stacks.erase(stackId) == 0) return;
  Announce(NotificationEvent(), ZEMQUVNotificationEventArgs::Removed, 0, stackId);
}

ZEMQUVNotificationsManager::Notification ZEMQUVNotificationsManager::GetNotification(int i_id) const
{
  const Notification* n = Find(i_id, nullptr);
  // An unknown id gives a default notification; otherwise the caller gets a copy that later
  // changes do not affect.
  return n ? *n : Notification();
}

ZEMQUVNotificationsManager::Notification ZEMQUVNotificationsManager::GetLastNotification(
    const ZEMUnicodeString& i_stackId, ZEMULONG64& o_count) const
{
  auto stack = _stacks.find(i_stackId);
  // The count is set on every path. New entries are appended, so back() is the latest one: after
  // ids 4, 5 and 6 the result is 6 with a count of 3, and once 6 is removed it is 5 with a count
  // of 2.
  o_count = stack == _stacks.end() ? 0 : stack->second.size();
  // Covers both a missing stack and one emptied by removals; back() on an empty list would be
  // undefined.
  if (o_count == 0) return Notification();
  return stack->second.back();
}

// Opens nothing itself: it announces the id and the channel, and a handler can fetch the URL
// through GetNotification. An unknown id is ignored silently.
void ZEMQUVNotificationsManager::LaunchURL(int i_id)
{
  const ZEMUnicodeString* pStackId = nullptr;
  if (!Find(i_id, &pStackId)) return;
  // Copied because pStackId points at a map key that a handler could remove.
  const ZEMUnicodeString channel = *pStackId;
  Announce(LaunchURLEvent(), ZEMQUVNotificationEventArgs::LaunchURL, i_id, channel);
}

// ---------------------------------------------------------------------------
// Codecs of the emphasis, in the order of its values.

ZEMQUV_IMPLEMENT_ENUMFACTORY(ExportedByBrannoxC, ZEMQUVNotificationsManager__Emphasis, "Information", "Success",
                             "Warning", "Error")
