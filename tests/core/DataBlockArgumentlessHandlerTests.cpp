// A data-block factory declares an event handler whose arguments class is
// unknown: the descriptor reports it and stays without name, and the factory
// keeps the declaration, so it makes blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataBlockTestSupport.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVTestSupport.h"

namespace {
class ArgumentlessHandler : public ZEMQUVEventHandler
{
public:
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs*) override {}
  const ZEMMetaClass* GetArgsMetaClass() const override { return nullptr; }
};
} // namespace

TEST_F(ZEMQUVReportTest, AHandlerWithoutArgumentsClassIsDeclaredWithoutName)
{
  auto handler = ZEMInterfaceVar<ArgumentlessHandler>::Adopt(new ArgumentlessHandler());
  {
    ZEMQUVDataBlockFactory factory;
    handler->AddRef(); // the factory takes this reference over
    factory.AddEventHandler("OnAnything", handler.get());
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"_pArgsType|"});
    reports.Clear();
    DataBlock_var block = Own(factory.CreateDataBlock());
    ASSERT_FALSE(block.IsNull());
    EXPECT_EQ(reports.Count(), 0u);
    EXPECT_EQ(block->GetPropertiesNumber(), 0);
    // Only the empty name finds the entry; its own name finds nothing.
    const ZEMQUVMetaClass* meta = block->GetQUVMetaClass();
    EXPECT_EQ(meta->GetEventHandlerDescriptor("OnAnything").GetEventHandlerObject(), nullptr);
    EXPECT_NE(meta->GetEventDescriptor("PropertiesChanged").GetEventFunc(), nullptr);
    EXPECT_EQ(handler->GetRefCount(), 2);
  }
  EXPECT_EQ(handler->GetRefCount(), 1); // released with the factory and the block
  EXPECT_EQ(reports.Count(), 0u);
}
