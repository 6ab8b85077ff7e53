// The watcher's transaction log: the store of stacks, the Log operations,
// de-duplication of repeated changes, flushing and the debug traces.
#include <cstdio>
#include <exception>
#include <iostream>

#include "ZEMIQUVCollection.h"
#include "ZEMQUVIntroDumpServices.h"
#include "ZEMQUVWatcher.h"
#include "ZEMQUVWatcherDispatcher.h"
#include "ZEMQUVWatcherEventArgs.h"
#include "ZEMSysEnvironment.h"

nlohmann::json ZEMQUVWatcher::s_transactions;
std::int32_t ZEMQUVWatcher::s_loggingDisabled = 0;
unsigned char ZEMQUVWatcher::s_debug = ZEMGetEnv("ZEMJuqWatcherDebug") ? 1 : 0;

namespace {
// Read once, at load: model parts built here carry "isA" and "parentIsA".
const bool s_logIsA = ZEMGetEnv("R5T_DUMPWATCHER_ISA") != nullptr;
const char* const kDefaultStack = "DefaultStack";

bool IsEmptyJson(const nlohmann::json& i_value)
{
  return i_value.is_null() || ((i_value.is_object() || i_value.is_array()) && i_value.empty());
}

// Sends one of the dispatcher's events for the stack.
void Announce(ZEMQUVWatcherDispatcher* i_pDispatcher, ZEMQUVEvent* i_pEvent, const std::string& i_stackId)
{
  auto spArgs = ZEMInterfaceVar<ZEMQUVWatcherEventArgs>::Adopt(new ZEMQUVWatcherEventArgs(i_pEvent, i_stackId));
  if (i_pDispatcher) i_pDispatcher->Dispatch(spArgs.get());
}
} // namespace

// --------------------------------------------------------------------------
// Store

nlohmann::json& ZEMQUVWatcher::_GetStack(const std::string& i_stackId)
{
  const std::string id = i_stackId.empty() ? kDefaultStack : i_stackId;
  if (!s_transactions.is_object()) s_transactions = nlohmann::json::object();
  auto it = s_transactions.find(id);
  if (it != s_transactions.end()) return *it;
  nlohmann::json& stack = s_transactions[id];
  stack["UITransactions"] = nlohmann::json::array();
  return stack;
}

nlohmann::json& ZEMQUVWatcher::_GetTransactions(const std::string& i_stackId)
{
  nlohmann::json& stack = _GetStack(i_stackId);
  if (!stack.is_object()) stack = nlohmann::json::object();
  return stack["UITransactions"];
}

nlohmann::json& ZEMQUVWatcher::_GetLastTransaction(const std::string& i_identifier, const std::string& i_stackId)
{
  static nlohmann::json s_null;
  s_null = nullptr; // callers get a reference they may write through
  nlohmann::json& transactions = _GetTransactions(i_stackId);
  if (!transactions.is_array()) return s_null;
  for (auto it = transactions.rbegin(); it != transactions.rend(); ++it) {
    if (!it->is_object()) continue;
    auto model = it->find("UIModel");
    if (model == it->end() || !model->is_object()) continue;
    auto id = model->find("id");
    if (id != model->end() && id->is_string() && id->get_ref<const std::string&>() == i_identifier) return *it;
  }
  return s_null;
}

long ZEMQUVWatcher::_AddTransaction(nlohmann::json& io_transaction, const std::string& i_stackId)
{
  nlohmann::json& transactions = _GetTransactions(i_stackId);
  if (!transactions.is_array()) return E_FAIL;
  try {
    if (!transactions.empty() && io_transaction.at("action") == "change") {
      const std::string id = io_transaction.at("UIModel").at("id").get<std::string>();
      const nlohmann::json& last = _GetLastTransaction(id, i_stackId);
      // A change that repeats the object's newest transaction is dropped.
      if (!IsEmptyJson(last) && last.at("action") == io_transaction.at("action") && io_transaction == last) return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "!!! Error in ZEMQUVWatcher::_AddTransaction(): %s\n", e.what());
  }
  transactions.push_back(io_transaction);
  Announce(s_pDispatcher, ZEMQUVWatcherDispatcher::TransactionAdded(), i_stackId);
  return 0;
}

// --------------------------------------------------------------------------
// Log operations

long ZEMQUVWatcher::LogPropertyValueChange(ZEMBaseUnknown* i_pObject, const std::string& i_nativeProperty,
                                           const std::string& i_stackId)
{
  if (s_loggingDisabled > 0 || !i_pObject) return E_FAIL;
  ZEMIQUVWatchable_var spWatchable(i_pObject);
  if (!spWatchable || !_IsRegisteredAlive(i_pObject)) return 1;
  ZEMIQUVIntrospectable_var spIntrospectable(i_pObject);
  const ZEMQUVIntroDumpServices::StringSet& watched =
      ZEMQUVIntroDumpServices::GetSetOfPropertiesToWatchOnMetaClass(spIntrospectable->GetQUVMetaClass());
  if (!watched.count(i_nativeProperty)) return 1;
  nlohmann::json dump = ZEMQUVIntroDumpServices::GetDumpRelatedToPropertyChange(i_pObject, i_nativeProperty);
  if (IsEmptyJson(dump)) return E_FAIL;
  nlohmann::json transaction = {{"action", "change"}, {"UIModel", std::move(dump)}};
  _AddTransaction(transaction, i_stackId);
  return 0;
}

long ZEMQUVWatcher::LogGenericPropertyValueChange(ZEMBaseUnknown* i_pObject, const std::string& i_genericProperty,
                                                  const nlohmann::json& i_value, const std::string& i_stackId)
{
  if (s_loggingDisabled > 0 || !i_pObject) return E_FAIL;
  ZEMIQUVWatchable_var spWatchable(i_pObject);
  if (!spWatchable || !_IsRegisteredAlive(i_pObject)) return 1;
  if (IsEmptyJson(i_value)) return E_FAIL;
  nlohmann::json model;
  model["id"] = RegisterObject(i_pObject);
  if (s_logIsA) model["isA"] = i_pObject->GetImpl()->IsA();
  model["properties"][i_genericProperty] = i_value;
  nlohmann::json transaction = {{"action", "change"}, {"UIModel", std::move(model)}};
  _AddTransaction(transaction, i_stackId);
  return 0;
}

long ZEMQUVWatcher::LogFunctionCall(ZEMBaseUnknown* i_pObject, const nlohmann::json& i_functionCallInfo,
                                    const std::string& i_stackId)
{
  if (s_loggingDisabled > 0 || !i_pObject) return E_FAIL;
  ZEMIQUVWatchable_var spWatchable(i_pObject);
  if (!spWatchable || !_IsRegisteredAlive(i_pObject)) return 1;
  if (IsEmptyJson(i_functionCallInfo)) return E_FAIL;
  nlohmann::json model;
  model["id"] = RegisterObject(i_pObject);
  model["functionCallInfo"] = i_functionCallInfo;
  nlohmann::json transaction = {{"action", "functionCall"}, {"UIModel", std::move(model)}};
  _AddTransaction(transaction, i_stackId);
  return 0;
}

long ZEMQUVWatcher::LogConstraintsChange(ZEMBaseUnknown* i_pChild, ZEMBaseUnknown* i_pParent,
                                         const std::string& i_stackId)
{
  if (s_loggingDisabled > 0 || !i_pChild || !i_pParent) return E_FAIL;
  ZEMIQUVWatchable_var spWatchable(i_pChild);
  if (!spWatchable || !_IsRegisteredAlive(i_pChild)) return 1;
  nlohmann::json dump = ZEMQUVIntroDumpServices::GetDumpRelatedToChildPropertyChange(i_pChild, i_pParent, "constraints");
  if (IsEmptyJson(dump)) return E_FAIL;
  dump["parentId"] = ComputeIdentifier(i_pParent);
  dump["parentIsA"] = i_pParent->IsA();
  nlohmann::json transaction = {{"action", "change"}, {"UIModel", std::move(dump)}};
  _AddTransaction(transaction, i_stackId);
  return 0;
}

long ZEMQUVWatcher::LogObjectAddition(const ZEMIQUVWatchable_var& i_spObject, const std::string& i_stackId,
                                      unsigned char i_force)
{
  if (s_loggingDisabled > 0 || !i_spObject) return E_FAIL;
  // Added once unless forced; an entry whose object died does not count, so
  // an object born at its address is added (and its entry replaced).
  if (_IsRegisteredAlive(i_spObject.get()) && !i_force) return 1;
  if (!i_spObject->IsWatchable()) return 1;
  return _LogTransaction("add", i_spObject.get(), i_stackId);
}

long ZEMQUVWatcher::LogObjectRemoval(ZEMBaseUnknown* i_pObject, const std::string& i_stackId)
{
  if (s_loggingDisabled > 0 || !i_pObject) return E_FAIL;
  if (!IsRegistered(i_pObject)) return 1;
  const long result = _LogTransaction("remove", i_pObject, i_stackId);
  if (result < 0) return result;
  UnregisterObject(i_pObject);
  return result;
}

long ZEMQUVWatcher::_LogTransaction(const std::string& i_action, ZEMBaseUnknown* i_pObject,
                                    const std::string& i_stackId)
{
  if (i_action.empty() || !i_pObject) return E_FAIL;
  nlohmann::json transaction = {{"action", i_action}};
  nlohmann::json model;
  if (i_action == "add") {
    // Dumping registers the object and the content dumped with it. A dump
    // that fails after registering the object records nothing: the object
    // then leaves the registry again unless it was there before, so that a
    // later addition dumps it once more instead of answering "added".
    const bool wasRegistered = _IsRegisteredAlive(i_pObject);
    model = ZEMQUVIntroDumpServices::DumpJSONStructure(i_pObject);
    if (IsEmptyJson(model) && !wasRegistered) UnregisterObject(i_pObject);
  } else if (i_action == "remove") {
    model = {{"id", ComputeIdentifier(i_pObject)}};
  }
  if (IsEmptyJson(model)) return 0;
  ZEMBaseUnknown* impl = i_pObject->GetImpl();
  if (s_logIsA) model["isA"] = impl->IsA();

  ZEMBaseUnknown_var spParent;
  ZEMIQUVWatchable_var spWatchable(i_pObject);
  if (spWatchable) spParent = spWatchable->GetWatchableParent();
  if (spParent) {
    model["parentId"] = ComputeIdentifier(spParent.get());
    if (s_logIsA) model["parentIsA"] = spParent->IsA();
    if (i_action == "add") {
      ZEMIQUVCollection_var spCollection(spParent);
      if (spCollection) {
        const int count = spCollection->GetCount();
        for (int i = 0; i < count; ++i) {
          if (spWatchable.IsEqual(spCollection->GetAt(i))) {
            model["index"] = i;
            break;
          }
        }
      }
      const nlohmann::json onChild =
          ZEMQUVIntroDumpServices::GetJSONDumpedPropertiesOnChild(spParent.get(), spWatchable.get());
      if (!IsEmptyJson(onChild)) {
        // Merged in place: the dumped properties may be nested deeper than a copy could recurse.
        model["properties"].update(onChild);
      }
    }
  }
  transaction["UIModel"] = std::move(model);

  if (s_debug && impl->IsAKindOf("ZEMListView")) {
    std::cout << " ZEMQUVWatcher::_LogTransaction(" << i_action << ") isA: " << impl->IsA()
              << " Id: " << ComputeIdentifier(i_pObject) << " parent = " << (spParent ? spParent->IsA() : "NULL")
              << " parentId: " << (spParent ? ComputeIdentifier(spParent.get()) : std::string()) << std::endl;
  }
  _AddTransaction(transaction, i_stackId);
  return 0;
}

// --------------------------------------------------------------------------
// Flushing and switches

nlohmann::json ZEMQUVWatcher::Flush(const std::string& i_stackId)
{
  nlohmann::json& stack = _GetStack(i_stackId);
  nlohmann::json& transactions = _GetTransactions(i_stackId);
  if (IsEmptyJson(transactions)) transactions = nlohmann::json::array();
  nlohmann::json flushed = stack;
  transactions = nlohmann::json::array();
  Announce(s_pDispatcher, ZEMQUVWatcherDispatcher::Flushed(), i_stackId);
  if (s_debug) {
    // The stack may hold text that is not UTF-8 (the values come from the
    // objects): the trace shows such bytes as U+FFFD rather than throwing
    // after the stack was already emptied.
    std::cout << " ZEMQUVWatcher::Flush() for stack: " << std::endl
              << i_stackId << std::endl
              << " transactions = " << std::endl
              << flushed.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
  return flushed;
}

void ZEMQUVWatcher::Clear(const std::string& i_stackId) { _GetTransactions(i_stackId) = nlohmann::json::array(); }

unsigned char ZEMQUVWatcher::IsEmpty(const std::string& i_stackId)
{
  const nlohmann::json& transactions = _GetTransactions(i_stackId);
  return (!transactions.is_array() || transactions.empty()) ? 1 : 0;
}

bool ZEMQUVWatcher::IsPropertyWatchable(const ZEMIQUVIntrospectable_var& i_spObject,
                                        const std::string& i_nativeProperty)
{
  const ZEMQUVIntroDumpServices::StringSet& watched =
      ZEMQUVIntroDumpServices::GetSetOfPropertiesToWatchOnMetaClass(i_spObject->GetQUVMetaClass());
  return watched.count(i_nativeProperty) != 0;
}

void ZEMQUVWatcher::DisableLogging() { ++s_loggingDisabled; }
void ZEMQUVWatcher::EnableLogging() { --s_loggingDisabled; }
unsigned char ZEMQUVWatcher::IsLoggingDisabled() { return s_loggingDisabled > 0 ? 1 : 0; }
