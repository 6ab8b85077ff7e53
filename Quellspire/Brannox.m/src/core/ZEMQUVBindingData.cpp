// Binding records: the read and write ends of a binding.
#include "ZEMQUVBindingData.h"

#include "ZEMQUVCheck.h"

namespace {
// Takes the object's weak reference, so a record does not keep its source or target alive. The
// reference added here is the one Drop gives back; a null object gives null.
ZEMSysWeakRef* WeakOf(ZEMBaseUnknown* i_p)
{
  ZEMSysWeakRef* w = i_p ? i_p->GetComponentWeakRef() : nullptr;
  if (w) w->AddRef();
  return w;
}
// Adds a reference for a new holder and passes the pointer on, so it can be used in an initializer
// list. Null stays null.
template <class T>
T* Shared(T* i_p)
{
  if (i_p) i_p->AddRef();
  return i_p;
}
// The new reference is taken before the old one is released. In the reverse order, assigning a
// record to itself could free the object before it is taken again.
template <class T>
void Assign(T*& io_mine, T* i_theirs)
{
  if (i_theirs) i_theirs->AddRef();
  if (io_mine) io_mine->Release();
  io_mine = i_theirs;
}
// Clears the pointer after the release, so a second call does nothing.
template <class T>
void Drop(T*& io_p)
{
  if (io_p) io_p->Release();
  io_p = nullptr;
}
// A missing weak reference and one without an object both come out as null, so callers need a
// single test.
ZEMBaseUnknown* Alive(ZEMSysWeakRef* i_pRef) { return i_pRef ? i_pRef->GetObject() : nullptr; }
} // namespace

// Objects are held through weak references, while the getters are held by counted references and
// live at least as long as the record.
ZEMQUVObjectGet::ZEMQUVObjectGet(ZEMBaseUnknown* i_pSource, ZEMBaseUnknown* i_pSourceChild,
                                 ZEMQUVPropertyGetter* i_pGetter, ZEMQUVAttachedPropertyGetter* i_pAttachedGetter,
                                 const ZEMUnicodeString& i_propertyName)
    : _pSourceChild(WeakOf(i_pSourceChild)), _pSource(WeakOf(i_pSource)), _pGetter(Shared(i_pGetter)),
      _pAttachedGetter(Shared(i_pAttachedGetter)), _propertyName(i_propertyName)
{
}

// Shares the weak references of the other record instead of asking the objects for theirs, so
// copying works without touching the source.
ZEMQUVObjectGet::ZEMQUVObjectGet(const ZEMQUVObjectGet& i_other)
    : _pSourceChild(Shared(i_other._pSourceChild)), _pSource(Shared(i_other._pSource)),
      _pGetter(Shared(i_other._pGetter)), _pAttachedGetter(Shared(i_other._pAttachedGetter)),
      _propertyName(i_other._propertyName)
{
}

// Each field is replaced by Assign, which makes self-assignment harmless without a test for it.
ZEMQUVObjectGet& ZEMQUVObjectGet::operator=(const ZEMQUVObjectGet& i_other)
{
  Assign(_pSourceChild, i_other._pSourceChild);
  Assign(_pSource, i_other._pSource);
  Assign(_pGetter, i_other._pGetter);
  Assign(_pAttachedGetter, i_other._pAttachedGetter);
  _propertyName = i_other._propertyName;
  return *this;
}

// Gives back one reference per pointer, matching those taken by the constructors or by assignment.
ZEMQUVObjectGet::~ZEMQUVObjectGet()
{
  Drop(_pSourceChild);
  Drop(_pSource);
  Drop(_pGetter);
  Drop(_pAttachedGetter);
}

// The write end follows the ownership rule of ZEMQUVObjectGet: weak for target and child, counted
// for the two setters.
ZEMQUVObjectSet::ZEMQUVObjectSet(ZEMBaseUnknown* i_pTarget, ZEMBaseUnknown* i_pTargetChild,
                                 ZEMQUVPropertySetter* i_pSetter, ZEMQUVAttachedPropertySetter* i_pAttachedSetter,
                                 const ZEMUnicodeString& i_propertyName)
    : _pTarget(WeakOf(i_pTarget)), _pTargetChild(WeakOf(i_pTargetChild)), _pSetter(Shared(i_pSetter)),
      _pAttachedSetter(Shared(i_pAttachedSetter)), _propertyName(i_propertyName)
{
}

// The copy holds the same weak reference objects, which lets the pointer comparison in
// ZEMQUVBindingTargetData find it equal to its original.
ZEMQUVObjectSet::ZEMQUVObjectSet(const ZEMQUVObjectSet& i_other)
    : _pTarget(Shared(i_other._pTarget)), _pTargetChild(Shared(i_other._pTargetChild)),
      _pSetter(Shared(i_other._pSetter)), _pAttachedSetter(Shared(i_other._pAttachedSetter)),
      _propertyName(i_other._propertyName)
{
}

// A field added to the record must be handled here, in the copy constructor and in the destructor
// alike, or its count goes wrong.
ZEMQUVObjectSet& ZEMQUVObjectSet::operator=(const ZEMQUVObjectSet& i_other)
{
  Assign(_pTarget, i_other._pTarget);
  Assign(_pTargetChild, i_other._pTargetChild);
  Assign(_pSetter, i_other._pSetter);
  Assign(_pAttachedSetter, i_other._pAttachedSetter);
  _propertyName = i_other._propertyName;
  return *this;
}

ZEMQUVObjectSet::~ZEMQUVObjectSet()
{
  Drop(_pTarget);
  Drop(_pTargetChild);
  Drop(_pSetter);
  Drop(_pAttachedSetter);
}

// ---------------------------------------------------------------------------

bool ZEMQUVBindingTargetData::operator==(const ZEMQUVBindingTargetData& i_other) const
{
  // Compares the weak references, not the objects behind them, so the answer does not change when
  // the target dies.
  return _pTarget == i_other._pTarget && _pSetter == i_other._pSetter && _pTargetChild == i_other._pTargetChild &&
         _pAttachedSetter == i_other._pAttachedSetter && _propertyName == i_other._propertyName;
}

// Looks at the target only: a dead child does not make the record invalid, and the attached setter
// then gets a null child.
int ZEMQUVBindingTargetData::IsTargetValid() const { return Alive(_pTarget) != nullptr; }
ZEMBaseUnknown* ZEMQUVBindingTargetData::GetTarget() const { return Alive(_pTarget); }
ZEMBaseUnknown* ZEMQUVBindingTargetData::GetTargetChild() const { return Alive(_pTargetChild); }

// Asks the setters in the same order as the writes do, so the type belongs to the setter that will
// be used.
ZEMQUVPropertyTypeCode ZEMQUVBindingTargetData::GetPropertyType() const
{
  if (_pSetter) return _pSetter->GetPropertyType();
  if (_pAttachedSetter) return _pAttachedSetter->GetPropertyType();
  return ZEMQUVUnknownPropertyType;
}

// The three writes share one rule: nothing for a dead target, the setter,
// else the attached setter with the target child, else a report.
#define ZEMQUV_TARGET_WRITE(Op, Value)                                                         \
  ZEMBaseUnknown* target = Alive(_pTarget);                                                    \
  if (!target) return;                                                                         \
  if (_pSetter) {                                                                              \
    _pSetter->Op(target, Value);                                                               \
  } else if (_pAttachedSetter) {                                                               \
    _pAttachedSetter->Op(target, ZEMBaseUnknown_var(Alive(_pTargetChild)), Value);             \
  } else {                                                                                     \
    CheckFailure__("ZEMQUVObjectSet has no setter function.", __FILE__, __LINE__);             \
  }

// The write macro declares a local and may return early, so it has to be the whole body of a
// method.
void ZEMQUVBindingTargetData::Set(const ZEMBaseUnknown_var& i_value) { ZEMQUV_TARGET_WRITE(Set, i_value) }
// The typed writes call the setter's method of the same name; nothing is boxed or converted on the
// way.
void ZEMQUVBindingTargetData::Set_int(int i_value) { ZEMQUV_TARGET_WRITE(Set_int, i_value) }
void ZEMQUVBindingTargetData::Set_ZEMUnicodeString(const ZEMUnicodeString& i_value)
{
  ZEMQUV_TARGET_WRITE(Set_ZEMUnicodeString, i_value)
}

// ---------------------------------------------------------------------------

ZEMQUVBindingSourceData::ZEMQUVBindingSourceData(const ZEMQUVObjectGet& i_get) : ZEMQUVObjectGet(i_get), _targets(1) {}

bool ZEMQUVBindingSourceData::operator!=(const ZEMQUVBindingSourceData& i_other) const
{
  if (_pSource != i_other._pSource || _pGetter != i_other._pGetter || _pSourceChild != i_other._pSourceChild ||
      _pAttachedGetter != i_other._pAttachedGetter)
    return true;
  const int n = _targets.GetLength() < i_other._targets.GetLength() ? _targets.GetLength() : i_other._targets.GetLength();
  for (int i = 0; i < n; ++i)
    if (_targets[i] != i_other._targets[i]) return true;
  return false;
}

ZEMBaseUnknown* ZEMQUVBindingSourceData::GetSource() const { return Alive(_pSource); }
ZEMBaseUnknown* ZEMQUVBindingSourceData::GetSourceChild() const { return Alive(_pSourceChild); }

// Independent of the source being alive, because the type comes from the getter. Without a getter
// the unknown code is returned and nothing is reported.
ZEMQUVPropertyTypeCode ZEMQUVBindingSourceData::GetPropertyType() const
{
  if (_pGetter) return _pGetter->GetPropertyType();
  if (_pAttachedGetter) return _pAttachedGetter->GetPropertyType();
  return ZEMQUVUnknownPropertyType;
}

// A dead source gives the neutral value silently, while a record without a getter also reports a
// failure. The plain getter wins over the attached one, which also receives the source child, null
// if that is gone.
#define ZEMQUV_SOURCE_READ(Op, Neutral)                                                        \
  ZEMBaseUnknown* source = Alive(_pSource);                                                    \
  if (!source) return Neutral;                                                                 \
  if (_pGetter) return _pGetter->Op(source);                                                   \
  if (_pAttachedGetter) return _pAttachedGetter->Op(source, ZEMBaseUnknown_var(Alive(_pSourceChild))); \
  CheckFailure__("ZEMQUVObjectGet has no getter function.", __FILE__, __LINE__);               \
  return Neutral;

// A null result may be the property's value or the sign of a dead source; GetSource tells the two
// apart.
ZEMBaseUnknown_var ZEMQUVBindingSourceData::Get() const { ZEMQUV_SOURCE_READ(Get, ZEMBaseUnknown_var()) }
// Likewise, 0 is returned both for a property that holds 0 and for a source that is gone.
int ZEMQUVBindingSourceData::Get_int() const { ZEMQUV_SOURCE_READ(Get_int, 0) }
ZEMUnicodeString ZEMQUVBindingSourceData::Get_ZEMUnicodeString() const
{
  ZEMQUV_SOURCE_READ(Get_ZEMUnicodeString, ZEMUnicodeString())
}
