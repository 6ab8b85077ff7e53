// The short class glue of the classes of this library: one definition each.
#include "BrannoxShortGlueClasses.h"

#include "ZEMBaseUnknown_WR.h"

namespace {
// Counts the events its widget receives. Held by the sender's handlers; it
// reaches its widget through a weak reference.
class FullCounter : public ZEMQUVEventHandler
{
public:
  explicit FullCounter(ShortWidget* i_pWidget) : _widget(i_pWidget) {}
  void HandleEvent(ZEMBaseUnknown*, ZEMQUVEventArgs*) override
  {
    if (ZEMBaseUnknown* p = _widget.Get()) ++static_cast<ShortWidget*>(p)->_fulls;
  }
  int IsReceiverDead() const override { return _widget.Get() == nullptr; }

private:
  ZEMBaseUnknown_WR _widget;
};
} // namespace

ZEMQUVEventHandler* ShortWidget::OnFull(ZEMBaseUnknown* i_pObject)
{
  return new FullCounter(static_cast<ShortWidget*>(i_pObject));
}

ZEMQUV_DEFINE_INTROSPECTABLE(ShortWidget, ZEMBaseUnknown, "Test", SHORT_WIDGET_ROWS);
ZEMQUV_DEFINE_INTROSPECTABLE(ShortButton, ShortWidget, "Test",
                             Property<&ShortButton::GetLabel, &ShortButton::SetLabel>("Label"));
