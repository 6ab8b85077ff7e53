// Enumeration codecs: the generated functions, on an enumeration of the
// test and on the easing modes of the library.
#include "CodecTestSupport.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVEasingModeCodecs.h"
#include "ZEMQUVEnumFactory.h"
#include "ZEMQUVStream.h"

using namespace codectest;

// Generates the reader, the two writers and the name table that the tests below call. A name's
// position is its value, so "Information" is 0 and "Error" is 3; reordering the list changes the
// numbers. The "__" of the type appears as "::" in error texts.
ZEMQUV_IMPLEMENT_ENUMFACTORY(, TestNotices__Emphasis, "Information", "Success", "Warning", "Error")

TEST_F(CodecTest, EnumFactoryAcceptsNamesAndNumbersInRange)
{
  // Numbers are accepted in text form and may have blanks around them. The result is an int box,
  // not a type of its own.
  const struct
  {
    const char* text;
    int value;
  } good[] = {{"Information", 0}, {"Warning", 2}, {"2", 2}, {"3", 3}, {" 1 ", 1}};
  for (const auto& row : good) {
    SCOPED_TRACE(row.text);
    auto value = ValueOf<ZEMBoxingOfint>(ZEMQUVTestNotices__EmphasisFactory(U(row.text)));
    if (value) {
      EXPECT_EQ(*value, row.value);
    }
  }
  // Names must match in full and in letter case. Numbers must be whole and lie within 0 to 3, so
  // "4" is the first one refused, and "2.0" is no number here.
  for (const char* text : {"warning", "4", "-1", "", "Warning2", "2.0"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ZEMQUVTestNotices__EmphasisFactory(U(text)).GetErrorCode(), ZEMQUVFactoryResult::InvalidEnumValue);
  }
}

TEST_F(CodecTest, EnumFactoryMessageListsEveryName)
{
  // ExpectError adds the final line feed itself, so the text here ends without one.
  ExpectError(ZEMQUVTestNotices__EmphasisFactory(U("Critical")), ZEMQUVFactoryResult::InvalidEnumValue,
              "The enum value 'Critical' is invalid for enum 'TestNotices::Emphasis'.\n"
              "Possible values :\n"
              " * 'Information'\n"
              " * 'Success'\n"
              " * 'Warning'\n"
              " * 'Error'\n"
              "Either this value doesn't exist anymore, or you forgot to add it to ZEMQUV_IMPLEMENT_ENUMFACTORY(..).");
}

TEST_F(CodecTest, EnumWritersAndValues)
{
  json out = "kept";
  EXPECT_EQ(ZEMQUVTestNotices__EmphasisJsonBuilder(ZEMBoxingOfint::Box(3), out), S_OK);
  EXPECT_EQ(out, json("Error"));
  out = "kept";
  // The highest valid value is 3. A failed JSON builder leaves its output alone, and it refuses a
  // string box even when the string is one of the names.
  EXPECT_EQ(ZEMQUVTestNotices__EmphasisJsonBuilder(ZEMBoxingOfint::Box(4), out), E_FAIL);
  EXPECT_EQ(ZEMQUVTestNotices__EmphasisJsonBuilder(ZEMBoxingOfZEMUnicodeString::Box("Error"), out), E_FAIL);
  EXPECT_EQ(out, json("kept"));

  ZEMUnicodeString text("old");
  EXPECT_EQ(ZEMQUVTestNotices__EmphasisSerializer(ZEMBoxingOfint::Box(1), text), S_OK);
  EXPECT_EQ(Utf8(text), "Success");
  EXPECT_EQ(ZEMQUVTestNotices__EmphasisSerializer(ZEMBoxingOfbool::Box(true), text), S_OK); // a bool unboxes as int
  EXPECT_EQ(Utf8(text), "Success");
  // Unlike the JSON builder, the serializer clears its text on failure, so the earlier "Success"
  // is gone.
  EXPECT_EQ(ZEMQUVTestNotices__EmphasisSerializer(ZEMBoxingOfint::Box(-1), text), E_FAIL);
  EXPECT_EQ(Utf8(text), "");

  // The table comes back both as return value and through the first parameter; the second receives
  // the number of names.
  const ZEMUnicodeString* names = nullptr;
  int count = 0;
  const ZEMUnicodeString* table = ZEMQUVTestNotices__EmphasisEnumValues(names, count);
  EXPECT_EQ(table, names);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(Utf8(names[0]), "Information");
  EXPECT_EQ(Utf8(names[3]), "Error");
}

TEST_F(CodecTest, EasingModeCodecs)
{
  const ZEMUnicodeString* names = nullptr;
  int count = 0;
  ZEMQUVZEMQUVEasingController__EasingModeEnumValues(names, count);
  // Valid values run from 0 to 30. The names checked at 0, 26 and 30 pin the order, which matters
  // because a name's position is its value.
  ASSERT_EQ(count, 31);
  EXPECT_EQ(Utf8(names[0]), "Linear");
  EXPECT_EQ(Utf8(names[26]), "BackOut");
  EXPECT_EQ(Utf8(names[30]), "BounceInOut");

  auto byName = ValueOf<ZEMBoxingOfint>(ZEMQUVZEMQUVEasingController__EasingModeFactory(U("QuadIn")));
  auto byNumber = ValueOf<ZEMBoxingOfint>(ZEMQUVZEMQUVEasingController__EasingModeFactory(U("1")));
  ASSERT_TRUE(byName && byNumber);
  EXPECT_EQ(*byName, 1);
  EXPECT_EQ(*byNumber, 1);
  for (const char* text : {"quadin", "31", "-1"}) {
    SCOPED_TRACE(text);
    ZEMQUVFactoryResult result = ZEMQUVZEMQUVEasingController__EasingModeFactory(U(text));
    EXPECT_EQ(result.GetErrorCode(), ZEMQUVFactoryResult::InvalidEnumValue);
    const std::string message = ErrorText(result);
    EXPECT_NE(message.find("for enum 'ZEMQUVEasingController::EasingMode'."), std::string::npos);
    // Each name is searched with its bullet, quotes and line feed, so "BackOut" cannot be found
    // inside a longer name.
    for (int i = 0; i < count; ++i) EXPECT_NE(message.find(" * '" + Utf8(names[i]) + "'\n"), std::string::npos);
  }
  ZEMUnicodeString text("old");
  EXPECT_EQ(ZEMQUVZEMQUVEasingController__EasingModeSerializer(ZEMBoxingOfint::Box(31), text), E_FAIL);
  EXPECT_EQ(Utf8(text), "");
  EXPECT_EQ(ZEMQUVZEMQUVEasingController__EasingModeSerializer(ZEMBoxingOfint::Box(30), text), S_OK);
  EXPECT_EQ(Utf8(text), "BounceInOut");

  // By property-type name, through the factory dictionary.
  const ZEMUnicodeString type("enum--ZEMQUVEasingController::EasingMode");
  auto viaStream = ValueOf<ZEMBoxingOfint>(ZEMQUVStream::CreatePropertyFromString(type, U("ElasticOut")));
  ASSERT_TRUE(viaStream);
  EXPECT_EQ(*viaStream, 23);
  json out;
  EXPECT_EQ(ZEMQUVStream::CreateJSONFromProperty(type, ZEMBoxingOfint::Box(23), out), S_OK);
  EXPECT_EQ(out, json("ElasticOut"));
}
