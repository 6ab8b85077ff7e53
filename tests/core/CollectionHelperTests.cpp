// The collection helper against a collection that records how it is used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVCollection_helper.h"
#include "ZEMQUVConstArray.h"
#include "ZEMQUVTestSupport.h"

namespace {
// Holds its items in a platform list; every call is logged. Its own
// single-item operations and Contains fail the test if they are used.
class RecordingCollection : public ZEMIQUVCollection
{
public:
  ZEMBaseUnknown_var GetAt(int i_index) override
  {
    log.push_back("GetAt");
    return items[i_index + 1];
  }
  int GetCount() override
  {
    log.push_back("GetCount");
    return items.Size();
  }
  void Append(const ZEMListValZEMBaseUnknown_var&) override { ADD_FAILURE() << "Append(list) used"; }
  void Append(const ZEMBaseUnknown_var&) override { ADD_FAILURE() << "Append(item) used"; }
  void AppendList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) override
  {
    log.push_back("AppendList:" + std::to_string(i_items.GetLength()));
    for (int i = 0; i < i_items.GetLength(); ++i) items.Append(i_items[i]);
  }
  void Remove(const ZEMBaseUnknown_var&) override { ADD_FAILURE() << "Remove(item) used"; }
  void RemoveList(const ZEMQUVConstArray<ZEMBaseUnknown_var>& i_items) override
  {
    log.push_back("RemoveList:" + std::to_string(i_items.GetLength()));
    for (int i = 0; i < i_items.GetLength(); ++i) items.RemoveValue(i_items[i]);
  }
  void Clear() override { ADD_FAILURE() << "Clear used"; }
  int Contains(const ZEMBaseUnknown_var&) override
  {
    ADD_FAILURE() << "Contains used";
    return 0;
  }
  ZEMListValZEMBaseUnknown_var items;
  std::vector<std::string> log;
};
} // namespace

TEST_F(ZEMQUVReportTest, HelperEditsThroughListsOnly)
{
  auto c = ZEMInterfaceVar<RecordingCollection>::Adopt(new RecordingCollection());
  ZEMIQUVCollection_var coll(static_cast<ZEMIQUVCollection*>(c.get()));
  ZEMBaseUnknown_var a = ZEMBoxingOfint::Box(100), b = ZEMBoxingOfint::Box(200);
  ZEMQUVCollection_helper::Clear(coll); // empty: still one RemoveList
  ZEMQUVCollection_helper::Append(coll, ZEMListValZEMBaseUnknown_var()); // empty list: still one AppendList
  ZEMQUVCollection_helper::Append(coll, a);
  ZEMListValZEMBaseUnknown_var list;
  list.Append(b);
  list.Append(a);
  ZEMQUVCollection_helper::Append(coll, list);
  EXPECT_EQ(c->items.Size(), 3);
  EXPECT_EQ(c->log, (std::vector<std::string>{"GetCount", "RemoveList:0", "AppendList:0", "AppendList:1", "AppendList:2"}));
  c->log.clear();
  EXPECT_EQ(ZEMQUVCollection_helper::Contains(coll, a), 1); // found at its first place
  EXPECT_EQ(c->log, (std::vector<std::string>{"GetCount", "GetAt"}));
  EXPECT_EQ(ZEMQUVCollection_helper::Contains(coll, ZEMBoxingOfint::Box(100)), 0); // equal value, other box
  ZEMQUVCollection_helper::Remove(coll, b);
  EXPECT_EQ(c->items.Size(), 2);
  c->log.clear();
  ZEMQUVCollection_helper::Clear(coll);
  EXPECT_EQ(c->items.Size(), 0);
  EXPECT_EQ(c->log.back(), "RemoveList:2");
  EXPECT_EQ(reports.Count(), 0u);
  // A null collection or object is reported and changes nothing.
  ZEMQUVCollection_helper::Append(ZEMIQUVCollection_var(), a);
  EXPECT_EQ(ZEMQUVCollection_helper::Contains(ZEMIQUVCollection_var(), a), 0);
  EXPECT_EQ(ZEMQUVCollection_helper::Contains(coll, ZEMBaseUnknown_var()), 0);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"i_spCollection|", "i_spCollection|", "i_spObject|"}));
}
