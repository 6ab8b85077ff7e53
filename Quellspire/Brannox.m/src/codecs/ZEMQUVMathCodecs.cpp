// The text and JSON codecs of the mathematical value types and their JSON
// dumps.
#include "ZEMQUVMathCodecs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ZEMBoxingOfZEMMathDirection.h"
#include "ZEMBoxingOfZEMMathDirection2Df.h"
#include "ZEMBoxingOfZEMMathDirectionf.h"
#include "ZEMBoxingOfZEMMathLine.h"
#include "ZEMBoxingOfZEMMathPlane.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathQuaternion.h"
#include "ZEMBoxingOfZEMMathVector.h"
#include "ZEMBoxingOfZEMMathVector2Df.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMSysDecimalChar.h"
#include "codecs/ZEMQUVCodecSupport.h"

#if defined(__clang__)
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

using ZEMQUVCodecs::Failure;
using ZEMQUVCodecs::json;

namespace {

constexpr ZEMQUVFactoryResult::ErrorCode kInvalid = ZEMQUVFactoryResult::InvalidAttributes;
constexpr ZEMQUVFactoryResult::ErrorCode kBadCount = ZEMQUVFactoryResult::BadNumberOfAttributes;
// Cannot be mistaken for a real limit, since a count of members is never negative.
constexpr int kAnyCount = -1;

// A double direction of unit length: kept as it is when the sum of its
// squares is exactly 1, zero when all its components are, otherwise each
// component times 1 / sqrt(sum). Squares that overflow or fall below the
// normal range are taken care of by the platform's scaled normalisation, so
// that (1e200, 0, 0) and (1e-200, 0, 0) both give (1, 0, 0).
ZEMMathDirection UnitDirection(double i_x, double i_y, double i_z)
{
  // For (1e200, 0, 0) this sum is infinite and for (1e-200, 0, 0) it is 0, which is why the zero
  // test below looks at the components and not at the sum.
  const double sum = i_x * i_x + i_y * i_y + i_z * i_z;
  // Returned without scaling, so a direction whose squares add up to exactly 1 keeps its bits when
  // written and read again.
  if (sum == 1.0) return ZEMMathDirection(i_x, i_y, i_z);
  if (i_x == 0.0 && i_y == 0.0 && i_z == 0.0) return ZEMMathDirection(0.0, 0.0, 0.0);
  // (0, 3, 4) has the sum 25 and the scale 0.2, giving about (0, 0.6, 0.8). Below DBL_MIN the sum
  // has lost digits, and its root would give an inexact length.
  if (std::isfinite(sum) && sum >= DBL_MIN) {
    const double scale = 1.0 / std::sqrt(sum);
    return ZEMMathDirection(i_x * scale, i_y * scale, i_z * scale);
  }
  double coords[3] = {i_x, i_y, i_z};
  ZEMMathNormalizeCoords(coords, 3);
  return ZEMMathDirection(coords[0], coords[1], coords[2]);
}

// A finite double beyond the float range has no defined conversion, so the readers check the range
// before Make gets here.
float F(double i_value)
{
  return static_cast<float>(i_value);
}

// What the codecs of one point, vector or direction type need to know:
//   Box                its boxing class
//   kFloat             float components (range-checked, booleans accepted in JSON)
//   kComponents        components in the JSON form
//   kMinMembers, kMaxMembers, kReadMembers
//                      the members a text may have (kAnyCount: no limit) and
//                      how many of them are read as numbers
//   Make, Get          the value from its components and back
//   WrittenComponents  how many components the text form writes
template <class T> struct Components;

// Exactly three doubles, in text and in JSON, kept as they are read.
template <> struct Components<ZEMMathPoint>
{
  typedef ZEMBoxingOfZEMMathPoint Box;
  static constexpr bool kFloat = false;
  static constexpr int kComponents = 3, kMinMembers = 3, kMaxMembers = 3, kReadMembers = 3;
  static ZEMMathPoint Make(const double* c) { return ZEMMathPoint(c[0], c[1], c[2]); }
  static void Get(const ZEMMathPoint& v, double* c) { c[0] = v.x, c[1] = v.y, c[2] = v.z; }
  static int WrittenComponents(const ZEMMathPoint&) { return 3; }
};

template <> struct Components<ZEMMathVector>
{
  typedef ZEMBoxingOfZEMMathVector Box;
  static constexpr bool kFloat = false;
  static constexpr int kComponents = 3, kMinMembers = 3, kMaxMembers = 3, kReadMembers = 3;
  static ZEMMathVector Make(const double* c) { return ZEMMathVector(c[0], c[1], c[2]); }
  static void Get(const ZEMMathVector& v, double* c) { c[0] = v.x, c[1] = v.y, c[2] = v.z; }
  static int WrittenComponents(const ZEMMathVector&) { return 3; }
};

// Make goes through UnitDirection, so the text and the JSON form both give a unit direction: "0 0
// 5" is boxed as (0, 0, 1), and "0 0 0" stays zero instead of failing.
template <> struct Components<ZEMMathDirection>
{
  typedef ZEMBoxingOfZEMMathDirection Box;
  static constexpr bool kFloat = false;
  static constexpr int kComponents = 3, kMinMembers = 3, kMaxMembers = 3, kReadMembers = 3;
  static ZEMMathDirection Make(const double* c) { return UnitDirection(c[0], c[1], c[2]); }
  static void Get(const ZEMMathDirection& v, double* c) { c[0] = v.x, c[1] = v.y, c[2] = v.z; }
  static int WrittenComponents(const ZEMMathDirection&) { return 3; }
};

// Get widens the floats to double, which loses nothing, so the shared writers can work on arrays
// of double for both precisions.
template <> struct Components<ZEMMathPointf>
{
  typedef ZEMBoxingOfZEMMathPointf Box;
  static constexpr bool kFloat = true;
  static constexpr int kComponents = 3, kMinMembers = 3, kMaxMembers = 3, kReadMembers = 3;
  static ZEMMathPointf Make(const double* c) { return ZEMMathPointf(F(c[0]), F(c[1]), F(c[2])); }
  static void Get(const ZEMMathPointf& v, double* c) { c[0] = v.x, c[1] = v.y, c[2] = v.z; }
  static int WrittenComponents(const ZEMMathPointf&) { return 3; }
};

// The components go to the constructor directly, without the UnitDirection step of the double
// type.
template <> struct Components<ZEMMathDirectionf>
{
  typedef ZEMBoxingOfZEMMathDirectionf Box;
  static constexpr bool kFloat = true;
  static constexpr int kComponents = 3, kMinMembers = 3, kMaxMembers = 3, kReadMembers = 3;
  static ZEMMathDirectionf Make(const double* c) { return ZEMMathDirectionf(F(c[0]), F(c[1]), F(c[2])); }
  static void Get(const ZEMMathDirectionf& v, double* c) { c[0] = v.x, c[1] = v.y, c[2] = v.z; }
  static int WrittenComponents(const ZEMMathDirectionf&) { return 3; }
};

// A float vector's text holds two or three numbers: z, when there is a third
// member, is read too, and written when it is not 0, so that no component is
// lost between the value and its text.
template <> struct Components<ZEMMathVectorf>
{
  typedef ZEMBoxingOfZEMMathVectorf Box;
  static constexpr bool kFloat = true;
  // With kAnyCount as the limit, "1 2 3 4" reads as (1, 2, 3). The JSON form is stricter and takes
  // exactly three components.
  static constexpr int kComponents = 3, kMinMembers = 2, kMaxMembers = kAnyCount, kReadMembers = 3;
  // For a text of two numbers c[2] is the 0.0 that the callers put in their arrays beforehand, so
  // z becomes 0.
  static ZEMMathVectorf Make(const double* c) { return ZEMMathVectorf(F(c[0]), F(c[1]), F(c[2])); }
  static void Get(const ZEMMathVectorf& v, double* c) { c[0] = v.x, c[1] = v.y, c[2] = v.z; }
  static int WrittenComponents(const ZEMMathVectorf& v) { return v.z == 0.0f ? 2 : 3; }
};

template <> struct Components<ZEMMathPoint2Df>
{
  typedef ZEMBoxingOfZEMMathPoint2Df Box;
  static constexpr bool kFloat = true;
  static constexpr int kComponents = 2, kMinMembers = 2, kMaxMembers = 2, kReadMembers = 2;
  static ZEMMathPoint2Df Make(const double* c) { return ZEMMathPoint2Df(F(c[0]), F(c[1])); }
  static void Get(const ZEMMathPoint2Df& v, double* c) { c[0] = v.x, c[1] = v.y; }
  static int WrittenComponents(const ZEMMathPoint2Df&) { return 2; }
};

// Members after the second are neither refused nor read: "1 2 abc" gives (1, 2). The point and
// direction types of two components refuse that text for its count.
template <> struct Components<ZEMMathVector2Df>
{
  typedef ZEMBoxingOfZEMMathVector2Df Box;
  static constexpr bool kFloat = true;
  static constexpr int kComponents = 2, kMinMembers = 2, kMaxMembers = kAnyCount, kReadMembers = 2;
  static ZEMMathVector2Df Make(const double* c) { return ZEMMathVector2Df(F(c[0]), F(c[1])); }
  static void Get(const ZEMMathVector2Df& v, double* c) { c[0] = v.x, c[1] = v.y; }
  static int WrittenComponents(const ZEMMathVector2Df&) { return 2; }
};

template <> struct Components<ZEMMathDirection2Df>
{
  typedef ZEMBoxingOfZEMMathDirection2Df Box;
  static constexpr bool kFloat = true;
  static constexpr int kComponents = 2, kMinMembers = 2, kMaxMembers = 2, kReadMembers = 2;
  static ZEMMathDirection2Df Make(const double* c) { return ZEMMathDirection2Df(F(c[0]), F(c[1])); }
  static void Get(const ZEMMathDirection2Df& v, double* c) { c[0] = v.x, c[1] = v.y; }
  static int WrittenComponents(const ZEMMathDirection2Df&) { return 2; }
};

// One component of attribute text; float components must fit a float.
template <bool Float> bool ReadComponent(std::u16string_view i_text, double& o_value)
{
  // The narrowed value is used for the range check alone; o_value stays a double and F converts it
  // later, in Make.
  if (!ZEMQUVCodecs::ReadNumber(i_text, o_value)) return false;
  float narrowed = 0.0f;
  return !Float || ZEMQUVCodecs::NarrowToFloat(o_value, narrowed);
}

// One component of a JSON form: float components also from booleans.
template <bool Float> bool JsonComponent(const json& i_value, double& o_value)
{
  if constexpr (Float) {
    // The value passes through a float and is widened again, so Make's conversion back to float is
    // exact.
    float value = 0.0f;
    if (!ZEMQUVCodecs::JsonToFloat(i_value, value)) return false;
    o_value = value;
    return true;
  } else {
    return ZEMQUVCodecs::JsonToDouble(i_value, o_value, false);
  }
}

// The array of a JSON form's components, [x, y, z] or [x, y].
template <int Count, bool Float> bool JsonComponents(const json& i_value, double* o_components)
{
  // The length must match exactly, and it is checked before the elements are indexed. After a
  // failure o_components may be partly filled, so callers use it on true only.
  if (!i_value.is_array() || i_value.size() != static_cast<size_t>(Count)) return false;
  for (int i = 0; i < Count; ++i)
    if (!JsonComponent<Float>(i_value[static_cast<size_t>(i)], o_components[i])) return false;
  return true;
}

json JsonArray(const double* i_components, int i_count)
{
  json array = json::array();
  for (int i = 0; i < i_count; ++i) array.push_back(i_components[i]);
  return array;
}

// The text of a point, vector or direction read in one pass, without
// splitting it: its members are the pieces between blanks, each a plain
// number read where it is (ZEMQUVCodecs::ReadPlainNumber) or else read the
// general way. A text of more members than are read or fewer than it must
// have, a member that is no number for the type and a member that holds a
// "=" (a text of named members) answer false: the text is then read again
// the general way below, which gives its error or reads the named members.
template <class C> bool ReadComponentsInOnePass(const ZEMUnicodeString& i_text, double* o_components)
{
  // With any other local decimal character the text is left to the general reading.
  if (ZEMSysGetDecimalChar() != u'.') return false;
  const std::u16string& units = i_text.Units();
  const char16_t* p = units.data();
  const char16_t* const end = p + units.size();
  int count = 0;
  for (;;) {
    while (p < end && *p == u' ')
      ++p;
    if (p == end) break;
    // Another member starts although all the readable ones are in. That may be an error or, for
    // types with kAnyCount, allowed; the general reading decides.
    if (count == C::kReadMembers) return false;
    double value = 0.0;
    // The fallback below takes p as the start of the member, and on success the loop goes on from
    // p, so ReadPlainNumber must move p past the number when it succeeds and only then.
    if (!ZEMQUVCodecs::ReadPlainNumber(p, end, value)) {
      const char16_t* const memberEnd = std::find(p, end, u' ');
      const std::u16string_view member(p, static_cast<size_t>(memberEnd - p));
      if (member.find(u'=') != std::u16string_view::npos || !ZEMQUVCodecs::ReadNumberGenerally(member, value))
        return false;
      // The general reader got the member as a view, so p has to be moved over it here.
      p = memberEnd;
    }
    if constexpr (C::kFloat) {
      float narrowed = 0.0f;
      if (!ZEMQUVCodecs::NarrowToFloat(value, narrowed)) return false;
    }
    // The test above keeps count below kReadMembers, so this write stays inside the caller's array
    // of three.
    o_components[count++] = value;
  }
  // A blank or short text ends here with false, and the general reading then reports the bad
  // count.
  return count >= C::kMinMembers;
}

// Tries the single pass first, then reads by views if the text has no "=", and by lists otherwise.
// The single pass reports no reason for failing, so each error code comes from the two later ways;
// they apply the same limits in the same order and must stay in step.
template <class T> ZEMQUVFactoryResult ComponentsFactory(const ZEMUnicodeString& i_text)
{
  typedef Components<T> C;
  // The arrays below, read, components and members, have room for three.
  static_assert(C::kReadMembers <= 3);
  {
    // A separate array, because a failed pass may leave numbers in it; components must still be
    // all zeros for the members a text leaves out.
    double read[3] = {0.0, 0.0, 0.0};
    if (ReadComponentsInOnePass<C>(i_text, read)) return ZEMQUVFactoryResult(C::Box::Box(C::Make(read)));
  }
  double components[3] = {0.0, 0.0, 0.0};
  if (i_text.SearchChar(u'=') < 0) {
    // No "=": every member is a name, and the members are read where they
    // are in the text, without lists or copies.
    std::u16string_view members[3];
    const int count = ZEMQUVCodecs::BlankSeparatedMembers(i_text, members, C::kReadMembers);
    // The count is judged before the numbers: for a point "1 x" is a bad count, while "1 2 x" is
    // an invalid attribute.
    if (count < C::kMinMembers || (C::kMaxMembers != kAnyCount && count > C::kMaxMembers)) return Failure(kBadCount);
    // A type without an upper limit may report more members than the array holds; the minimum
    // keeps the loop inside it.
    const int read = std::min(count, C::kReadMembers);
    for (int i = 0; i < read; ++i)
      if (!ReadComponent<C::kFloat>(members[i], components[i])) return Failure(kInvalid);
    return ZEMQUVFactoryResult(C::Box::Box(C::Make(components)));
  }
  ZEMListValZEMUnicodeString names;
  ZEMListValZEMUnicodeString values;
  ZEMQUVCodecs::SplitMembers(i_text, names, values);
  const int count = names.Size();
  if (count < C::kMinMembers || (C::kMaxMembers != kAnyCount && count > C::kMaxMembers)) return Failure(kBadCount);
  const int read = std::min(count, C::kReadMembers);
  // The lists count from 1, the components from 0.
  for (int i = 0; i < read; ++i)
    if (!ReadComponent<C::kFloat>(names[i + 1].Units(), components[i])) return Failure(kInvalid);
  return ZEMQUVFactoryResult(C::Box::Box(C::Make(components)));
}

// Shares Make with the text reader, so both forms of a value pass through the same conversion and,
// for double directions, the same normalisation.
template <class T> ZEMQUVFactoryResult ComponentsFromJSON(const json& i_value)
{
  typedef Components<T> C;
  double components[3] = {0.0, 0.0, 0.0};
  if (!JsonComponents<C::kComponents, C::kFloat>(i_value, components)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(C::Box::Box(C::Make(components)));
}

template <class T> HRESULT ComponentsJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  typedef Components<T> C;
  const typename C::Box* pBox = C::Box::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double components[3] = {0.0, 0.0, 0.0};
  C::Get(pBox->GetValue(), components);
  // JSON holds all kComponents, also a zero z that the text form of a float vector leaves out,
  // because the JSON reader insists on the full length.
  o_json = JsonArray(components, C::kComponents);
  return S_OK;
}

template <class T> HRESULT ComponentsSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  typedef Components<T> C;
  const typename C::Box* pBox = C::Box::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double components[3] = {0.0, 0.0, 0.0};
  C::Get(pBox->GetValue(), components);
  // A float vector (1, 2, 0) is written as two numbers and read back with z = 0; (1, 2, 3) is
  // written with all three.
  const int count = C::WrittenComponents(pBox->GetValue());
  std::u16string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += u' ';
    ZEMQUVCodecs::AppendNumber(components[i], text);
  }
  o_text = ZEMUnicodeString(std::move(text));
  return S_OK;
}

// Named members ('x=1 vz=2'): each name selects one of i_count components
// (names compared exactly); io_components holds their start values.
ZEMQUVFactoryResult::ErrorCode ReadNamedMembers(const ZEMUnicodeString& i_text, const char16_t* const* i_names,
                                                int i_count, double* io_components)
{
  ZEMListValZEMUnicodeString names;
  ZEMListValZEMUnicodeString values;
  ZEMQUVCodecs::SplitMembers(i_text, names, values);
  // Too many members are reported as a bad count before any name or number is looked at.
  if (names.Size() > i_count || values.Size() > i_count) return kBadCount;
  // A text without "=" gives names only: it names nothing unless it is empty.
  if (names.Size() != values.Size()) return kInvalid;
  for (int i = 1; i <= names.Size(); ++i) {
    double number = 0.0;
    if (!ZEMQUVCodecs::ReadNumber(values[i], number)) return kInvalid;
    const std::u16string& name = names[i].Units();
    int which = 0;
    while (which < i_count && name != i_names[which]) ++which;
    // The search ran through all the names without a match. Case counts, so "X" is not "x".
    if (which == i_count) return kInvalid;
    io_components[which] = number;
  }
  return ZEMQUVFactoryResult::NoError;
}

// 'name=number' for each component for which i_write holds, joined by
// single blanks.
template <class Write>
std::u16string NamedMembersText(const char16_t* const* i_names, const double* i_components, int i_count,
                                Write&& i_write)
{
  std::u16string text;
  for (int i = 0; i < i_count; ++i) {
    // The predicate gets the index and the value, so a component can be left out depending on its
    // place.
    if (!i_write(i, i_components[i])) continue;
    // Tested on the text and not on i, because the first components may have been skipped: a
    // quaternion that differs in y alone must not start with a blank.
    if (!text.empty()) text += u' ';
    text += i_names[i];
    text += u'=';
    ZEMQUVCodecs::AppendNumber(i_components[i], text);
  }
  return text;
}

// The order is that of the component arrays: indices 0 to 2 are the point and 3 to 5 the vector,
// as PointAndVector fills them and PointOf and VectorOf read them. Changing one without the others
// would mix up the coordinates.
const char16_t* const kLineNames[6] = {u"x", u"y", u"z", u"vx", u"vy", u"vz"};
const char16_t* const kPlaneNames[6] = {u"x", u"y", u"z", u"nvx", u"nvy", u"nvz"};
// Index 0 is the scalar part, which DiffersFromIdentity treats apart from the rest. The JSON keys
// below repeat these names in narrow characters and must keep the same order.
const char16_t* const kQuaternionNames[4] = {u"scal", u"x", u"y", u"z"};
const char* const kQuaternionKeys[4] = {"scal", "x", "y", "z"};

// The predicate for lines and planes, which write all six members, zeros included.
bool Always(int, double)
{
  return true;
}

void PointAndVector(const ZEMMathPoint& i_point, const ZEMMathVector& i_vector, double* o_components)
{
  o_components[0] = i_point.x, o_components[1] = i_point.y, o_components[2] = i_point.z;
  o_components[3] = i_vector.x, o_components[4] = i_vector.y, o_components[5] = i_vector.z;
}

ZEMMathPoint PointOf(const double* i_components)
{
  return ZEMMathPoint(i_components[0], i_components[1], i_components[2]);
}

// Reads from the pointer it is given, so callers pass components + 3 to get the second half.
ZEMMathVector VectorOf(const double* i_components)
{
  return ZEMMathVector(i_components[0], i_components[1], i_components[2]);
}

// The object {"origin": [..], i_key: [..]} of a line or a plane.
bool JsonOriginAnd(const json& i_value, const char* i_key, double* o_components)
{
  // Both keys must be there, each with an array of exactly three numbers; further keys are
  // ignored. The origin goes to the first three components and the other array to the last three,
  // and the components are complete only when the answer is true.
  if (!i_value.is_object()) return false;
  const auto origin = i_value.find("origin");
  const auto other = i_value.find(i_key);
  if (origin == i_value.end() || other == i_value.end()) return false;
  return JsonComponents<3, false>(*origin, o_components) && JsonComponents<3, false>(*other, o_components + 3);
}

// The writing counterpart of the overload above: what it builds has the two keys that one looks
// for.
json JsonOriginAnd(const char* i_key, const double* i_components)
{
  json object = json::object();
  object["origin"] = JsonArray(i_components, 3);
  object[i_key] = JsonArray(i_components + 3, 3);
  return object;
}

} // namespace

// ---------------------------------------------------------------------------
// Points, vectors and directions

#define ZEMQUV_COMPONENTS_CODECS(TypeName)                                                                    \
  ZEMQUVFactoryResult ZEMQUV##TypeName##Factory(const ZEMUnicodeString& i_text)                              \
  {                                                                                                          \
    return ComponentsFactory<TypeName>(i_text);                                                              \
  }                                                                                                          \
  ZEMQUVFactoryResult ZEMQUV##TypeName##FactoryFromJSON(const json& i_value)                                 \
  {                                                                                                          \
    return ComponentsFromJSON<TypeName>(i_value);                                                            \
  }                                                                                                          \
  HRESULT ZEMQUV##TypeName##JsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)                      \
  {                                                                                                          \
    return ComponentsJsonBuilder<TypeName>(i_value, o_json);                                                 \
  }                                                                                                          \
  HRESULT ZEMQUV##TypeName##Serializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)           \
  {                                                                                                          \
    return ComponentsSerializer<TypeName>(i_value, o_text);                                                  \
  }

// Each use defines four functions with the type's name pasted into theirs, such as
// ZEMQUVZEMMathPointFactory, and needs a Components specialisation for that type. The semicolons
// are inside the macro, so none follows here.
ZEMQUV_COMPONENTS_CODECS(ZEMMathPoint)
ZEMQUV_COMPONENTS_CODECS(ZEMMathPointf)
ZEMQUV_COMPONENTS_CODECS(ZEMMathPoint2Df)
ZEMQUV_COMPONENTS_CODECS(ZEMMathVector)
ZEMQUV_COMPONENTS_CODECS(ZEMMathVectorf)
ZEMQUV_COMPONENTS_CODECS(ZEMMathVector2Df)
ZEMQUV_COMPONENTS_CODECS(ZEMMathDirection)
ZEMQUV_COMPONENTS_CODECS(ZEMMathDirectionf)
ZEMQUV_COMPONENTS_CODECS(ZEMMathDirection2Df)

#undef ZEMQUV_COMPONENTS_CODECS

// ---------------------------------------------------------------------------
// Line

ZEMQUVFactoryResult ZEMQUVZEMMathLineFactory(const ZEMUnicodeString& i_text)
{
  // These zeros stand for the members a text leaves out: 'vx=1' is the line through the origin
  // along x.
  double components[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  const ZEMQUVFactoryResult::ErrorCode code = ReadNamedMembers(i_text, kLineNames, 6, components);
  if (code != ZEMQUVFactoryResult::NoError) return Failure(code);
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMMathLine::Box(ZEMMathLine(PointOf(components), VectorOf(components + 3))));
}

ZEMQUVFactoryResult ZEMQUVZEMMathLineFactoryFromJSON(const json& i_value)
{
  // Left unset, since JsonOriginAnd fills all six before it answers true and the array is not used
  // otherwise.
  double components[6];
  if (!JsonOriginAnd(i_value, "vector", components)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMMathLine::Box(ZEMMathLine(PointOf(components), VectorOf(components + 3))));
}

HRESULT ZEMQUVZEMMathLineJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfZEMMathLine* pBox = ZEMBoxingOfZEMMathLine::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double components[6];
  // The direction is written as the line returns it, with no normalisation here.
  PointAndVector(pBox->GetValue().GetOrigin(), pBox->GetValue().GetDirection(), components);
  o_json = JsonOriginAnd("vector", components);
  return S_OK;
}

HRESULT ZEMQUVZEMMathLineSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMMathLine* pBox = ZEMBoxingOfZEMMathLine::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double components[6];
  PointAndVector(pBox->GetValue().GetOrigin(), pBox->GetValue().GetDirection(), components);
  // With Always all six members are written, so the text does not depend on the start values of
  // the reader.
  o_text = ZEMUnicodeString(NamedMembersText(kLineNames, components, 6, Always));
  return S_OK;
}

// ---------------------------------------------------------------------------
// Plane

ZEMQUVFactoryResult ZEMQUVZEMMathPlaneFactory(const ZEMUnicodeString& i_text)
{
  // As for a line, left-out members are 0: 'z=5 nvz=1' is the plane through (0, 0, 5) with its
  // normal along z.
  double components[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  const ZEMQUVFactoryResult::ErrorCode code = ReadNamedMembers(i_text, kPlaneNames, 6, components);
  if (code != ZEMQUVFactoryResult::NoError) return Failure(code);
  return ZEMQUVFactoryResult(
      ZEMBoxingOfZEMMathPlane::Box(ZEMMathPlane(PointOf(components), VectorOf(components + 3))));
}

ZEMQUVFactoryResult ZEMQUVZEMMathPlaneFactoryFromJSON(const json& i_value)
{
  double components[6];
  // Same layout as a line, but the second key is "normal", so the JSON of a line is refused here
  // and that of a plane is refused by the line's reader.
  if (!JsonOriginAnd(i_value, "normal", components)) return Failure(kInvalid);
  return ZEMQUVFactoryResult(
      ZEMBoxingOfZEMMathPlane::Box(ZEMMathPlane(PointOf(components), VectorOf(components + 3))));
}

HRESULT ZEMQUVZEMMathPlaneJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfZEMMathPlane* pBox = ZEMBoxingOfZEMMathPlane::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double components[6];
  PointAndVector(pBox->GetValue().GetOrigin(), pBox->GetValue().GetNormal(), components);
  o_json = JsonOriginAnd("normal", components);
  return S_OK;
}

HRESULT ZEMQUVZEMMathPlaneSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMMathPlane* pBox = ZEMBoxingOfZEMMathPlane::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double components[6];
  PointAndVector(pBox->GetValue().GetOrigin(), pBox->GetValue().GetNormal(), components);
  // The normal is written under nvx, nvy and nvz; the names vx, vy and vz of a line are unknown to
  // the plane's reader.
  o_text = ZEMUnicodeString(NamedMembersText(kPlaneNames, components, 6, Always));
  return S_OK;
}

// ---------------------------------------------------------------------------
// Quaternion: only the coordinates that differ from the identity's are
// written.

namespace {
bool DiffersFromIdentity(int i_index, double i_value)
{
  // The identity is (1, 0, 0, 0). The comparison is exact, so a coordinate that is off by a
  // rounding error is still written.
  return i_index == 0 ? i_value != 1.0 : i_value != 0.0;
}
} // namespace

ZEMQUVFactoryResult ZEMQUVZEMMathQuaternionFactory(const ZEMUnicodeString& i_text)
{
  // Starts from the identity, because the serializer leaves out the coordinates equal to it. A
  // text must therefore say 'scal=0 z=1' for a half turn about z; 'z=1' alone keeps the scalar
  // part at 1.
  double coords[4] = {1.0, 0.0, 0.0, 0.0};
  const ZEMQUVFactoryResult::ErrorCode code = ReadNamedMembers(i_text, kQuaternionNames, 4, coords);
  if (code != ZEMQUVFactoryResult::NoError) return Failure(code);
  ZEMMathQuaternion quaternion;
  quaternion.SetCoord(coords, 0);
  return ZEMQUVFactoryResult(ZEMBoxingOfZEMMathQuaternion::Box(quaternion));
}

HRESULT ZEMQUVZEMMathQuaternionJsonBuilder(const ZEMBaseUnknown_var& i_value, json& o_json)
{
  const ZEMBoxingOfZEMMathQuaternion* pBox = ZEMBoxingOfZEMMathQuaternion::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double coords[4];
  pBox->GetValue().GetCoord(coords, 0);
  // Starts as null, which becomes an object when the first key is set. The identity sets none and
  // stays null, while (0, 0, 0, 1) gives {"scal": 0, "z": 1}.
  o_json = nullptr;
  for (int i = 0; i < 4; ++i)
    if (DiffersFromIdentity(i, coords[i])) o_json[kQuaternionKeys[i]] = coords[i];
  return S_OK;
}

HRESULT ZEMQUVZEMMathQuaternionSerializer(const ZEMBaseUnknown_var& i_value, ZEMUnicodeString& o_text)
{
  const ZEMBoxingOfZEMMathQuaternion* pBox = ZEMBoxingOfZEMMathQuaternion::Cast(i_value.get());
  if (!pBox) return E_FAIL;
  double coords[4];
  pBox->GetValue().GetCoord(coords, 0);
  // The identity gives an empty text, which the factory reads back as the identity, as no member
  // changes its start values.
  o_text = ZEMUnicodeString(NamedMembersText(kQuaternionNames, coords, 4, DiffersFromIdentity));
  return S_OK;
}

// ---------------------------------------------------------------------------
// JSON dumps

json DumpZEMMathPoint(const ZEMMathPoint& i_point)
{
  return json::array({i_point.x, i_point.y, i_point.z});
}

json DumpZEMMathVector(const ZEMMathVector& i_vector)
{
  return json::array({i_vector.x, i_vector.y, i_vector.z});
}

json DumpZEMMathDirection(const ZEMMathDirection& i_direction)
{
  return json::array({i_direction.x, i_direction.y, i_direction.z});
}

json DumpZEMMathLine(const ZEMMathLine& i_line)
{
  ZEMMathPoint origin;
  ZEMMathVector direction;
  i_line.GetOrigin(origin);
  i_line.GetDirection(direction);
  json dump = json::object();
  // The line's vector is turned into a ZEMMathDirection for the dump. The key is "direction",
  // where the JSON codec uses "vector", so the line's JSON factory does not accept a dump.
  dump["direction"] = DumpZEMMathDirection(ZEMMathDirection(direction));
  dump["origin"] = DumpZEMMathPoint(origin);
  return dump;
}

json DumpZEMMathPlane(const ZEMMathPlane& i_plane)
{
  ZEMMathPoint origin;
  ZEMMathVector normal;
  i_plane.GetOrigin(origin);
  i_plane.GetNormal(normal);
  json dump = json::object();
  dump["origin"] = DumpZEMMathPoint(origin);
  // The normal is stored under "plane", where the JSON codec expects "normal"; a dump is therefore
  // no input for the plane's JSON factory either.
  dump["plane"] = DumpZEMMathDirection(ZEMMathDirection(normal));
  return dump;
}
