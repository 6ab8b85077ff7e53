// A tweaker given the very box it holds changes nothing and announces
// nothing, also for a box that equals nothing (a NaN).
#include <limits>

#include "EditorsTestSupport.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTweakerGenericRepresentation.h"

TEST_F(ZEMQUVReportTest, ATweakerKeepsTheVeryBoxItHoldsWithoutAnnouncingIt)
{
  auto tweaker = ZEMInterfaceVar<ZEMQUVTweakerGenericRepresentation>::Adopt(new ZEMQUVTweakerGenericRepresentation());
  ZEMBaseUnknown_var object(tweaker.get());
  tweaker->SetValueType("double", ZEMBoxingOfdouble::Box(0));
  auto recorder = RecordChanges(object);
  ZEMBaseUnknown_var nan = ZEMBoxingOfdouble::Box(std::numeric_limits<double>::quiet_NaN());
  tweaker->SetBoxedValue(nan);
  EXPECT_EQ(recorder->Take(), (Names{"BoxedValue", "ValueAsString"}));
  tweaker->SetBoxedValue(nan);
  EXPECT_EQ(recorder->Take(), Names{});
  tweaker->SetBoxedValue(ZEMBoxingOfdouble::Box(std::numeric_limits<double>::quiet_NaN())); // another box
  EXPECT_EQ(recorder->Take(), (Names{"BoxedValue", "ValueAsString"}));
  EXPECT_EQ(reports.Count(), 0u);
}
