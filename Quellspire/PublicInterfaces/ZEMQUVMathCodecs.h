#pragma once
// The text and JSON codecs of the mathematical value types, exported under
// their plain names and found by name at run time through ZEMQUVStream, and
// the JSON dumps of points, vectors, directions, lines and planes that other
// libraries call to put such values into JSON documents.
//
// Text forms (members separated by blanks; numbers with "." as decimal
// point, written with "%g"):
//   Point, Pointf, Vector, Direction, Directionf   'x y z' (exactly three)
//   Point2Df, Direction2Df                         'x y' (exactly two)
//   Vector2Df                                      'x y' (further members ignored)
//   Vectorf                                        'x y' or 'x y z' (z is 0 when absent,
//                                                  further members ignored; z is written
//                                                  only when it is not 0)
//   Line    'x=.. y=.. z=.. vx=.. vy=.. vz=..'     origin and direction
//   Plane   'x=.. y=.. z=.. nvx=.. nvy=.. nvz=..'  origin and normal
//   Quaternion 'scal=.. x=.. y=.. z=..'            members that differ from the
//                                                  identity; the others keep it
// Named members may come in any order and may be left out (0, the
// quaternion's scal 1); a name given twice takes its last value.
//
// JSON forms: [x, y, z] or [x, y]; {"origin": [..], "vector": [..]} for a
// line, {"origin": [..], "normal": [..]} for a plane; the quaternion is
// written only, as an object of the members that differ from the identity
// (null for the identity).
//
// A double direction read from text or JSON is scaled to unit length (the
// zero direction stays zero). Readers answer errors at offset 0: code 7 for
// a wrong number of members, code 8 for a member or JSON value that does not
// convert (a number that is not finite, or beyond the float range for the
// float forms, included). Writers answer 0x80004005, output untouched, for a
// value of another type.
#include <nlohmann/json_fwd.hpp>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMMathDirection.h"
#include "ZEMMathLine.h"
#include "ZEMMathPlane.h"
#include "ZEMMathPoint.h"
#include "ZEMMathVector.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

#if defined(__clang__)
#pragma clang diagnostic push
// Found by plain name, these functions return C++ values.
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPointFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPointFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPointJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPointSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPointfFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPointfFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPointfJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPointfSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPoint2DfFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPoint2DfFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPoint2DfJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPoint2DfSerializer(const ZEMBaseUnknown_var& i_value,
                                                           ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathVectorFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathVectorFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathVectorJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathVectorSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathVectorfFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathVectorfFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathVectorfJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathVectorfSerializer(const ZEMBaseUnknown_var& i_value,
                                                          ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathVector2DfFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathVector2DfFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathVector2DfJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                             nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathVector2DfSerializer(const ZEMBaseUnknown_var& i_value,
                                                            ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathDirectionFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathDirectionFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathDirectionJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                             nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathDirectionSerializer(const ZEMBaseUnknown_var& i_value,
                                                            ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathDirectionfFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathDirectionfFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathDirectionfJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                              nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathDirectionfSerializer(const ZEMBaseUnknown_var& i_value,
                                                             ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathDirection2DfFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathDirection2DfFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathDirection2DfJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                                nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathDirection2DfSerializer(const ZEMBaseUnknown_var& i_value,
                                                               ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathLineFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathLineFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathLineJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathLineSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPlaneFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathPlaneFactoryFromJSON(const nlohmann::json& i_value);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPlaneJsonBuilder(const ZEMBaseUnknown_var& i_value, nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathPlaneSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text);

ExportedByBrannoxC ZEMQUVFactoryResult ZEMQUVZEMMathQuaternionFactory(const ZEMUnicodeString& i_text);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathQuaternionJsonBuilder(const ZEMBaseUnknown_var& i_value,
                                                              nlohmann::json& o_json);
ExportedByBrannoxC HRESULT ZEMQUVZEMMathQuaternionSerializer(const ZEMBaseUnknown_var& i_value,
                                                             ZEMUnicodeString& o_text);

// The array [x, y, z] of the value's three doubles; the three behave alike.
ExportedByBrannoxC nlohmann::json DumpZEMMathPoint(const ZEMMathPoint& i_point);
ExportedByBrannoxC nlohmann::json DumpZEMMathVector(const ZEMMathVector& i_vector);
ExportedByBrannoxC nlohmann::json DumpZEMMathDirection(const ZEMMathDirection& i_direction);
// {"direction": [..], "origin": [..]} of the line's direction and origin.
ExportedByBrannoxC nlohmann::json DumpZEMMathLine(const ZEMMathLine& i_line);
// {"origin": [..], "plane": [..]} of the plane's origin and normal.
ExportedByBrannoxC nlohmann::json DumpZEMMathPlane(const ZEMMathPlane& i_plane);

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
