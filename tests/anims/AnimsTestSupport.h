#pragma once
// What the animation suites share: timelines whose protected update is
// opened to the tests, the animated test object (made by name from its own
// library), and a fixture that steps time and drives the application's
// time-outs with a fresh process-wide time manager.
#include <gtest/gtest.h>

#include <memory>

#include "ZEMApplication.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMLibraryLoader.h"
#include "ZEMQUVAnimationTimeline.h"
#include "ZEMQUVFloatAnimation.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVParallelTimeline.h"
#include "ZEMQUVStoryboard.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTimeManager.h"
#include "ZEMQUVTimeline.h"

// The protected state-machine operations, opened for the tests.
template <class Base>
class Opened : public Base
{
public:
  using Base::SetElapsedTimeInSec;
  using Base::SetCurrentState;
  using Base::GetUndeterminedDurationFlag;
  using Base::GetParent;
};

template <class T>
ZEMInterfaceVar<T> MakeOpened()
{
  return ZEMInterfaceVar<T>::Adopt(new T());
}

typedef Opened<ZEMQUVTimeline> TestTimeline;
typedef Opened<ZEMQUVParallelTimeline> TestParallelTimeline;

inline ZEMBaseUnknown_var MakeAnimTarget()
{
  LibraryHandler h = ZEMGetEntryPoint("BrannoxAnimTestClasses", "BrannoxAnimTestCreate");
  if (!h.function) return ZEMBaseUnknown_var();
  auto create = reinterpret_cast<ZEMBaseUnknown* (*)(const char*)>(h.function);
  return ZEMBaseUnknown_var::Adopt(create("AnimTarget"));
}

// Installs the function that the test object's "Hook" setter calls.
inline void SetAnimHook(void (*i_hook)(float, void*), void* i_pData)
{
  LibraryHandler h = ZEMGetEntryPoint("BrannoxAnimTestClasses", "BrannoxAnimTestSetHook");
  ASSERT_NE(h.function, nullptr);
  reinterpret_cast<void (*)(void (*)(float, void*), void*)>(h.function)(i_hook, i_pData);
}

inline ZEMIQUVIntrospectable_var IntroOf(const ZEMBaseUnknown_var& i_object)
{
  return ZEMIQUVIntrospectable_var(i_object.get());
}

inline float FloatOf(const ZEMBaseUnknown_var& i_value)
{
  float v = -12345.0f;
  ZEMBoxingOffloat::Unbox(i_value, v);
  return v;
}

inline int IntValueOf(const ZEMBaseUnknown_var& i_value)
{
  int v = -12345;
  ZEMBoxingOfint::Unbox(i_value, v);
  return v;
}

inline float GetFloat(const ZEMBaseUnknown_var& i_object, const char* i_name)
{
  return FloatOf(IntroOf(i_object)->GetProperty(i_name));
}

inline int GetInt(const ZEMBaseUnknown_var& i_object, const char* i_name)
{
  return IntValueOf(IntroOf(i_object)->GetProperty(i_name));
}

inline void SetFloat(const ZEMBaseUnknown_var& i_object, const char* i_name, float i_value)
{
  IntroOf(i_object)->SetProperty(i_name, ZEMBoxingOffloat::Box(i_value));
}

// A float animation of a target's property, already a child of the storyboard.
inline ZEMInterfaceVar<ZEMQUVFloatAnimation> AddFloatAnimation(ZEMQUVStoryboard* i_pStoryboard,
                                                               const ZEMBaseUnknown_var& i_target,
                                                               const char* i_property, float i_to,
                                                               float i_duration, float i_begin = 0.0f)
{
  auto animation = ZEMInterfaceVar<ZEMQUVFloatAnimation>::Adopt(new ZEMQUVFloatAnimation());
  animation->SetTo_float(i_to);
  animation->SetDuration(ZEMQUVDuration(i_duration));
  animation->SetBeginTime(ZEMQUVDuration(i_begin));
  ZEMBaseUnknown_var child(animation.get());
  i_pStoryboard->Append(child);
  i_pStoryboard->SetTarget(child, i_target.get());
  i_pStoryboard->SetTargetProperty(child, i_property);
  return animation;
}

// Steps time exactly: a stepped clock, a main application whose time-outs
// the test dispatches, and a fresh process-wide time manager per test.
class AnimationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(ZEMApplication::MainApplication(), &app);
    manager = new ZEMQUVTimeManager();
    ZEMQUVTimeManagerAbstract::SetStaticTimeManager(manager);
  }
  void TearDown() override
  {
    // The next test installs its own; this one goes with its clocks.
    ZEMQUVTimeManagerAbstract::SetStaticTimeManager(new ZEMQUVTimeManager());
  }
  // Advances the clock and runs the time-outs due then (at most one tick).
  int Step(std::uint32_t i_milliseconds)
  {
    clock.Advance(i_milliseconds);
    return app.DispatchTimeOuts();
  }
  // Ticks every 20 ms until no time-out is left or i_maxTicks ran.
  int RunTicks(int i_maxTicks)
  {
    int ran = 0;
    while (ran < i_maxTicks && app.GetTimeOutCount() > 0) ran += Step(20);
    return ran;
  }

  ZEMQUVSteppedClock clock{5000};
  ZEMApplication app;
  ZEMQUVTimeManager* manager = nullptr;
  ZEMQUVReportCapture reports;
};
