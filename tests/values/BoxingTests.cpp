// The boxing classes: type names, Unbox and Equals rules, shared boxes, the
// binary stubs and the values interface.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "ZEMBoxingOfZEMAngle.h"
#include "ZEMBoxingOfZEMBinary.h"
#include "ZEMBoxingOfZEMLONG64.h"
#include "ZEMBoxingOfZEMListOfDouble.h"
#include "ZEMBoxingOfZEMListOfInt.h"
#include "ZEMBoxingOfZEMListOfZEMString.h"
#include "ZEMBoxingOfZEMListOfZEMUnicodeString.h"
#include "ZEMBoxingOfZEMListPtrZEMMathAxis.h"
#include "ZEMBoxingOfZEMListValZEMBaseUnknown_var.h"
#include "ZEMBoxingOfZEMListValZEMMathPlane.h"
#include "ZEMBoxingOfZEMListValZEMMathPoint.h"
#include "ZEMBoxingOfZEMListValZEMMathVector.h"
#include "ZEMBoxingOfZEMMathAxis.h"
#include "ZEMBoxingOfZEMMathDirection.h"
#include "ZEMBoxingOfZEMMathDirection2Df.h"
#include "ZEMBoxingOfZEMMathDirectionf.h"
#include "ZEMBoxingOfZEMMathLine.h"
#include "ZEMBoxingOfZEMMathPlane.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMMathPoint2D.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathQuaternion.h"
#include "ZEMBoxingOfZEMMathTransformation.h"
#include "ZEMBoxingOfZEMMathVector.h"
#include "ZEMBoxingOfZEMMathVector2Df.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMBoxingOfZEMString.h"
#include "ZEMBoxingOfZEMTime.h"
#include "ZEMBoxingOfZEMULONG64.h"
#include "ZEMBoxingOfZEMUnicodeChar.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMBoxingOfvector_double.h"
#include "ZEMLibraryLoader.h"
#include "ZEMQUVTestSupport.h"

namespace {

// One box of every class, with the type name it must answer and the stub
// messages of its binary stream and unstream (empty for a silent stub).
struct BoxCase
{
  // Also the name part from which the tests build the class and entry point names: "int" gives
  // ZEMBoxingOfint and ZEMQUVintBinaryUnstreamer. It must therefore match the spelling of the
  // class exactly.
  const char* type;
  // A recipe rather than a ready box, so that a test can call it twice and compare two boxes
  // holding the same value.
  std::function<ZEMBaseUnknown_var()> make;
  const char* streamMessage;
  const char* unstreamMessage;
};

// These texts are compared as whole strings with the reported message, so they must match the
// stubs letter for letter.
const char* const NI = "Not impl";
const char* const NYI = "Not yet implemented";
// The tests look at the first character: an empty text makes them expect no report at all.
const char* const NONE = "";

// The rows drive the interface, inequality, stream and unstream tests alike. A new row is picked
// up by each of them, but the number of classes expected in the first test must be raised with it.
std::vector<BoxCase> AllBoxes()
{
  // Captured by value in its row below, because that lambda is called after this function has
  // returned and the local list is gone.
  ZEMListValZEMString ls;
  ls.Append("a");
  return {
      {"ZEMUnicodeChar", [] { return ZEMBoxingOfZEMUnicodeChar::Box(u'x'); }, NI, NI},
      {"ZEMUnicodeString", [] { return ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString("s")); }, NI, NI},
      {"ZEMString", [] { return ZEMBoxingOfZEMString::Box(ZEMString("s")); }, NI, NI},
      {"ZEMListOfZEMString", [ls] { return ZEMBoxingOfZEMListOfZEMString::Box(ls); }, NI, NYI},
      {"ZEMListOfZEMUnicodeString", [] { return ZEMBoxingOfZEMListOfZEMUnicodeString::Box({}); }, NI, NI},
      {"ZEMListValZEMBaseUnknown_var", [] { return ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box({}); }, NI, NI},
      {"ZEMBinary", [] { return ZEMBoxingOfZEMBinary::Box(ZEMBinary("ab", 2)); }, NI, NYI},
      {"ZEMTime", [] { return ZEMBoxingOfZEMTime::Box(ZEMTime(5)); }, NI, NYI},
      {"ZEMMathTransformation", [] { return ZEMBoxingOfZEMMathTransformation::Box({}); }, NI, NI},
      {"ZEMListValZEMMathVector", [] { return ZEMBoxingOfZEMListValZEMMathVector::Box({}); }, NONE, NONE},
      {"ZEMListValZEMMathPlane", [] { return ZEMBoxingOfZEMListValZEMMathPlane::Box({}); }, NONE, NONE},
      {"ZEMListPtrZEMMathAxis", [] { return ZEMBoxingOfZEMListPtrZEMMathAxis::Box({}); }, NONE, NONE},
      {"ZEMListOfDouble", [] { return ZEMBoxingOfZEMListOfDouble::Box({}); }, NONE, NONE},
      {"ZEMListOfInt", [] { return ZEMBoxingOfZEMListOfInt::Box({}); }, NONE, NONE},
      {"ZEMMathPoint2D", [] { return ZEMBoxingOfZEMMathPoint2D::Box({}); }, NI, NI},
      {"int", [] { return ZEMBoxingOfint::Box(5); }, NI, NI},
      {"ZEMMathPoint2Df", [] { return ZEMBoxingOfZEMMathPoint2Df::Box({}); }, NI, NI},
      {"bool", [] { return ZEMBoxingOfbool::Box(true); }, NI, NI},
      {"ZEMMathVector2Df", [] { return ZEMBoxingOfZEMMathVector2Df::Box({}); }, NI, NI},
      {"ZEMMathDirection2Df", [] { return ZEMBoxingOfZEMMathDirection2Df::Box({}); }, NI, NI},
      {"ZEMMathVectorf", [] { return ZEMBoxingOfZEMMathVectorf::Box({}); }, NYI, NYI},
      {"ZEMMathVector", [] { return ZEMBoxingOfZEMMathVector::Box({}); }, NYI, NYI},
      {"ZEMMathPointf", [] { return ZEMBoxingOfZEMMathPointf::Box({}); }, NI, NI},
      {"ZEMMathPoint", [] { return ZEMBoxingOfZEMMathPoint::Box({}); }, NI, NI},
      {"ZEMMathDirection", [] { return ZEMBoxingOfZEMMathDirection::Box({}); }, NI, NI},
      {"ZEMMathDirectionf", [] { return ZEMBoxingOfZEMMathDirectionf::Box({}); }, NI, NI},
      {"ZEMMathQuaternion", [] { return ZEMBoxingOfZEMMathQuaternion::Box({}); }, NYI, NYI},
      {"ZEMMathLine", [] { return ZEMBoxingOfZEMMathLine::Box({}); }, NI, NYI},
      {"ZEMMathAxis", [] { return ZEMBoxingOfZEMMathAxis::Box({}); }, NI, NYI},
      {"ZEMMathPlane", [] { return ZEMBoxingOfZEMMathPlane::Box({}); }, NI, NYI},
      {"ZEMAngle", [] { return ZEMBoxingOfZEMAngle::Box(1.5); }, NYI, NYI},
      {"ZEMLONG64", [] { return ZEMBoxingOfZEMLONG64::Box(-5); }, NI, NI},
      {"ZEMULONG64", [] { return ZEMBoxingOfZEMULONG64::Box(5u); }, NI, NI},
      {"float", [] { return ZEMBoxingOffloat::Box(1.5f); }, NI, NI},
      {"double", [] { return ZEMBoxingOfdouble::Box(1.5); }, NI, NI},
      {"vector_double", [] { return ZEMBoxingOfvector_double::Box({1.0}); }, NI, NI},
      {"ZEMListValZEMMathPoint", [] { return ZEMBoxingOfZEMListValZEMMathPoint::Box({}); }, NYI, NYI},
  };
}

// Asks the box for its values interface. The result is null for a component that doesn't implement
// it, so callers that can't rely on a box must test IsNull first.
ZEMIQUVValues_var Values(const ZEMBaseUnknown_var& i_box) { return ZEMIQUVValues_var(i_box.get()); }

// The stubs never touch their stream: any storage stands in for one.
alignas(16) char s_streamStorage[64];
ZEMQUVCodedOutputStream& AnyOutputStream() { return *reinterpret_cast<ZEMQUVCodedOutputStream*>(s_streamStorage); }
ZEMQUVCodedInputStream& AnyInputStream() { return *reinterpret_cast<ZEMQUVCodedInputStream*>(s_streamStorage); }

} // namespace

TEST(Boxes, EveryBoxAnswersTheValuesInterfaceWithItsTypeName)
{
  // Gathers one name per row, only to count the rows that got through the loop.
  std::vector<std::string> classNames;
  for (const auto& c : AllBoxes()) {
    ZEMBaseUnknown_var box = c.make();
    ZEMIQUVValues_var v = Values(box);
    // ASSERT instead of EXPECT, because the lines below call through v. A failure here ends the
    // whole test, so later rows are then not checked.
    ASSERT_FALSE(v.IsNull()) << c.type;
    // The box itself implements the interface.
    EXPECT_EQ(static_cast<ZEMBaseUnknown*>(v.get()), box.get()) << c.type;
    EXPECT_STREQ(v->GetType(), c.type);
    EXPECT_EQ(std::string(box->IsA()), std::string("ZEMBoxingOf") + c.type);
    EXPECT_TRUE(box->IsAKindOf("ZEMIQUVValues")) << c.type;
    EXPECT_TRUE(box->IsAKindOf("ZEMBaseUnknown")) << c.type;
    // A box equals a box of its own class holding the same value.
    EXPECT_TRUE(v->Equals(c.make())) << c.type;
    // A null component is a valid argument to Equals and compares as different.
    EXPECT_FALSE(v->Equals(ZEMBaseUnknown_var())) << c.type;
    classNames.push_back(box->IsA());
  }
  // Equals the number of rows in AllBoxes, so a row lost from the table is noticed here.
  EXPECT_EQ(classNames.size(), 37u);
}

TEST(Boxes, ANonBoxDoesNotAnswerTheValuesInterface)
{
  // Derives from the base class only and adds no interface, which makes it a live component that
  // is not a box.
  class Plain : public ZEMBaseUnknown
  {
  };
  auto plain = ZEMBaseUnknown_var::Adopt(new Plain());
  EXPECT_TRUE(ZEMIQUVValues_var(plain.get()).IsNull());
  // An arbitrary start value: if the refused Unbox wrote to its output, the 9 would be gone.
  int out = 9;
  EXPECT_EQ(ZEMBoxingOfint::Unbox(plain, out), E_FAIL);
  EXPECT_EQ(out, 9);
}

TEST(Boxes, BoxesOfDifferentClassesNeverEqual)
{
  // Goes through the ordered pairs, 37 * 36 = 1332 of them, so a.Equals(b) and b.Equals(a) are
  // both tried. Some rows hold the same number on purpose of the comparison, such as 1.5 in the
  // float, double and angle boxes: the class alone must make them differ.
  std::vector<BoxCase> all = AllBoxes();
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = 0; j < all.size(); ++j)
      if (i != j) {
        EXPECT_FALSE(Values(all[i].make())->Equals(all[j].make())) << all[i].type << " vs " << all[j].type;
      }
}

TEST(Boxes, SharedIntAndBoolBoxes)
{
  // Checks 0, 1 and 2 as shared values, then 3 and -1, the neighbours on either side, as values
  // that get a new box per call.
  EXPECT_EQ(ZEMBoxingOfint::Box(1).get(), ZEMBoxingOfint::Box(1).get());
  EXPECT_EQ(ZEMBoxingOfint::Box(0).get(), ZEMBoxingOfint::Box(0).get());
  EXPECT_EQ(ZEMBoxingOfint::Box(2).get(), ZEMBoxingOfint::Box(2).get());
  // Held in variables because both boxes are needed again below, where Equals must find the same
  // value in two different objects.
  ZEMBaseUnknown_var three1 = ZEMBoxingOfint::Box(3), three2 = ZEMBoxingOfint::Box(3);
  EXPECT_NE(three1.get(), three2.get());
  EXPECT_TRUE(Values(three1)->Equals(three2));
  // Both temporaries live until the end of the full expression. The first box is thus still alive
  // when the second is made, and its address can't be reused and give a false match.
  EXPECT_NE(ZEMBoxingOfint::Box(-1).get(), ZEMBoxingOfint::Box(-1).get());
  EXPECT_EQ(ZEMBoxingOfbool::Box(true).get(), ZEMBoxingOfbool::Box(true).get());
  EXPECT_EQ(ZEMBoxingOfbool::Box(false).get(), ZEMBoxingOfbool::Box(false).get());
  EXPECT_NE(ZEMBoxingOfbool::Box(false).get(), ZEMBoxingOfbool::Box(true).get());
}

TEST(Boxes, UnboxAcceptsOnlyItsOwnClassExceptIntAndBool)
{
  // The start values differ from the first result expected in each variable, so a call that
  // reports S_OK without writing is caught.
  int i = -7;
  bool b = false;
  double d = -7;
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBoxingOfint::Box(12), i), S_OK);
  EXPECT_EQ(i, 12);
  // A bool box converts to exactly 1 or 0 when read as an int.
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBoxingOfbool::Box(true), i), S_OK);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBoxingOfbool::Box(false), i), S_OK);
  EXPECT_EQ(i, 0);
  // Other than 0 and 1 on purpose: a nonzero int reads as true. The next call reads 0 and must
  // turn b back to false.
  EXPECT_EQ(ZEMBoxingOfbool::Unbox(ZEMBoxingOfint::Box(7), b), S_OK);
  EXPECT_TRUE(b);
  EXPECT_EQ(ZEMBoxingOfbool::Unbox(ZEMBoxingOfint::Box(0), b), S_OK);
  EXPECT_FALSE(b);

  // Refusals leave the output untouched.
  i = 99;
  // Reset to a value that none of the refused boxes holds, so that the two checks after the
  // refusals would notice a write by any of them.
  d = 99;
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBaseUnknown_var(), i), E_FAIL);
  // Refused although the value 1 would fit into an int: the class of the box decides, not the
  // range of its value.
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBoxingOfZEMLONG64::Box(1), i), E_FAIL);
  // 1.5 has the same exact value as a float and as a double, so precision is no reason for this
  // refusal either.
  EXPECT_EQ(ZEMBoxingOfdouble::Unbox(ZEMBoxingOffloat::Box(1.5f), d), E_FAIL);
  // The angle's own Unbox, called at the end of this test, also writes to a double. The two
  // classes still don't accept each other's boxes.
  EXPECT_EQ(ZEMBoxingOfdouble::Unbox(ZEMBoxingOfZEMAngle::Box(1.5), d), E_FAIL);
  EXPECT_EQ(ZEMBoxingOfdouble::Unbox(ZEMBoxingOfint::Box(1), d), E_FAIL);
  EXPECT_EQ(i, 99);
  EXPECT_EQ(d, 99);
  ZEMUnicodeString s("keep");
  EXPECT_EQ(ZEMBoxingOfZEMUnicodeString::Unbox(ZEMBoxingOfZEMString::Box("x"), s), E_FAIL);
  EXPECT_EQ(s, ZEMUnicodeString("keep"));
  // The counterpart of the refusals: the matching class overwrites the 99 left in d. 0.25 is exact
  // in binary, so comparing with == is enough.
  EXPECT_EQ(ZEMBoxingOfZEMAngle::Unbox(ZEMBoxingOfZEMAngle::Box(0.25), d), S_OK);
  EXPECT_EQ(d, 0.25);
}

TEST(Boxes, IntAndBoolOfTheSameTruthAreNotEqual)
{
  // Unbox converts between these two classes, but Equals does not. Both directions are tried
  // because the call goes to a different class in each.
  EXPECT_FALSE(Values(ZEMBoxingOfint::Box(1))->Equals(ZEMBoxingOfbool::Box(true)));
  EXPECT_FALSE(Values(ZEMBoxingOfbool::Box(true))->Equals(ZEMBoxingOfint::Box(1)));
}

namespace {
struct EqualsCase
{
  // Label printed with a failure, as the loop is the same for all rows and would not show which
  // one failed.
  const char* what;
  // Finished boxes, made while the table is built; the loop only compares them, once from each
  // side.
  ZEMBaseUnknown_var a, b;
  bool equal;
};
} // namespace

TEST(Boxes, EqualsRules)
{
  // NaN is unequal to itself under IEEE rules, so even a box holding the very same NaN must not
  // compare equal.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Neighbouring doubles near 1.0 lie about 2.2e-16 apart, so 1.0 + 1e-14 really is another
  // number. The same step therefore separates the rules: equal where a tolerance applies,
  // different where the comparison is exact.
  const double tiny = 1e-14; // accepted by the double comparator
  const float ftiny = 1e-8f; // accepted by the float comparator
  // The lists below store the addresses of these two axes, so the axes must outlive the lists and
  // the boxes made from them.
  ZEMMathAxis ax1, ax2;
  ZEMListPtrZEMMathAxis axes1, axes2, axes3;
  axes1.Append(&ax1);
  axes2.Append(&ax1);
  axes3.Append(&ax2); // an equal axis, but another object
  // Composite types mix the two rules. For lines, planes and axes, moving the origin by tiny keeps
  // the boxes equal, while changing a direction, normal or axis vector by tiny makes them
  // different. Points follow the tolerant rule, double vectors the exact one. In "directionf
  // widened", 1 + 1e-7f rounds to the next float above 1, about 1.00000012, and that difference
  // already counts.
  std::vector<EqualsCase> cases = {
      {"int exact", ZEMBoxingOfint::Box(5), ZEMBoxingOfint::Box(5), true},
      {"int differs", ZEMBoxingOfint::Box(5), ZEMBoxingOfint::Box(6), false},
      {"LONG64 exact", ZEMBoxingOfZEMLONG64::Box(1LL << 40), ZEMBoxingOfZEMLONG64::Box((1LL << 40) + 1), false},
      {"double tolerance", ZEMBoxingOfdouble::Box(1.0), ZEMBoxingOfdouble::Box(1.0 + tiny), true},
      {"double differs", ZEMBoxingOfdouble::Box(1.0), ZEMBoxingOfdouble::Box(1.001), false},
      {"double NaN", ZEMBoxingOfdouble::Box(nan), ZEMBoxingOfdouble::Box(nan), false},
      {"angle tolerance", ZEMBoxingOfZEMAngle::Box(2.0), ZEMBoxingOfZEMAngle::Box(2.0 + tiny), true},
      {"float tolerance", ZEMBoxingOffloat::Box(1.0f), ZEMBoxingOffloat::Box(1.0f + ftiny), true},
      {"float differs", ZEMBoxingOffloat::Box(1.0f), ZEMBoxingOffloat::Box(1.01f), false},
      {"point tolerance", ZEMBoxingOfZEMMathPoint::Box({1, 2, 3}), ZEMBoxingOfZEMMathPoint::Box({1, 2, 3 + tiny}),
       true},
      {"point differs", ZEMBoxingOfZEMMathPoint::Box({1, 2, 3}), ZEMBoxingOfZEMMathPoint::Box({1, 2.5, 3}), false},
      {"vector exact", ZEMBoxingOfZEMMathVector::Box({1, 2, 3}), ZEMBoxingOfZEMMathVector::Box({1, 2, 3 + tiny}),
       false},
      {"direction tolerance", ZEMBoxingOfZEMMathDirection::Box(ZEMMathDirection(ZEMMathVector(0, 0, 1))),
       ZEMBoxingOfZEMMathDirection::Box(ZEMMathDirection(ZEMMathVector(0, 0, 1 + tiny))), true},
      {"directionf widened", ZEMBoxingOfZEMMathDirectionf::Box(ZEMMathDirectionf(ZEMMathVectorf(0, 0, 1))),
       ZEMBoxingOfZEMMathDirectionf::Box(ZEMMathDirectionf(ZEMMathVectorf(0, 0, 1 + 1e-7f))), false},
      {"vectorf tolerance", ZEMBoxingOfZEMMathVectorf::Box({1, 2, 3}), ZEMBoxingOfZEMMathVectorf::Box({1, 2, 3 + ftiny}),
       true},
      {"point2Df tolerance", ZEMBoxingOfZEMMathPoint2Df::Box({1, 2}), ZEMBoxingOfZEMMathPoint2Df::Box({1, 2 + ftiny}),
       true},
      {"line origin tolerance, same direction",
       ZEMBoxingOfZEMMathLine::Box(ZEMMathLine({0, 0, 0}, ZEMMathVector(1, 0, 0))),
       ZEMBoxingOfZEMMathLine::Box(ZEMMathLine({tiny, 0, 0}, ZEMMathVector(1, 0, 0))), true},
      {"line direction exact", ZEMBoxingOfZEMMathLine::Box(ZEMMathLine({0, 0, 0}, ZEMMathVector(1, 0, 0))),
       ZEMBoxingOfZEMMathLine::Box(ZEMMathLine({0, 0, 0}, ZEMMathVector(1 + tiny, 0, 0))), false},
      {"plane normal exact", ZEMBoxingOfZEMMathPlane::Box(ZEMMathPlane({0, 0, 0}, ZEMMathVector(0, 0, 1))),
       ZEMBoxingOfZEMMathPlane::Box(ZEMMathPlane({tiny, 0, 0}, ZEMMathVector(0, 0, 1))), true},
      {"plane normal differs", ZEMBoxingOfZEMMathPlane::Box(ZEMMathPlane({0, 0, 0}, ZEMMathVector(0, 0, 1))),
       ZEMBoxingOfZEMMathPlane::Box(ZEMMathPlane({0, 0, 0}, ZEMMathVector(0, 0, 1 + tiny))), false},
      {"axis vectors exact",
       ZEMBoxingOfZEMMathAxis::Box(ZEMMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})),
       ZEMBoxingOfZEMMathAxis::Box(ZEMMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1 + tiny})), false},
      {"axis origin tolerance",
       ZEMBoxingOfZEMMathAxis::Box(ZEMMathAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})),
       ZEMBoxingOfZEMMathAxis::Box(ZEMMathAxis({0, tiny, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1})), true},
      {"quaternion tolerance", ZEMBoxingOfZEMMathQuaternion::Box(ZEMMathQuaternion(1, 0, 0, 0)),
       ZEMBoxingOfZEMMathQuaternion::Box(ZEMMathQuaternion(1, tiny, 0, 0)), true},
      {"quaternion differs", ZEMBoxingOfZEMMathQuaternion::Box(ZEMMathQuaternion(1, 0, 0, 0)),
       ZEMBoxingOfZEMMathQuaternion::Box(ZEMMathQuaternion(0, 1, 0, 0)), false},
      {"vector_double lengths", ZEMBoxingOfvector_double::Box({1, 2}), ZEMBoxingOfvector_double::Box({1, 2, 3}), false},
      {"vector_double exact", ZEMBoxingOfvector_double::Box({1, 2}), ZEMBoxingOfvector_double::Box({1, 2 + tiny}),
       false},
      {"vector_double NaN", ZEMBoxingOfvector_double::Box({nan}), ZEMBoxingOfvector_double::Box({nan}), false},
      {"vector_double same", ZEMBoxingOfvector_double::Box({1, 2}), ZEMBoxingOfvector_double::Box({1, 2}), true},
      {"axis list same objects", ZEMBoxingOfZEMListPtrZEMMathAxis::Box(axes1),
       ZEMBoxingOfZEMListPtrZEMMathAxis::Box(axes2), true},
      {"axis list other objects", ZEMBoxingOfZEMListPtrZEMMathAxis::Box(axes1),
       ZEMBoxingOfZEMListPtrZEMMathAxis::Box(axes3), false},
      {"int list", ZEMBoxingOfZEMListOfInt::Box({1, 2}), ZEMBoxingOfZEMListOfInt::Box({1, 3}), false},
      {"string", ZEMBoxingOfZEMUnicodeString::Box("a"), ZEMBoxingOfZEMUnicodeString::Box("b"), false},
      {"time", ZEMBoxingOfZEMTime::Box(ZEMTime(3)), ZEMBoxingOfZEMTime::Box(ZEMTime(3)), true},
      {"binary", ZEMBoxingOfZEMBinary::Box(ZEMBinary("ab", 2)), ZEMBoxingOfZEMBinary::Box(ZEMBinary("ac", 2)), false},
  };
  for (const auto& c : cases) {
    // The comparison with 0 turns the answer into a bool, so any nonzero answer counts as equal.
    EXPECT_EQ(Values(c.a)->Equals(c.b) != 0, c.equal) << c.what;
    // Swaps the operands, since a rule that held in one direction only would pass the line above.
    EXPECT_EQ(Values(c.b)->Equals(c.a) != 0, c.equal) << c.what << " (reversed)";
  }
}

TEST(Boxes, ListOfComponentsComparesComponents)
{
  // The value must lie outside the shared ones. With Box(1) the call for l3 would return this same
  // box, and the last expectation would fail.
  auto x = ZEMBoxingOfint::Box(10);
  ZEMListValZEMBaseUnknown_var l1, l2, l3;
  l1.Append(x);
  l2.Append(x);
  l3.Append(ZEMBoxingOfint::Box(10)); // an equal value in another box
  // Two separate lists, but both hold the one box x: items are matched by identity, without
  // calling Equals on them.
  EXPECT_TRUE(Values(ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(l1))->Equals(ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(l2)));
  EXPECT_FALSE(Values(ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(l1))->Equals(ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(l3)));
}

TEST_F(ZEMQUVReportTest, BinaryStubsReportTheirColumnMessage)
{
  for (const auto& c : AllBoxes()) {
    ZEMBaseUnknown_var box = c.make();
    // Drops what earlier rows and the making of this box reported, so the counts below cover the
    // BinaryStream call alone.
    reports.Clear();
    EXPECT_EQ(Values(box)->BinaryStream(AnyOutputStream()), 0) << c.type;
    if (*c.streamMessage) {
      // Must be fatal, because the next lines read element 0 of the reports.
      ASSERT_EQ(reports.Count(), 1u) << c.type;
      EXPECT_EQ(reports.Reports()[0].message, c.streamMessage) << c.type;
      EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::Failure);
    } else {
      EXPECT_EQ(reports.Count(), 0u) << c.type;
    }
  }
}

TEST_F(ZEMQUVReportTest, ExportedUnstreamersExistForEveryTypeButUnicodeString)
{
  for (const auto& c : AllBoxes()) {
    // For the row "double" this gives ZEMQUVdoubleBinaryUnstreamer, which is then looked up by
    // name in the library.
    std::string name = std::string("ZEMQUV") + c.type + "BinaryUnstreamer";
    LibraryHandler h = ZEMGetEntryPoint("Brannox", name.c_str());
    // Compared as a std::string, since == on two char pointers would compare addresses. For this
    // row the entry point must be absent, and the rest of the loop body is skipped.
    if (std::string(c.type) == "ZEMUnicodeString") {
      EXPECT_EQ(h.function, nullptr);
      continue;
    }
    ASSERT_NE(h.function, nullptr) << name;
    reports.Clear();
    // The lookup yields an untyped function pointer, so the compiler can't check this signature;
    // it must be kept equal to that of the exported functions.
    auto fn = reinterpret_cast<void* (*)(ZEMQUVCodedInputStream&)>(h.function);
    EXPECT_EQ(fn(AnyInputStream()), nullptr) << c.type;
    if (*c.unstreamMessage) {
      ASSERT_EQ(reports.Count(), 1u) << c.type;
      EXPECT_EQ(reports.Reports()[0].message, c.unstreamMessage) << c.type;
    } else {
      EXPECT_EQ(reports.Count(), 0u) << c.type;
    }
    // The second exported name of each class: for "int" it is
    // CreateBOAZEMIQUVValuesZEMBoxingOfint. It is only looked up, not called.
    std::string boa = std::string("CreateBOAZEMIQUVValuesZEMBoxingOf") + c.type;
    EXPECT_NE(ZEMGetEntryPoint("Brannox", boa.c_str()).function, nullptr) << boa;
  }
}

// Box storage reuses the blocks of dropped boxes: every box keeps its own
// value whatever was made and dropped around it, on this thread or another
// one (a box may be dropped on a thread other than the one that made it).
TEST(Boxes, EveryBoxKeepsItsValueWhileOthersComeAndGo)
{
  // Makes boxes in three rounds, keeps some of each, drops the others, and finally reads back the
  // kept ones. The seed gives each call its own values: with seed 100 the rounds start at 100,
  // 10100 and 20100 and use 3000 numbers each, so a value that strayed from another round or call
  // would be recognised.
  auto check = [](int i_seed) {
    std::vector<ZEMBaseUnknown_var> kept;
    for (int round = 0; round < 3; ++round) {
      std::vector<ZEMBaseUnknown_var> made;
      for (int i = 0; i < 3000; ++i) {
        const int v = i_seed + round * 10000 + i;
        // Alternates three classes, so boxes with different contents are made and dropped next to
        // each other. With seed 100, round 1 and i = 7, v is 10107, and as 7 % 3 is 1 the box
        // holds the double 10107.5.
        made.push_back(i % 3 == 0   ? ZEMBoxingOfint::Box(v)
                       : i % 3 == 1 ? ZEMBoxingOfdouble::Box(v + 0.5)
                                    : ZEMBoxingOfZEMUnicodeString::Box(std::to_string(v).c_str()));
      }
      // Keeps 429 boxes of each round, at i = 0, 7, 14 up to 2996. As 7 and 3 share no factor, the
      // kept ones run through all three classes: 0 is an int, 7 a double, 14 a string.
      for (std::size_t i = 0; i < made.size(); i += 7) kept.push_back(made[i]);
      made.clear(); // the rest goes back to the storage and is made anew in the next round
    }
    // Counts through kept in the order it was filled. The loops below must use the same rounds,
    // limit and step as above, or n would point at a box with another value.
    int n = 0;
    for (int round = 0; round < 3; ++round)
      for (int i = 0; i < 3000; i += 7, ++n) {
        // The value is computed again from the loop counters, so what is expected doesn't depend
        // on anything stored beside the box.
        const int v = i_seed + round * 10000 + i;
        const ZEMBaseUnknown_var& box = kept[n];
        if (i % 3 == 0) {
          int got = 0;
          // EXPECT is required here: an ASSERT contains a plain return, which doesn't compile in a
          // lambda that returns a vector.
          EXPECT_EQ(ZEMBoxingOfint::Unbox(box, got), S_OK);
          EXPECT_EQ(got, v);
        } else if (i % 3 == 1) {
          double got = 0;
          EXPECT_EQ(ZEMBoxingOfdouble::Unbox(box, got), S_OK);
          // Exact comparison is right, because a whole number of this size plus 0.5 has an exact
          // double.
          EXPECT_EQ(got, v + 0.5);
        } else {
          ZEMUnicodeString got;
          EXPECT_EQ(ZEMBoxingOfZEMUnicodeString::Unbox(box, got), S_OK);
          EXPECT_EQ(got.ConvertToUTF8(), std::to_string(v));
        }
      }
    // Handing the boxes back keeps them alive and lets the caller decide on which thread they are
    // dropped.
    return kept;
  };
  std::vector<ZEMBaseUnknown_var> fromOtherThread;
  std::thread worker([&] { fromOtherThread = check(500000); });
  // The join must come before any use of fromOtherThread, which the worker assigns.
  worker.join();
  // Runs while the worker's kept boxes are still alive, so both sets exist side by side.
  std::vector<ZEMBaseUnknown_var> here = check(100);
  fromOtherThread.clear(); // dropped here, made there
  // Makes new boxes after the worker's have been dropped on this thread, when their blocks may be
  // handed out again, and checks that the values still hold.
  std::vector<ZEMBaseUnknown_var> again = check(900000);
  EXPECT_FALSE(again.empty());
  // Two boxes of one unshared value that live at the same time must never get the same block.
  EXPECT_NE(ZEMBoxingOfint::Box(1000).get(), ZEMBoxingOfint::Box(1000).get());
}
