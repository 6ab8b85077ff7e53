#pragma once
// What a storyboard knows of one of its animations: the target object, the
// animated property and, for an attached property, its owner object. The
// animation is held strongly, target and owner by weak reference.
#include <cstdint>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_WR.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMUnicodeString.h"

class ZEMIQUVIntrospectable;
class ZEMQUVMetaClass;
class ZEMQUVPropertySetter;
class ZEMQUVAnimationTimeline;

class ExportedByBrannox ZEMQUVAnimAndProperty
{
public:
  explicit ZEMQUVAnimAndProperty(ZEMQUVAnimationTimeline* i_pAnimation);
  virtual ~ZEMQUVAnimAndProperty();
  ZEMQUVAnimAndProperty(const ZEMQUVAnimAndProperty&) = delete;
  ZEMQUVAnimAndProperty& operator=(const ZEMQUVAnimAndProperty&) = delete;

  ZEMQUVAnimationTimeline* GetAnimation() const;
  // The live target or owner (as given), or null.
  ZEMBaseUnknown* GetTarget() const { return _target.Get(); }
  ZEMBaseUnknown* GetIndex() const { return _index.Get(); }
  // Whether a target or owner was given (alive or not).
  bool HasTarget() const { return _target.IsSet() != 0; }
  bool HasIndex() const { return _index.IsSet() != 0; }

  ZEMUnicodeString _targetProperty;
  ZEMBaseUnknown_var _spAnimation;
  ZEMBaseUnknown_WR _target;
  ZEMBaseUnknown_WR _index;
  // The target's ZEMIQUVIntrospectable as the storyboard last found it
  // (null again once another target is set), and the target it was found
  // for (this copy keeps that target's weak reference object, so no other
  // component can take its place unnoticed).
  ZEMBaseUnknown_WR _introFor;
  ZEMIQUVIntrospectable* _pTargetIntro = nullptr;

  // For an int animation of an ordinary property: the setter that the
  // target's adapter (_pTargetIntro) would find by name, with one reference,
  // and what it was found with (the adapter's meta-class and the generation
  // of the entries maps). While these stay, the value is written through it
  // directly, without a box and without the lookup.
  ZEMQUVPropertySetter* _pIntSetter = nullptr;
  const ZEMQUVMetaClass* _pIntSetterMetaClass = nullptr;
  std::uint64_t _intSetterGeneration = 0;
  // Whether the animation is a ZEMQUVIntAnimation itself (not a derived class).
  bool _intAnimation = false;

  // Forgets the setter above.
  void DropIntSetter();
};
