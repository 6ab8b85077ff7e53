#pragma once
// The watcher: a registry of watched objects with their text identifiers,
// and a log of UI-model transactions kept per named stack until a client
// flushes it.
//
// A transaction is {"action": "add" | "remove" | "change" | "functionCall",
// "UIModel": {...}}; a stack is {"UITransactions": [transaction, ...]},
// oldest first. The empty stack id stands for "DefaultStack".
//
// The Log operations answer 0 (recorded), 1 (nothing to do) or 0x80004005
// (refused: logging disabled, a null argument or an empty dump).
//
// Everything is static and process-wide; nothing takes a lock: the watcher
// runs on the UI thread.
#include <cstdint>
#include <map>
#include <string>
#include <nlohmann/json.hpp>
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_WR.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVWatchable.h"

class ZEMQUVWatcherDispatcher;

class ExportedByBrannox ZEMQUVWatcher
{
public:
  typedef std::map<const ZEMBaseUnknown*, ZEMBaseUnknown_WR> RegisteredObjects;

  // Transaction log.
  static long LogPropertyValueChange(ZEMBaseUnknown* i_pObject, const std::string& i_nativeProperty,
                                     const std::string& i_stackId);
  static long LogGenericPropertyValueChange(ZEMBaseUnknown* i_pObject, const std::string& i_genericProperty,
                                            const nlohmann::json& i_value, const std::string& i_stackId);
  static long LogConstraintsChange(ZEMBaseUnknown* i_pChild, ZEMBaseUnknown* i_pParent, const std::string& i_stackId);
  static long LogFunctionCall(ZEMBaseUnknown* i_pObject, const nlohmann::json& i_functionCallInfo,
                              const std::string& i_stackId);
  static long LogObjectAddition(const ZEMIQUVWatchable_var& i_spObject, const std::string& i_stackId,
                                unsigned char i_force);
  static long LogObjectRemoval(ZEMBaseUnknown* i_pObject, const std::string& i_stackId);
  // The stack as it was ({"UITransactions": [...]}); the stack is emptied
  // and "Flushed" is sent.
  static nlohmann::json Flush(const std::string& i_stackId);
  static void Clear(const std::string& i_stackId);
  static unsigned char IsEmpty(const std::string& i_stackId);
  static bool IsPropertyWatchable(const ZEMIQUVIntrospectable_var& i_spObject, const std::string& i_nativeProperty);
  // Logging is refused while disabled; pairs nest.
  static void DisableLogging();
  static void EnableLogging();
  static unsigned char IsLoggingDisabled();

  // Registry and identifiers. An identifier is the implementation's address
  // in decimal, prefixed by "dlg_" for a dialog. The registry holds weak
  // references only.
  static std::string RegisterObject(ZEMBaseUnknown* i_pObject);
  static long UnregisterObject(ZEMBaseUnknown* i_pObject);
  static unsigned char IsRegistered(ZEMBaseUnknown* i_pObject);
  // The live registered object of an identifier, without an added reference.
  static ZEMBaseUnknown* GetRegisteredObject(const std::string& i_identifier);
  static std::string ComputeIdentifier(ZEMBaseUnknown* i_pObject);
  static ZEMQUVWatcherDispatcher* GetDispatcher();

protected:
  ZEMQUVWatcher();
  virtual ~ZEMQUVWatcher();

  static long _AddTransaction(nlohmann::json& io_transaction, const std::string& i_stackId);
  static long _LogTransaction(const std::string& i_action, ZEMBaseUnknown* i_pObject, const std::string& i_stackId);
  static nlohmann::json& _GetLastTransaction(const std::string& i_identifier, const std::string& i_stackId);
  static nlohmann::json& _GetStack(const std::string& i_stackId);
  static nlohmann::json& _GetTransactions(const std::string& i_stackId);

  static nlohmann::json s_transactions;
  static std::int32_t s_loggingDisabled;
  static unsigned char s_debug;
  static RegisteredObjects* s_pRegisteredObjects;
  static ZEMQUVWatcherDispatcher* s_pDispatcher;

private:
  // Releases the dispatcher and deletes the registry; nothing calls it.
  static void CleanQUVWatcherOnExit();
  // Registered, and the entry's weak reference still resolves to the object:
  // an entry left by an object that died belongs to that object, not to one
  // born since at its address.
  static bool _IsRegisteredAlive(ZEMBaseUnknown* i_pObject);
};
