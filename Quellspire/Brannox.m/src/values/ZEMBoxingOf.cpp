// The boxing classes: one pattern, keyed by type name.
#include "values/ZEMQUVBoxingImplementation.h"

#include "ZEMBoxingOfZEMUnicodeChar.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfZEMString.h"
#include "ZEMBoxingOfZEMListOfZEMString.h"
#include "ZEMBoxingOfZEMListOfZEMUnicodeString.h"
#include "ZEMBoxingOfZEMListValZEMBaseUnknown_var.h"
#include "ZEMBoxingOfZEMBinary.h"
#include "ZEMBoxingOfZEMTime.h"
#include "ZEMBoxingOfZEMMathTransformation.h"
#include "ZEMBoxingOfZEMListValZEMMathVector.h"
#include "ZEMBoxingOfZEMListValZEMMathPlane.h"
#include "ZEMBoxingOfZEMListPtrZEMMathAxis.h"
#include "ZEMBoxingOfZEMListOfDouble.h"
#include "ZEMBoxingOfZEMListOfInt.h"
#include "ZEMBoxingOfZEMMathPoint2D.h"
#include "ZEMBoxingOfint.h"
#include "values/ZEMQUVIntBoxes.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfZEMMathVector2Df.h"
#include "ZEMBoxingOfZEMMathDirection2Df.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMBoxingOfZEMMathVector.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMMathDirection.h"
#include "ZEMBoxingOfZEMMathDirectionf.h"
#include "ZEMBoxingOfZEMMathQuaternion.h"
#include "ZEMBoxingOfZEMMathLine.h"
#include "ZEMBoxingOfZEMMathAxis.h"
#include "ZEMBoxingOfZEMMathPlane.h"
#include "ZEMBoxingOfZEMAngle.h"
#include "ZEMBoxingOfZEMLONG64.h"
#include "ZEMBoxingOfZEMULONG64.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfvector_double.h"
#include "ZEMBoxingOfZEMListValZEMMathPoint.h"


// Each BASE line gives a box name, the stored type, the equality rule and the messages of the two
// streaming stubs. The name is pasted into identifiers, so std::vector<double> goes by
// vector_double. Name and stored type may differ in other ways: the ZEMAngle box holds a plain
// double, yet is a class apart from the double box. The rule matters when adding a type:
// ZEMMathVector compares exactly, ZEMMathPoint through the double comparator. int and bool have no
// BOX_UNBOX line because their Box and UnboxOther are written by hand below; adding one would
// define them twice.
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMUnicodeChar, ZEMUnicodeChar, Exact, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMUnicodeChar, ZEMUnicodeChar)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMUnicodeChar)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMUnicodeString, ZEMUnicodeString, Value, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMUnicodeString, ZEMUnicodeString)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMString, ZEMString, Value, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMString, ZEMString)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMString)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListOfZEMString, ZEMListValZEMString, Value, "Not impl", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListOfZEMString, ZEMListValZEMString)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListOfZEMString)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListOfZEMUnicodeString, ZEMListValZEMUnicodeString, Value, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListOfZEMUnicodeString, ZEMListValZEMUnicodeString)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListOfZEMUnicodeString)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListValZEMBaseUnknown_var, ZEMListValZEMBaseUnknown_var, Value, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListValZEMBaseUnknown_var, ZEMListValZEMBaseUnknown_var)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListValZEMBaseUnknown_var)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMBinary, ZEMBinary, Value, "Not impl", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMBinary, ZEMBinary)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMBinary)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMTime, ZEMTime, Value, "Not impl", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMTime, ZEMTime)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMTime)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathTransformation, ZEMMathTransformation, Coefficients, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathTransformation, ZEMMathTransformation)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathTransformation)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListValZEMMathVector, ZEMListValZEMMathVector, Value, nullptr, nullptr)
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListValZEMMathVector, ZEMListValZEMMathVector)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListValZEMMathVector)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListValZEMMathPlane, ZEMListValZEMMathPlane, Value, nullptr, nullptr)
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListValZEMMathPlane, ZEMListValZEMMathPlane)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListValZEMMathPlane)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListPtrZEMMathAxis, ZEMListPtrZEMMathAxis, NotDifferent, nullptr, nullptr)
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListPtrZEMMathAxis, ZEMListPtrZEMMathAxis)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListPtrZEMMathAxis)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListOfDouble, ZEMRawColldouble, NotDifferent, nullptr, nullptr)
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListOfDouble, ZEMRawColldouble)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListOfDouble)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListOfInt, ZEMRawCollint, NotDifferent, nullptr, nullptr)
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListOfInt, ZEMRawCollint)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListOfInt)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathPoint2D, ZEMMathPoint2D, Double2, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathPoint2D, ZEMMathPoint2D)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathPoint2D)
ZEMQUV_IMPLEMENT_BOXING_BASE(int, int, Exact, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_UNSTREAMER(int)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathPoint2Df, ZEMMathPoint2Df, Float2, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathPoint2Df, ZEMMathPoint2Df)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathPoint2Df)
ZEMQUV_IMPLEMENT_BOXING_BASE(bool, bool, Exact, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_UNSTREAMER(bool)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathVector2Df, ZEMMathVector2Df, Float2, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathVector2Df, ZEMMathVector2Df)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathVector2Df)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathDirection2Df, ZEMMathDirection2Df, Float2, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathDirection2Df, ZEMMathDirection2Df)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathDirection2Df)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathVectorf, ZEMMathVectorf, Float3, "Not yet implemented", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathVectorf, ZEMMathVectorf)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathVectorf)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathVector, ZEMMathVector, Exact3, "Not yet implemented", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathVector, ZEMMathVector)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathVector)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathPointf, ZEMMathPointf, Float3, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathPointf, ZEMMathPointf)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathPointf)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathPoint, ZEMMathPoint, Double3, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathPoint, ZEMMathPoint)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathPoint)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathDirection, ZEMMathDirection, Double3, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathDirection, ZEMMathDirection)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathDirection)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathDirectionf, ZEMMathDirectionf, Widened3, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathDirectionf, ZEMMathDirectionf)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathDirectionf)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathQuaternion, ZEMMathQuaternion, Coordinates, "Not yet implemented", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathQuaternion, ZEMMathQuaternion)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathQuaternion)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathLine, ZEMMathLine, Mixed, "Not impl", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathLine, ZEMMathLine)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathLine)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathAxis, ZEMMathAxis, Mixed, "Not impl", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathAxis, ZEMMathAxis)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathAxis)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMMathPlane, ZEMMathPlane, Mixed, "Not impl", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMMathPlane, ZEMMathPlane)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMMathPlane)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMAngle, double, Double, "Not yet implemented", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMAngle, double)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMAngle)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMLONG64, ZEMLONG64, Exact, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMLONG64, ZEMLONG64)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMLONG64)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMULONG64, ZEMULONG64, Exact, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMULONG64, ZEMULONG64)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMULONG64)
ZEMQUV_IMPLEMENT_BOXING_BASE(float, float, Float, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(float, float)
ZEMQUV_IMPLEMENT_UNSTREAMER(float)
ZEMQUV_IMPLEMENT_BOXING_BASE(double, double, Double, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(double, double)
ZEMQUV_IMPLEMENT_UNSTREAMER(double)
ZEMQUV_IMPLEMENT_BOXING_BASE(vector_double, std::vector<double>, ExactVector, "Not impl", "Not impl")
ZEMQUV_IMPLEMENT_BOX_UNBOX(vector_double, std::vector<double>)
ZEMQUV_IMPLEMENT_UNSTREAMER(vector_double)
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMListValZEMMathPoint, ZEMListValZEMMathPoint, Value, "Not yet implemented", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMListValZEMMathPoint, ZEMListValZEMMathPoint)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMListValZEMMathPoint)

// int and bool hand out shared boxes: the int boxes of 0, 1 and 2 and both
// bool boxes. Each unboxes the other's boxes too, after trying its own class.
//
// The table is filled by the library's start-up code, so its exit-time
// destructor is registered before that of any static built later (in this
// library's clients or in libraries loaded after it); those can still box in
// their destructors. The destructor empties the entries, and from then on Box
// hands out fresh boxes: a static destroyed after the table (or an initialiser
// that boxes before it is filled) gets a box of its own, never a dangling one.
namespace {
// Each entry holds a reference of its own, so a shared box stays alive between calls even when no
// caller keeps it. A caller of Box gets a further reference, which is why emptying the table does
// not take a box away from someone still using it.
struct SharedBoxes
{
  // Indexed by the int itself: ints[2] is the box of 2. Widening the range means changing this
  // size, the bound in Fill and the bound in ZEMBoxingOfint::Box together.
  ZEMBaseUnknown_var ints[3];
  // bools[0] is the box of false and bools[1] that of true.
  ZEMBaseUnknown_var bools[2];

  // Being constexpr, this lets the table below be constinit. With a constructor run at start-up
  // instead, a static initialiser that boxes early could read entries not yet built, and a later
  // construction could wipe entries already filled.
  constexpr SharedBoxes() = default;
  ~SharedBoxes()
  {
    // The entries are set to null explicitly because Box tests them for null to choose between a
    // shared box and a fresh one.
    for (ZEMBaseUnknown_var& box : ints)
      box = nullptr;
    for (ZEMBaseUnknown_var& box : bools)
      box = nullptr;
  }
  // While the entries are empty, Box makes fresh boxes: they become the shared ones.
  void Fill()
  {
    // Box(0) finds ints[0] still null, falls through to its allocation and returns a new box,
    // which the assignment then stores; the same goes for 1 and 2. Had an entry been set already,
    // Box would return that very box and the assignment would change nothing.
    for (int i = 0; i < 3; ++i)
      ints[i] = ZEMBoxingOfint::Box(i);
    bools[0] = ZEMBoxingOfbool::Box(false);
    bools[1] = ZEMBoxingOfbool::Box(true);
  }
};
// Constant-initialised: empty, and usable, before any start-up code runs.
constinit SharedBoxes s_sharedBoxes;
// The comma expression exists to run Fill during dynamic initialisation; the bool it yields is
// always true and carries no information about the table.
const bool s_sharedBoxesFilled = (s_sharedBoxes.Fill(), true);
} // namespace

// Equal small values share one object: two calls with 1 return the same box once the table is
// filled, while two calls with 3 return different ones. Compare boxes by value, not by address,
// and do not alter the value inside a box, since a change to a shared one would show up for all
// its holders.
ZEMBaseUnknown_var ZEMBoxingOfint::Box(const int& i_value)
{
  // One unsigned comparison checks both ends of the range. 2 passes, 3 does not, and -1 converts
  // to 4294967295 and fails as well, so a negative value never becomes an array index. The null
  // test that follows covers the times when the table is empty.
  if (static_cast<unsigned int>(i_value) <= 2u)
    if (ZEMBaseUnknown* shared = s_sharedBoxes.ints[i_value].get()) return ZEMBaseUnknown_var(shared);
  // Adopt is for a box just made here, whose first reference passes to the result. The shared path
  // uses the plain constructor instead, because the table keeps its own reference and the caller
  // needs another.
  return ZEMBaseUnknown_var::Adopt(new ZEMBoxingOfint(i_value));
}

ZEMBaseUnknown_var ZEMQUVBoxInt(int i_value) { return ZEMBoxingOfint::Box(i_value); }

// Accepts an int box or a bool box and nothing else: a box of double or ZEMLONG64 is refused, not
// converted. On E_FAIL o_value is left as the caller had it. This crossing applies to unboxing
// only; Equals casts to its own class, so an int box of 1 and a bool box of true are not equal.
HRESULT ZEMBoxingOfint::UnboxOther(const ZEMBaseUnknown_var& i_value, int& o_value)
{
  if (const ZEMBoxingOfint* box = CastOther(i_value.get())) {
    o_value = box->_value;
    return S_OK;
  }
  // Reached only when the object is no int box. The result is 1 for true and 0 for false.
  if (const ZEMBoxingOfbool* box = ZEMBoxingOfbool::Cast(i_value.get())) {
    o_value = box->GetValue() ? 1 : 0;
    return S_OK;
  }
  return E_FAIL;
}

// Both possible values have an entry, so once the table is filled no bool box is allocated here.
// The allocation below serves Fill itself and calls made while the table is empty.
ZEMBaseUnknown_var ZEMBoxingOfbool::Box(const bool& i_value)
{
  if (ZEMBaseUnknown* shared = s_sharedBoxes.bools[i_value ? 1 : 0].get()) return ZEMBaseUnknown_var(shared);
  return ZEMBaseUnknown_var::Adopt(new ZEMBoxingOfbool(i_value));
}

// Mirror of the int version: own class first, then the int box, and o_value is untouched on
// E_FAIL.
HRESULT ZEMBoxingOfbool::UnboxOther(const ZEMBaseUnknown_var& i_value, bool& o_value)
{
  if (const ZEMBoxingOfbool* box = CastOther(i_value.get())) {
    o_value = box->_value;
    return S_OK;
  }
  if (const ZEMBoxingOfint* box = ZEMBoxingOfint::Cast(i_value.get())) {
    // Zero is false and every other int is true, negatives included. The trip is lossy: a box of 5
    // unboxes to true, and boxing that true and unboxing it as int gives 1.
    o_value = box->GetValue() != 0;
    return S_OK;
  }
  return E_FAIL;
}

