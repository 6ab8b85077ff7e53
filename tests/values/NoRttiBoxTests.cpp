// Unbox and Cast in code built without run-time type information (this file
// is compiled with -fno-rtti): the boxes' inline parts still build, and
// answer as everywhere else.
#include <gtest/gtest.h>

#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"

#if defined(__GXX_RTTI)
#error "this file is meant to be built without run-time type information"
#endif

TEST(BoxesWithoutTypeInformation, UnboxAndCastAnswerAsElsewhere)
{
  int i = -1;
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBoxingOfint::Box(12), i), S_OK);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBoxingOfbool::Box(true), i), S_OK);
  EXPECT_EQ(i, 1);
  i = -1;
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBoxingOfdouble::Box(2.5), i), E_FAIL);
  EXPECT_EQ(ZEMBoxingOfint::Unbox(ZEMBaseUnknown_var(), i), E_FAIL);
  EXPECT_EQ(i, -1);
  ZEMUnicodeString s;
  EXPECT_EQ(ZEMBoxingOfZEMUnicodeString::Unbox(ZEMBoxingOfZEMUnicodeString::Box("x"), s), S_OK);
  EXPECT_EQ(s.ConvertToUTF8(), "x");
  const ZEMBaseUnknown_var box = ZEMBoxingOfdouble::Box(0.5);
  EXPECT_NE(ZEMBoxingOfdouble::Cast(box.get()), nullptr);
  EXPECT_EQ(ZEMBoxingOfint::Cast(box.get()), nullptr);
}
