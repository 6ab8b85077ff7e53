#pragma once
// The text and JSON codecs of the animation value types, exported under
// their plain names and found by name through ZEMQUVStream:
//
//   type                    Factory  FactoryFromJSON  JsonBuilder  Serializer
//   "ZEMQUVDuration"        yes      -                yes          yes
//   "ZEMQUVRepeatBehavior"  yes      -                yes          yes
//
// A duration is read from one member: a number of seconds, or hours, minutes
// and seconds joined by ":"; it is written as 'h:m:s' with "." as decimal
// point, and to JSON as a floating number of milliseconds. A repeat
// behaviour is read and written as "Forever" or "Count=" + a decimal count,
// and written to JSON as -1 (forever) or its count (0 for none).
#include <nlohmann/json_fwd.hpp>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMQUVDurationFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC HRESULT ZEMQUVZEMQUVDurationJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMQUVDurationSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMQUVRepeatBehaviorFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC HRESULT ZEMQUVZEMQUVRepeatBehaviorJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                                 nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMQUVRepeatBehaviorSerializer(const ZEMBaseUnknown_var& i_value,
                                                                ZEMUnicodeString& o_text);

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
