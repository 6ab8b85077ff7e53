// The two value types of the animation model and their boxes.
#include "ZEMQUVDuration.h"

#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfZEMQUVRepeatBehavior.h"
#include "ZEMQUVRepeatBehavior.h"
#include "values/ZEMQUVBoxingImplementation.h"

// Instantiates the support code of the duration and repeat-behavior values: their destructors and,
// through one set of macros for each, their boxing, unboxing and unstreaming.
ZEMQUVDuration::~ZEMQUVDuration() = default;
ZEMQUVRepeatBehavior::~ZEMQUVRepeatBehavior() = default;

// Both types use the same three macros, so a change to one group usually concerns the other.
ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMQUVDuration, ZEMQUVDuration, Value, "Not yet implemented", "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMQUVDuration, ZEMQUVDuration)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMQUVDuration)

ZEMQUV_IMPLEMENT_BOXING_BASE(ZEMQUVRepeatBehavior, ZEMQUVRepeatBehavior, Value, "Not yet implemented",
                             "Not yet implemented")
ZEMQUV_IMPLEMENT_BOX_UNBOX(ZEMQUVRepeatBehavior, ZEMQUVRepeatBehavior)
ZEMQUV_IMPLEMENT_UNSTREAMER(ZEMQUVRepeatBehavior)
