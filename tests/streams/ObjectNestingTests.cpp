// How deep object records nest on the writer: the reader's limit of 64
// levels holds there too, so that whatever is written reads back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BasicKit.h"
#include "ZEMQUVTestSupport.h"

using namespace streamtest;

namespace {

typedef ZEMQUVCodedOutputStream COS;

// i_lists lists, each holding the next, an int box in the innermost: one
// record more than lists.
ZEMBaseUnknown_var NestedLists(int i_lists)
{
  ZEMBaseUnknown_var obj = ZEMBoxingOfint::Box(7);
  for (int k = 0; k < i_lists; ++k) {
    ZEMListValZEMBaseUnknown_var list;
    list.Append(obj);
    obj = ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(list);
  }
  return obj;
}

// The number of lists around the innermost value, or -1 when it is not the int 7.
int ListsAround(ZEMBaseUnknown_var i_obj)
{
  int lists = 0;
  ZEMListValZEMBaseUnknown_var list;
  while (ZEMBoxingOfZEMListValZEMBaseUnknown_var::Unbox(i_obj, list) == S_OK) {
    if (list.Size() != 1) return -1;
    i_obj = list[1];
    ++lists;
  }
  int value = 0;
  return ZEMBoxingOfint::Unbox(i_obj, value) == S_OK && value == 7 ? lists : -1;
}

class ObjectNestingTest : public ZEMQUVReportTest
{
protected:
  BasicKit kit;

  // Writes i_pObj; the bytes written, the answer and the last error kind.
  Bytes Write(ZEMBaseUnknown* i_pObj, int& o_ok, COS::ErrorKind& o_kind) const
  {
    ZEMQUVArrayOutputStream array(0);
    ZEMQUVSHdrObjOutputStream out(&array, kit.encoders);
    o_ok = out.WriteObject(i_pObj);
    o_kind = out.GetLastErrorKind();
    int size = 0;
    unsigned char* bytes = array.GetArray(size);
    return bytes ? Bytes(bytes, bytes + size) : Bytes();
  }
};

} // namespace

TEST_F(ObjectNestingTest, SixtyFourRecordsAreWrittenAndReadBack)
{
  int ok = 0;
  COS::ErrorKind kind = COS::NoError;
  const Bytes bytes = Write(NestedLists(63), ok, kind);
  ASSERT_EQ(ok, 1);
  EXPECT_EQ(kind, COS::NoError);
  ZEMBaseUnknown_var back;
  ASSERT_EQ(kit.Read(bytes, back), 1);
  EXPECT_EQ(ListsAround(back), 63);
  EXPECT_EQ(reports.Count(), 0u);
}

TEST_F(ObjectNestingTest, DeeperGraphsAreRefusedBeforeAnythingIsWritten)
{
  for (int lists : {64, 65, 99}) {
    SCOPED_TRACE(lists);
    reports.Clear();
    int ok = 1;
    COS::ErrorKind kind = COS::NoError;
    EXPECT_TRUE(Write(NestedLists(lists), ok, kind).empty());
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(kind, COS::InvalidInput);
    // The refusal comes first, at the 65th record, before its encoder runs;
    // then the enclosing records fail one by one.
    ASSERT_FALSE(reports.Texts().empty());
    EXPECT_EQ(reports.Texts()[0], "Objects are nested too deeply|the limit is 64 levels");
  }
}

TEST_F(ObjectNestingTest, AVeryDeepGraphIsRefusedWithoutExhaustingTheStack)
{
  // The graph is built and written in a child process, which leaves without
  // destroying it.
  EXPECT_EXIT(
      {
        const ZEMBaseUnknown_var deep = NestedLists(20000);
        int ok = 1;
        COS::ErrorKind kind = COS::NoError;
        const bool empty = Write(deep, ok, kind).empty();
        std::_Exit(empty && ok == 0 && kind == COS::InvalidInput ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
