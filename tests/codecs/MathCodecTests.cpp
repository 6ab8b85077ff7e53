// The codecs of the mathematical value types and their JSON dumps, called
// directly.
#include <cmath>
#include <string>

#include "CodecTestSupport.h"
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
#include "ZEMBoxingOfint.h"
#include "ZEMQUVMathCodecs.h"

using namespace codectest;

namespace {

// Expected for a member that is not a usable number, for a name the type does not know, and for
// each JSON value refused below, including arrays of the wrong length.
constexpr ZEMQUVFactoryResult::ErrorCode kInvalid = ZEMQUVFactoryResult::InvalidAttributes;
// Expected when a text has too few or too many members. It wins over an unreadable member: "1 x 2
// 3" has four members, so a point reports the count and not the "x".
constexpr ZEMQUVFactoryResult::ErrorCode kBadCount = ZEMQUVFactoryResult::BadNumberOfAttributes;

// Runs a serializer on a text that already holds "kept". One that appended would return "kept1 2
// 3" and fail the caller's comparison. The status check is an EXPECT because gtest's ASSERT macros
// cannot be used in a function that returns a value.
std::string Text(HRESULT (*i_serializer)(const ZEMBaseUnknown_var&, ZEMUnicodeString&), const ZEMBaseUnknown_var& i_value)
{
  ZEMUnicodeString text("kept");
  EXPECT_EQ(i_serializer(i_value, text), S_OK);
  return Utf8(text);
}

// Does the same for a JSON builder. As the output starts as a string, a builder that succeeds
// without writing is noticed, and a null result must have been set by the builder itself.
json Json(HRESULT (*i_builder)(const ZEMBaseUnknown_var&, json&), const ZEMBaseUnknown_var& i_value)
{
  json out = "kept";
  EXPECT_EQ(i_builder(i_value, out), S_OK);
  return out;
}

// A text to be refused and the code it must give. The pointer is not owned, and the tables here
// fill it with string literals.
struct ErrorCase
{
  const char* text;
  ZEMQUVFactoryResult::ErrorCode code;
};

class MathCodecs : public CodecTest
{
};

// ---------------------------------------------------------------------------
// Points, vectors and directions

TEST_F(MathCodecs, PointFromText)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPoint>(ZEMQUVZEMMathPointFactory(U("1 2 3"))), ZEMMathPoint(1, 2, 3));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPoint>(ZEMQUVZEMMathPointFactory(U("  -1.5   2e3 0 "))), ZEMMathPoint(-1.5, 2000, 0));
  // The two cases with names differ by count. Three named members make up the number a point needs
  // and are then refused as invalid, while a single named one among bare numbers is a count error.
  const ErrorCase errors[] = {
      {"", kBadCount},         {"1 2", kBadCount},       {"1 2 3 4", kBadCount}, {"1 2 x", kInvalid},
      {"x=1 y=2 z=3", kInvalid}, {"1 2 a=3", kBadCount}, {"1 2 nan", kInvalid}, {"1e400 0 0", kInvalid},
      {"1 2 3,5", kInvalid},
  };
  for (const ErrorCase& c : errors) {
    SCOPED_TRACE(c.text);
    ExpectError(ZEMQUVZEMMathPointFactory(U(c.text)), c.code);
  }
}

TEST_F(MathCodecs, MemberCountsOfTheOtherComponentTypes)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVector>(ZEMQUVZEMMathVectorFactory(U("1 2 3"))), ZEMMathVector(1, 2, 3));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPointf>(ZEMQUVZEMMathPointfFactory(U("0.5 2 3"))), ZEMMathPointf(0.5f, 2, 3));
  // The length of 2 is kept. The float directions are stored as given, while the double direction
  // is scaled to length 1.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathDirectionf>(ZEMQUVZEMMathDirectionfFactory(U("0 2 0"))),
            ZEMMathDirectionf(0, 2, 0));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPoint2Df>(ZEMQUVZEMMathPoint2DfFactory(U("1 2"))), ZEMMathPoint2Df(1, 2));
  // This also stays (3, 4) and does not become (0.6, 0.8).
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathDirection2Df>(ZEMQUVZEMMathDirection2DfFactory(U("3 4"))),
            ZEMMathDirection2Df(3, 4));
  // A 2-D vector takes further members and ignores them.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVector2Df>(ZEMQUVZEMMathVector2DfFactory(U("1 2 9"))), ZEMMathVector2Df(1, 2));
  // The extra members are not even read as numbers, so "x" and "y" do no harm here.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVector2Df>(ZEMQUVZEMMathVector2DfFactory(U("1 2 x y"))), ZEMMathVector2Df(1, 2));

  // The point and the direction need exactly two members, so they refuse the text that the 2-D
  // vector accepts. The vector still has a lower limit, as "1" shows below.
  ExpectError(ZEMQUVZEMMathPoint2DfFactory(U("1 2 9")), kBadCount);
  ExpectError(ZEMQUVZEMMathDirection2DfFactory(U("1 2 9")), kBadCount);
  ExpectError(ZEMQUVZEMMathVector2DfFactory(U("1")), kBadCount);
  ExpectError(ZEMQUVZEMMathVectorFactory(U("1 2")), kBadCount);
  ExpectError(ZEMQUVZEMMathPointfFactory(U("1 2 3 4")), kBadCount);
  ExpectError(ZEMQUVZEMMathDirectionfFactory(U("1 2")), kBadCount);
  // Float components must fit a float.
  ExpectError(ZEMQUVZEMMathPointfFactory(U("1 2 1e39")), kInvalid);
  // -1e300 is a finite double, but a float ends near 3.4e38. The value is refused instead of
  // becoming an infinity.
  ExpectError(ZEMQUVZEMMathPoint2DfFactory(U("-1e300 0")), kInvalid);
  ExpectError(ZEMQUVZEMMathVector2DfFactory(U("0 inf")), kInvalid);
}

TEST_F(MathCodecs, FloatVectorKeepsItsThirdComponent)
{
  // The third member is optional and defaults to 0, and a fourth is ignored. A third member that
  // is present must be a number, so "1 2 x" fails here although the 2-D vector takes it.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVectorf>(ZEMQUVZEMMathVectorfFactory(U("1 2"))), ZEMMathVectorf(1, 2, 0));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVectorf>(ZEMQUVZEMMathVectorfFactory(U("1 2 3"))), ZEMMathVectorf(1, 2, 3));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVectorf>(ZEMQUVZEMMathVectorfFactory(U("1 2 3 4"))), ZEMMathVectorf(1, 2, 3));
  ExpectError(ZEMQUVZEMMathVectorfFactory(U("1")), kBadCount);
  ExpectError(ZEMQUVZEMMathVectorfFactory(U("1 2 x")), kInvalid);
  // z is written when it is not 0, so that the text reads back to the value.
  EXPECT_EQ(Text(ZEMQUVZEMMathVectorfSerializer, ZEMBoxingOfZEMMathVectorf::Box(ZEMMathVectorf(1, 2, 5))), "1 2 5");
  // Leaving out z loses nothing, because the reader gives "1 2" a z of 0.
  EXPECT_EQ(Text(ZEMQUVZEMMathVectorfSerializer, ZEMBoxingOfZEMMathVectorf::Box(ZEMMathVectorf(1, 2, 0))), "1 2");
}

TEST_F(MathCodecs, DoubleDirectionsAreOfUnitLength)
{
  struct Case
  {
    const char* text;
    ZEMMathDirection expected;
  };
  // "3 0 4" has length 5 and gives 0.6, 0, 0.8. The zero direction has no length to divide by and
  // stays zero. A plain sum of squares would fail further down: 1e200 squared is past the largest
  // double, about 1.8e308, and 1e-200 squared becomes 0. 4.9e-324 is the smallest positive double.
  const Case cases[] = {
      {"3 0 4", ZEMMathDirection(0.6, 0, 0.8)},
      {"0 0 0", ZEMMathDirection(0, 0, 0)},
      {"-0 0 -0", ZEMMathDirection(0, 0, 0)},
      {"0 1 0", ZEMMathDirection(0, 1, 0)},
      {"0 -2 0", ZEMMathDirection(0, -1, 0)},
      // Squares that overflow or underflow still give a unit direction.
      {"1e200 0 0", ZEMMathDirection(1, 0, 0)},
      {"0 -1e300 1e300", ZEMMathDirection(0, -std::sqrt(0.5), std::sqrt(0.5))},
      {"1e-200 0 0", ZEMMathDirection(1, 0, 0)},
      {"0 0 4.9e-324", ZEMMathDirection(0, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto direction = ValueOf<ZEMBoxingOfZEMMathDirection>(ZEMQUVZEMMathDirectionFactory(U(c.text)));
    ASSERT_TRUE(direction);
    // Scaling may round the last bits, so the components are compared with gtest's tolerance of 4
    // units in the last place instead of exactly.
    EXPECT_DOUBLE_EQ(direction->x, c.expected.x);
    EXPECT_DOUBLE_EQ(direction->y, c.expected.y);
    EXPECT_DOUBLE_EQ(direction->z, c.expected.z);
  }
  // The zero direction is made of positive zeros.
  const auto zero = ValueOf<ZEMBoxingOfZEMMathDirection>(ZEMQUVZEMMathDirectionFactory(U("-0 0 -0")));
  ASSERT_TRUE(zero);
  // The sign needs its own check because -0.0 == 0.0 holds in the comparisons above. Only x and z
  // are tested, as these are the members given as "-0".
  EXPECT_FALSE(std::signbit(zero->x) || std::signbit(zero->z));
  // The same rule from JSON.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathDirection>(ZEMQUVZEMMathDirectionFactoryFromJSON(json::array({0, 0, 5}))),
            ZEMMathDirection(0, 0, 1));
}

TEST_F(MathCodecs, ComponentTypesFromJSON)
{
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPoint>(ZEMQUVZEMMathPointFactoryFromJSON(json::array({1, 2.5, -3}))),
            ZEMMathPoint(1, 2.5, -3));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVector>(ZEMQUVZEMMathVectorFactoryFromJSON(json::array({1u, 2, 3}))),
            ZEMMathVector(1, 2, 3));
  // Float forms also take booleans.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPointf>(ZEMQUVZEMMathPointfFactoryFromJSON(json::array({true, 0, 0}))),
            ZEMMathPointf(1, 0, 0));
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathVectorf>(ZEMQUVZEMMathVectorfFactoryFromJSON(json::array({1, 2, 3}))),
            ZEMMathVectorf(1, 2, 3));
  // A boolean false becomes 0, just as true becomes 1 above.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPoint2Df>(ZEMQUVZEMMathPoint2DfFactoryFromJSON(json::array({0.5, false}))),
            ZEMMathPoint2Df(0.5f, 0));

  // The double point takes no booleans, unlike the float forms. A wrong length is reported as
  // invalid here, where the text reader reports a bad count. An object with x, y and z is refused
  // too, since only an array will do.
  for (const json& refused :
       {json::array({1, 2}), json::array({1, 2, 3, 4}), json::object({{"x", 1}, {"y", 2}, {"z", 3}}),
        json::array({true, 0, 0}), json::array({"1", 2, 3}), json::array({1, nullptr, 3}), json("abc"),
        json(nullptr), json(3), json::array({1, 2, std::nan("")})}) {
    // The last case shows up as [1,2,null] in the trace, because json writes a NaN as null.
    SCOPED_TRACE(refused.dump());
    ExpectError(ZEMQUVZEMMathPointFactoryFromJSON(refused), kInvalid);
  }
  // The JSON array must have exactly two elements for this type. A third is refused, not ignored.
  ExpectError(ZEMQUVZEMMathPoint2DfFactoryFromJSON(json::array({1, 2, 3})), kInvalid);
  ExpectError(ZEMQUVZEMMathDirection2DfFactoryFromJSON(json::array({1, "2"})), kInvalid);
  // The float limit holds for JSON as well: 1e39 is a valid double but does not fit.
  ExpectError(ZEMQUVZEMMathPointfFactoryFromJSON(json::array({1, 2, 1e39})), kInvalid);
}

TEST_F(MathCodecs, ComponentTypeWriters)
{
  // Text carries six significant digits, so 1234567 is written as 1.23457e+06 and would read back
  // as 1234570. Larger or finer values do not survive a trip through text unchanged.
  EXPECT_EQ(Text(ZEMQUVZEMMathPointSerializer, ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1, -2.5, 1234567))),
            "1 -2.5 1.23457e+06");
  EXPECT_EQ(Text(ZEMQUVZEMMathPointfSerializer, ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf(0.1f, 0, 3))), "0.1 0 3");
  EXPECT_EQ(Text(ZEMQUVZEMMathDirection2DfSerializer, ZEMBoxingOfZEMMathDirection2Df::Box(ZEMMathDirection2Df(0, 1))),
            "0 1");
  EXPECT_EQ(Text(ZEMQUVZEMMathVector2DfSerializer, ZEMBoxingOfZEMMathVector2Df::Box(ZEMMathVector2Df(5, 6))), "5 6");

  const json point = Json(ZEMQUVZEMMathPointJsonBuilder, ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1, 2, 3)));
  EXPECT_EQ(point, json::array({1.0, 2.0, 3.0}));
  // The dump shows that the elements are stored as floats. The comparison above would also accept
  // the integers 1, 2 and 3.
  EXPECT_EQ(point.dump(), "[1.0,2.0,3.0]");
  EXPECT_EQ(Json(ZEMQUVZEMMathVectorfJsonBuilder, ZEMBoxingOfZEMMathVectorf::Box(ZEMMathVectorf(1, 2, 5))),
            json::array({1.0, 2.0, 5.0}));
  EXPECT_EQ(Json(ZEMQUVZEMMathDirection2DfJsonBuilder, ZEMBoxingOfZEMMathDirection2Df::Box(ZEMMathDirection2Df(0.5f, 1))),
            json::array({0.5, 1.0}));
  // 0.1f widened to double is about 0.1000000015, not 0.1. JSON keeps that exact value, while the
  // text form above rounds it to "0.1".
  EXPECT_EQ(Json(ZEMQUVZEMMathPointfJsonBuilder, ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf(0.1f, 0, 0)))[0].get<double>(),
            static_cast<double>(0.1f));
}

// The members of a text without "=" are the pieces between blanks: tabs
// stay in them (and are blanks to the number reading), members past the
// count are counted before any is read, and long members read whole.
TEST_F(MathCodecs, PointMembersAreThePiecesBetweenBlanks)
{
  // 84 characters that still mean 1.25. A reader that cut long members to a short buffer would see
  // only zeros.
  const std::string longOne = std::string(80, '0') + "1.25";
  // In the first row the members are "\t1", "2\t" and "3\t", each with a tab that the number
  // reading skips. "-0x10" is hexadecimal for -16, and ".5e1" is 5 without a leading digit. The
  // text is a std::string because the last row is put together at run time.
  const struct
  {
    std::string text;
    ZEMMathPoint point;
  } read[] = {
      {"\t1 2\t 3\t", ZEMMathPoint(1, 2, 3)},
      {"   7    8 9", ZEMMathPoint(7, 8, 9)},
      {"+1 -0x10 .5e1", ZEMMathPoint(1, -16, 5)},
      {longOne + " " + longOne + " 0", ZEMMathPoint(1.25, 1.25, 0)},
  };
  for (const auto& row : read) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPoint>(ZEMQUVZEMMathPointFactory(U(row.text.c_str()))), row.point);
  }
  // "1\t2 3" has only two members, "1\t2" and "3", since a tab does not separate. A tab alone
  // counts as one member. Unlike a trailing tab, a trailing newline makes the number invalid.
  const ErrorCase errors[] = {
      {"1 x 2 3", kBadCount}, {"1\t2 3", kBadCount}, {"\t", kBadCount},       {"1 2 \xC3\xA9", kInvalid},
      {"1 2 +-3", kInvalid},  {"1 2 3\n", kInvalid}, {"1 2 1e999", kInvalid},
  };
  for (const ErrorCase& c : errors) {
    SCOPED_TRACE(c.text);
    ExpectError(ZEMQUVZEMMathPointFactory(U(c.text)), c.code);
  }
  // These two show the order of the checks. Three members pass the count, so the unusable values
  // are reported. With four, the count is reported although 1e39 would not fit a float either.
  ExpectError(ZEMQUVZEMMathPointfFactory(U("1e39 x 0")), kInvalid);
  ExpectError(ZEMQUVZEMMathPointfFactory(U("1 1e39 x y")), kBadCount);
}

TEST_F(MathCodecs, LocalDecimalComma)
{
  const LocalDecimalChar comma(',');
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathPoint>(ZEMQUVZEMMathPointFactory(U("0.5 1,5 -2.25"))),
            ZEMMathPoint(0.5, 1.5, -2.25));
  // The writer uses the point even while the comma is set, so the text does not depend on the
  // local setting.
  EXPECT_EQ(Text(ZEMQUVZEMMathPointSerializer, ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(0.5, 1.5, -2.25))),
            "0.5 1.5 -2.25");
  // Named members go through the same number reading and accept either mark. The names left out
  // stay 0.
  const auto line = ValueOf<ZEMBoxingOfZEMMathLine>(ZEMQUVZEMMathLineFactory(U("x=0.5 vz=1,25")));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetOrigin(), ZEMMathPoint(0.5, 0, 0));
  EXPECT_EQ(line->GetDirection(), ZEMMathVector(0, 0, 1.25));
}

// ---------------------------------------------------------------------------
// Lines, planes, quaternions

TEST_F(MathCodecs, LineFromText)
{
  // Members are found by name, so their order is free and missing ones are 0.
  const auto line = ValueOf<ZEMBoxingOfZEMMathLine>(ZEMQUVZEMMathLineFactory(U("vz=1 x=5")));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetOrigin(), ZEMMathPoint(5, 0, 0));
  EXPECT_EQ(line->GetDirection(), ZEMMathVector(0, 0, 1));

  // An empty text is a valid line with everything 0, even its direction. For a point the same text
  // is a count error.
  const auto empty = ValueOf<ZEMBoxingOfZEMMathLine>(ZEMQUVZEMMathLineFactory(U("")));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GetOrigin(), ZEMMathPoint(0, 0, 0));
  EXPECT_EQ(empty->GetDirection(), ZEMMathVector(0, 0, 0));

  // A member without "=" is dropped; a name given twice takes its last value.
  const auto extra = ValueOf<ZEMBoxingOfZEMMathLine>(ZEMQUVZEMMathLineFactory(U("x=1 y=2 extra x=3")));
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->GetOrigin(), ZEMMathPoint(3, 2, 0));

  // Six members are the limit, and they are counted before repeats are merged: the seventh here
  // only gives x again and still fails. Within the limit, a repeated name is allowed. Three bare
  // numbers pass the limit but are refused because a line needs names.
  const ErrorCase errors[] = {
      {"x=1 w=2", kInvalid},
      {"X=1", kInvalid}, // names are compared with letter case
      {"x=1 y=2 z=3 vx=4 vy=5 vz=6 x=7", kBadCount},
      {"1 2 3 4 5 6 7", kBadCount},
      {"1 2 3", kInvalid}, // no names at all
      {"x=", kInvalid},
      {"x=abc", kInvalid},
      {"vx=nan", kInvalid},
      {"nvx=1", kInvalid}, // a plane's name
  };
  for (const ErrorCase& c : errors) {
    SCOPED_TRACE(c.text);
    ExpectError(ZEMQUVZEMMathLineFactory(U(c.text)), c.code);
  }
}

TEST_F(MathCodecs, LineAndPlaneWriters)
{
  const ZEMBaseUnknown_var line =
      ZEMBoxingOfZEMMathLine::Box(ZEMMathLine(ZEMMathPoint(1, 2, 3), ZEMMathVector(0, 0.5, -1)));
  // All six members are written, even vx=0, although the reader would fill in a missing one with
  // 0.
  EXPECT_EQ(Text(ZEMQUVZEMMathLineSerializer, line), "x=1 y=2 z=3 vx=0 vy=0.5 vz=-1");
  // The JSON form groups the numbers under two keys instead of six names. Objects are compared by
  // key, so the order in the literal does not matter.
  EXPECT_EQ(Json(ZEMQUVZEMMathLineJsonBuilder, line),
            json::parse(R"({"origin": [1.0, 2.0, 3.0], "vector": [0.0, 0.5, -1.0]})"));

  // The normal keeps its length of 2 in both forms and is not scaled to 1.
  const ZEMBaseUnknown_var plane = ZEMBoxingOfZEMMathPlane::Box(ZEMMathPlane(ZEMMathPoint(1, 0, 0), ZEMMathVector(0, 0, 2)));
  EXPECT_EQ(Text(ZEMQUVZEMMathPlaneSerializer, plane), "x=1 y=0 z=0 nvx=0 nvy=0 nvz=2");
  EXPECT_EQ(Json(ZEMQUVZEMMathPlaneJsonBuilder, plane),
            json::parse(R"({"origin": [1.0, 0.0, 0.0], "normal": [0.0, 0.0, 2.0]})"));
}

TEST_F(MathCodecs, PlaneFromTextAndJSON)
{
  const auto plane = ValueOf<ZEMBoxingOfZEMMathPlane>(ZEMQUVZEMMathPlaneFactory(U("z=4 nvz=1 nvx=0")));
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->GetOrigin(), ZEMMathPoint(0, 0, 4));
  EXPECT_EQ(plane->GetNormal(), ZEMMathVector(0, 0, 1));
  // The names of a line's direction are not accepted for a plane's normal, just as a line refuses
  // "nvx".
  ExpectError(ZEMQUVZEMMathPlaneFactory(U("vx=1")), kInvalid);

  // An unknown key in JSON is ignored, whereas an unknown name in text is refused.
  const auto fromJSON = ValueOf<ZEMBoxingOfZEMMathPlane>(ZEMQUVZEMMathPlaneFactoryFromJSON(
      json::parse(R"({"origin": [1, 2, 3], "normal": [0, 1, 0], "other": "ignored"})")));
  ASSERT_TRUE(fromJSON);
  EXPECT_EQ(fromJSON->GetOrigin(), ZEMMathPoint(1, 2, 3));
  EXPECT_EQ(fromJSON->GetNormal(), ZEMMathVector(0, 1, 0));

  const auto line = ValueOf<ZEMBoxingOfZEMMathLine>(
      ZEMQUVZEMMathLineFactoryFromJSON(json::parse(R"({"origin": [1, 2, 3], "vector": [4, 5, 6]})")));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetDirection(), ZEMMathVector(4, 5, 6));

  // Both keys must be there and each must hold an array of three numbers. The object with a, b and
  // c has three values as well, so a check of the size alone would let it through.
  for (const char* refused : {R"({"origin": [1, 2, 3]})", R"({"origin": [1, 2, 3], "vector": [4, 5, 6]})",
                              R"({"origin": [1, 2], "normal": [4, 5, 6]})", R"({"origin": [1, 2, 3], "normal": [4, 5, "6"]})",
                              R"({"origin": {"a": 1, "b": 2, "c": 3}, "normal": [4, 5, 6]})",
                              R"([[1, 2, 3], [4, 5, 6]])", R"("origin")", "null"}) {
    SCOPED_TRACE(refused);
    ExpectError(ZEMQUVZEMMathPlaneFactoryFromJSON(json::parse(refused)), kInvalid);
  }
  // This is the mirror case: a plane's object lacks the "vector" key that a line needs.
  ExpectError(ZEMQUVZEMMathLineFactoryFromJSON(json::parse(R"({"origin": [1, 2, 3], "normal": [4, 5, 6]})")),
              kInvalid);
}

TEST_F(MathCodecs, QuaternionWritesWhatDiffersFromTheIdentity)
{
  // Members left out take the value of the identity, which is scal=1 with x, y and z at 0. Here y
  // and z are filled in that way, and scal is the first constructor argument.
  const auto quaternion = ValueOf<ZEMBoxingOfZEMMathQuaternion>(ZEMQUVZEMMathQuaternionFactory(U("scal=0.5 x=1")));
  ASSERT_TRUE(quaternion);
  EXPECT_EQ(*quaternion, ZEMMathQuaternion(0.5, 1, 0, 0));
  const ZEMBaseUnknown_var box = ZEMBoxingOfZEMMathQuaternion::Box(*quaternion);
  // y and z equal the identity's values and are left out. The reader puts them back, so the short
  // text still stands for the same quaternion.
  EXPECT_EQ(Text(ZEMQUVZEMMathQuaternionSerializer, box), "scal=0.5 x=1");
  EXPECT_EQ(Json(ZEMQUVZEMMathQuaternionJsonBuilder, box), json::parse(R"({"scal": 0.5, "x": 1.0})"));

  const ZEMBaseUnknown_var identity = ZEMBoxingOfZEMMathQuaternion::Box(ZEMMathQuaternion());
  EXPECT_EQ(Text(ZEMQUVZEMMathQuaternionSerializer, identity), "");
  // With nothing to write, the builder gives null and not an empty object.
  EXPECT_TRUE(Json(ZEMQUVZEMMathQuaternionJsonBuilder, identity).is_null());
  // The empty text written for the identity reads back as the identity, so it must not be treated
  // as an error.
  EXPECT_EQ(ValueOf<ZEMBoxingOfZEMMathQuaternion>(ZEMQUVZEMMathQuaternionFactory(U(""))), ZEMMathQuaternion());

  // A scal of 1 is the default and is omitted, while x is omitted for being 0.
  const ZEMBaseUnknown_var yz = ZEMBoxingOfZEMMathQuaternion::Box(ZEMMathQuaternion(1, 0, -2, 3));
  EXPECT_EQ(Text(ZEMQUVZEMMathQuaternionSerializer, yz), "y=-2 z=3");

  // At most four members are allowed, and a repeated x still counts as the fifth. Four bare
  // numbers pass the count but have no names, so they are invalid.
  const ErrorCase errors[] = {
      {"scal=1 x=0 y=0 z=0 x=1", kBadCount}, {"w=1", kInvalid}, {"1 0 0 0", kInvalid}, {"1 0 0 0 0", kBadCount},
      {"0 0", kInvalid},
      {"vx=1", kInvalid},
  };
  for (const ErrorCase& c : errors) {
    SCOPED_TRACE(c.text);
    ExpectError(ZEMQUVZEMMathQuaternionFactory(U(c.text)), c.code);
  }
}

// ---------------------------------------------------------------------------
// Writers and values of other types, dumps

TEST_F(MathCodecs, WritersRefuseOtherTypesAndLeaveTheirOutput)
{
  typedef HRESULT (*Serializer)(const ZEMBaseUnknown_var&, ZEMUnicodeString&);
  typedef HRESULT (*Builder)(const ZEMBaseUnknown_var&, json&);
  // This table and the next must list the same types in the same order and have equal length. The
  // loop below takes its limit from this one and uses the index for both, so a new type has to be
  // added to each.
  const Serializer serializers[] = {
      ZEMQUVZEMMathPointSerializer,      ZEMQUVZEMMathPointfSerializer,     ZEMQUVZEMMathPoint2DfSerializer,
      ZEMQUVZEMMathVectorSerializer,     ZEMQUVZEMMathVectorfSerializer,    ZEMQUVZEMMathVector2DfSerializer,
      ZEMQUVZEMMathDirectionSerializer,  ZEMQUVZEMMathDirectionfSerializer, ZEMQUVZEMMathDirection2DfSerializer,
      ZEMQUVZEMMathLineSerializer,       ZEMQUVZEMMathPlaneSerializer,      ZEMQUVZEMMathQuaternionSerializer,
  };
  const Builder builders[] = {
      ZEMQUVZEMMathPointJsonBuilder,      ZEMQUVZEMMathPointfJsonBuilder,     ZEMQUVZEMMathPoint2DfJsonBuilder,
      ZEMQUVZEMMathVectorJsonBuilder,     ZEMQUVZEMMathVectorfJsonBuilder,    ZEMQUVZEMMathVector2DfJsonBuilder,
      ZEMQUVZEMMathDirectionJsonBuilder,  ZEMQUVZEMMathDirectionfJsonBuilder, ZEMQUVZEMMathDirection2DfJsonBuilder,
      ZEMQUVZEMMathLineJsonBuilder,       ZEMQUVZEMMathPlaneJsonBuilder,      ZEMQUVZEMMathQuaternionJsonBuilder,
  };
  // A point box is no vector box, and an int box no quaternion.
  const ZEMBaseUnknown_var others[] = {ZEMBaseUnknown_var(), ZEMBoxingOfint::Box(3)};
  // Two values and twelve types make 24 rounds. Text and JSON are created afresh in each, so a
  // change made by one writer cannot hide or cause a failure in the next.
  for (const ZEMBaseUnknown_var& other : others)
    for (size_t i = 0; i < std::size(serializers); ++i) {
      // The trace gives the position in the tables, counted from 0: 9 is the line, 10 the plane
      // and 11 the quaternion.
      SCOPED_TRACE(i);
      ZEMUnicodeString text("kept");
      // On failure the output must stay as it was, so a caller learns of the refusal from the
      // returned status alone.
      EXPECT_EQ(serializers[i](other, text), E_FAIL);
      EXPECT_EQ(Utf8(text), "kept");
      json out = "kept";
      EXPECT_EQ(builders[i](other, out), E_FAIL);
      EXPECT_EQ(out, json("kept"));
    }
  ZEMUnicodeString text("kept");
  // A point and a vector hold the same three doubles and would give the same text. The type of the
  // box decides, not its contents.
  EXPECT_EQ(ZEMQUVZEMMathVectorSerializer(ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1, 2, 3)), text), E_FAIL);
  EXPECT_EQ(Utf8(text), "kept");
}

// The dumps take plain values instead of boxes and return the JSON directly. Their keys differ
// from those of the JSON builders, so the dump of a line or plane is not input for the matching
// reader: it lacks the "vector" or "normal" that the reader requires.
TEST_F(MathCodecs, DumpsUseTheirOwnKeys)
{
  EXPECT_EQ(DumpZEMMathPoint(ZEMMathPoint(1, 2, 3)).dump(), "[1.0,2.0,3.0]");
  EXPECT_EQ(DumpZEMMathVector(ZEMMathVector(0, -1, 0.5)), json::array({0.0, -1.0, 0.5}));
  EXPECT_EQ(DumpZEMMathDirection(ZEMMathDirection(0, 0, 1)), json::array({0.0, 0.0, 1.0}));
  // "direction" for a line's direction, "plane" for a plane's normal.
  EXPECT_EQ(DumpZEMMathLine(ZEMMathLine(ZEMMathPoint(1, 2, 3), ZEMMathVector(0, 2, 0))),
            json::parse(R"({"direction": [0.0, 2.0, 0.0], "origin": [1.0, 2.0, 3.0]})"));
  // The normal is dumped with its length of 3, not scaled to 1.
  EXPECT_EQ(DumpZEMMathPlane(ZEMMathPlane(ZEMMathPoint(0, 0, 1), ZEMMathVector(0, 0, 3))),
            json::parse(R"({"origin": [0.0, 0.0, 1.0], "plane": [0.0, 0.0, 3.0]})"));
}

} // namespace
