#pragma once
// Non-fatal check reporters of the UI core. Each reports (the failed
// expression or a title, the source file, the line, an optional message) to
// the installed report handler and returns; the caller goes on.
#include "ExportedByDruvel.h"

enum class ZEMQUVCheckKind { Failure, True, Pointer, Handler };

ExportedByDruvel void CheckFailure__(const char* i_title, const char* i_file, int i_line, const char* i_message = nullptr);
ExportedByDruvel void Check_TRUE_Failed__(const char* i_expression, const char* i_file, int i_line,
                                          const char* i_message = nullptr);
ExportedByDruvel void Check_Pointer_Failed__(const char* i_expression, const char* i_file, int i_line,
                                             const char* i_message = nullptr);
ExportedByDruvel void Check_Handler_Failed__(const char* i_expression, const char* i_file, int i_line,
                                             const char* i_message = nullptr);

// Receives every report. i_message may be null.
typedef void (*ZEMQUVCheckHandler)(ZEMQUVCheckKind i_kind, const char* i_expression, const char* i_file, int i_line,
                                   const char* i_message);
// Installs a handler (null restores the default one, which writes one line to
// standard error); answers the previous handler.
ExportedByDruvel ZEMQUVCheckHandler ZEMQUVSetCheckHandler(ZEMQUVCheckHandler i_handler);
// The text a report kind is written with.
ExportedByDruvel const char* ZEMQUVCheckKindName(ZEMQUVCheckKind i_kind);

// Report helpers for the library's code: the source file and line are the caller's.
#define ZEMQUV_CHECK_FAILURE(title, message) CheckFailure__((title), __FILE__, __LINE__, (message))
#define ZEMQUV_CHECK_TRUE(expr, message) \
  ((expr) ? true : (Check_TRUE_Failed__(#expr, __FILE__, __LINE__, (message)), false))
#define ZEMQUV_CHECK_POINTER(ptr, message) \
  ((ptr) ? true : (Check_Pointer_Failed__(#ptr, __FILE__, __LINE__, (message)), false))
