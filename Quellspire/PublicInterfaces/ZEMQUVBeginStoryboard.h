#pragma once
// The trigger action that starts and stops one storyboard: starting
// prepares its animations and hands it to the process-wide time manager,
// stopping takes it away (the animated properties keep their last values).
// It offers its storyboard through ZEMIQUVPresenter.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMQUVTriggerAction.h"

class ZEMQUVStoryboard;

class ExportedByBrannox ZEMQUVBeginStoryboard : public ZEMQUVTriggerAction
{
  ZEM_DECLARE_CLASS(ZEMQUVBeginStoryboard)
public:
  ZEMQUVBeginStoryboard() = default;
  ~ZEMQUVBeginStoryboard() override;
  static ZEMBaseUnknown* CreateItself() { return nullptr; }

  // Makes the action current; answers whether the storyboard was clocked
  // (it is not when no animation would change its target).
  bool Start() override;
  void Stop() override;
  // A storyboard replaces the child; anything else keeps it.
  virtual void SetChild(ZEMBaseUnknown_var i_child);
  virtual ZEMBaseUnknown_var GetChild();

  ZEMQUVStoryboard* GetStoryBoard() const;
  // Whether the time manager has a clock for the storyboard.
  unsigned char IsRunning() const;
  ZEMIQUVPresenter_var GetItem();

private:
  ZEMBaseUnknown_var _child;
};

// The TIE object through which the action answers ZEMIQUVPresenter.
class ExportedByBrannox TIEZEMIQUVPresenterZEMQUVBeginStoryboard : public ZEMIQUVPresenter
{
  ZEM_DECLARE_CLASS(TIEZEMIQUVPresenterZEMQUVBeginStoryboard)
public:
  void SetChild(ZEMBaseUnknown_var i_child) override { Impl()->SetChild(i_child); }
  ZEMBaseUnknown_var GetChild() override { return Impl()->GetChild(); }

private:
  ZEMQUVBeginStoryboard* Impl() const { return static_cast<ZEMQUVBeginStoryboard*>(GetImpl()); }
};
