#pragma once
// The library's registration functions, listed in the order of its
// registration table. Each performs one registration with the object model's
// implementation dictionary and answers the library's module record.
#include "ZEMFillDictionary.h"

// The module record of this library, built at load from its table's bounds.
ZEMOMModule* ZEMQUVBrannoxModule();

#define ZEMQUV_REGISTRATION(Name) ZEMOMModule* ZEMQUVRegister##Name()

// Value boxes of the first group, in table order.
#define ZEMQUV_BOX_TYPES_FIRST_GROUP(X)                                                                             \
  X(ZEMUnicodeChar) X(ZEMUnicodeString) X(ZEMString) X(ZEMListOfZEMString) X(ZEMListOfZEMUnicodeString)           \
  X(ZEMListValZEMBaseUnknown_var) X(ZEMQUVProperties) X(ZEMBinary) X(ZEMTime) X(ZEMQUVUrl) X(ZEMMathTransformation) X(ZEMListValZEMMathVector)     \
  X(ZEMListValZEMMathPlane) X(ZEMListPtrZEMMathAxis) X(ZEMListOfDouble) X(ZEMListOfInt) X(ZEMMathPoint2D) X(int) \
  X(ZEMMathPoint2Df) X(bool) X(ZEMMathVector2Df) X(ZEMMathDirection2Df) X(ZEMMathVectorf) X(ZEMMathVector)        \
  X(ZEMMathPointf) X(ZEMMathPoint) X(ZEMMathDirection) X(ZEMMathDirectionf) X(ZEMMathQuaternion) X(ZEMMathLine)   \
  X(ZEMMathAxis) X(ZEMMathPlane) X(ZEMAngle) X(ZEMLONG64) X(ZEMULONG64) X(float) X(double) X(vector_double)
// The box of the second group.
#define ZEMQUV_BOX_TYPES_SECOND_GROUP(X) X(ZEMListValZEMMathPoint)

#define ZEMQUV_DECLARE_BOX_REGISTRATION(TypeName) ZEMQUV_REGISTRATION(ZEMBoxingOf##TypeName);
ZEMQUV_BOX_TYPES_FIRST_GROUP(ZEMQUV_DECLARE_BOX_REGISTRATION)
ZEMQUV_BOX_TYPES_SECOND_GROUP(ZEMQUV_DECLARE_BOX_REGISTRATION)
// The interfaces, in table order.
#define ZEMQUV_INTERFACES(X)                                                                                      \
  X(ZEMIQUVCollection) X(ZEMIQUVCollectionPresenterDelegation) X(ZEMIQUVCommandCallbackConnector)                 \
  X(ZEMIQUVIntrospectable) X(ZEMIQUVIntrospectableEx) X(ZEMIQUVIntrospectableProvider)                            \
  X(ZEMIQUVIntrospectableSetter) X(ZEMIQUVPresenter) X(ZEMIQUVResource) X(ZEMIQUVValueAsString) X(ZEMIQUVValues) \
  X(ZEMIQUVWatchable)

#define ZEMQUV_DECLARE_REGISTRATION(Name) ZEMQUV_REGISTRATION(Name);
ZEMQUV_INTERFACES(ZEMQUV_DECLARE_REGISTRATION)

// The boxes of durations and repeat behaviours, right after the interfaces.
#define ZEMQUV_BOX_TYPES_THIRD_GROUP(X) X(ZEMQUVDuration) X(ZEMQUVRepeatBehavior)
ZEMQUV_BOX_TYPES_THIRD_GROUP(ZEMQUV_DECLARE_BOX_REGISTRATION)

// Then the classes' adapters and builders, interleaved by class.
#define ZEMQUV_CLASS_REGISTRATIONS(X)                                                                              \
  X(ZEMQUVDataBlock) X(ZEMQUVEventTriggerBuilder) X(ZEMQUVIntrospectableExImpl)                                   \
  X(ZEMQUVPropertyDescriptorExQUVIntro) X(ZEMQUVPropertyDescriptorExBuilder) X(ZEMQUVSetterQUVIntro)              \
  X(ZEMQUVSetterBuilder) X(ZEMQUVStaticIntrospectableProvider) X(ZEMQUVTriggerBaseCollection)                     \
  X(ZEMQUVTriggerBaseQUVIntro) X(ZEMQUVTriggerBaseBuilder) X(ZEMQUVTriggerCollectionCollection)                   \
  X(ZEMQUVTriggerCollectionQUVIntro) X(ZEMQUVTriggerCollectionBuilder) X(ZEMQUVTriggerBuilder)                    \
  X(ZEMQUVTweakerGenericRepresentationBuilder) X(ZEMQUVTweakerQUVIntro) X(ZEMQUVTweakerBuilder)                   \
  X(ZEMQUVAnimationTimelineBuilder) X(ZEMQUVBeginStoryboardPresenter) X(ZEMQUVBeginStoryboardQUVIntro)            \
  X(ZEMQUVBeginStoryboardBuilder) X(ZEMQUVFloatAnimationBuilder) X(ZEMQUVIntAnimationBuilder)                      \
  X(ZEMQUVParallelTimelineCollection) X(ZEMQUVParallelTimelineBuilder) X(ZEMQUVPoint2DfAnimationBuilder)           \
  X(ZEMQUVQuaternionAnimationBuilder) X(ZEMQUVStoryboardBuilder) X(ZEMQUVTimelineQUVIntro) X(ZEMQUVTimelineBuilder) \
  X(ZEMQUVVectorfAnimationBuilder)
ZEMQUV_CLASS_REGISTRATIONS(ZEMQUV_DECLARE_REGISTRATION)
