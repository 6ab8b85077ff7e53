// An introspectable class of a library of its own that the animation tests
// animate: properties of every animated type, an attached float property, a
// method for interval callers and a property whose setter calls a hook of
// the test (to re-enter the library from inside a tick).
#include <cstring>
#include <map>

#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathQuaternion.h"
#include "ZEMBoxingOfZEMMathVectorf.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVClassGlue.h"

// Default visibility keeps the marked symbols reachable from outside the library even when it is
// built with hidden visibility.
#define TEST_EXPORT __attribute__((visibility("default")))

namespace {
// One hook and one data pointer serve the whole library: an installed hook runs for any AnimTarget
// whose Hook is set, and stays in force until BrannoxAnimTestSetHook replaces it.
void (*s_hook)(float, void*) = nullptr;
void* s_hookData = nullptr;
} // namespace

class AnimTarget : public ZEMBaseUnknown
{
  ZEM_DECLARE_CLASS(AnimTarget)
public:
  float GetOpacity() const { return _opacity; }
  void SetOpacity(float i_value)
  {
    // Counted before the equality test, so repeated values count too: from 0, setting 0.5 twice
    // makes two writes but sends one notification.
    ++_opacityWrites;
    if (i_value == _opacity) return;
    _opacity = i_value;
    // Sent after the field is stored, so a listener that reads Opacity back gets the new value.
    ZEMQUVNotifyPropertyChange(this, "Opacity");
  }
  int GetOpacityWrites() const { return _opacityWrites; }
  int GetWidth() const { return _width; }
  void SetWidth(int i_value)
  {
    if (i_value == _width) return;
    _width = i_value;
    ZEMQUVNotifyPropertyChange(this, "Width");
  }
  ZEMMathPoint2Df GetPosition() const { return _position; }
  // Unlike Opacity and Width, this setter and those of Location, Direction, Rotation and Label
  // only store: no comparison and no change notification.
  void SetPosition(const ZEMMathPoint2Df& i_value) { _position = i_value; }
  ZEMMathPointf GetLocation() const { return _location; }
  void SetLocation(const ZEMMathPointf& i_value) { _location = i_value; }
  ZEMMathVectorf GetDirection() const { return _direction; }
  void SetDirection(const ZEMMathVectorf& i_value) { _direction = i_value; }
  ZEMMathQuaternion GetRotation() const { return _rotation; }
  void SetRotation(const ZEMMathQuaternion& i_value) { _rotation = i_value; }
  ZEMUnicodeString GetLabel() const { return _label; }
  void SetLabel(const ZEMUnicodeString& i_value) { _label = i_value; }
  float GetHook() const { return _hook; }
  void SetHook(float i_value)
  {
    // Stored before the hook runs, so a hook that reads the property sees the new value. The hook
    // is called on repeated values too, and one that sets Hook again re-enters this setter and
    // must end that recursion itself.
    _hook = i_value;
    if (s_hook) s_hook(i_value, s_hookData);
  }
  int GetTicks() const { return _ticks; }
  // Returns the count after the increment, so the first call gives a boxed 1. The read-only
  // "Ticks" property reads the same counter, which lets a test see how often the method ran.
  ZEMBaseUnknown_var Tick()
  {
    ++_ticks;
    return ZEMBoxingOfint::Box(_ticks);
  }

  // "Slot", a float this class attaches to other objects.
  ZEMBaseUnknown_var GetSlot(const ZEMBaseUnknown_var& i_to) const
  {
    // Entries are keyed by the implementation object behind the reference, the same key SetSlot
    // uses. A null target is looked up as a null key, and a key without an entry reads as 0.
    auto it = _slots.find(i_to.get() ? i_to->GetImpl() : nullptr);
    return ZEMBoxingOffloat::Box(it == _slots.end() ? 0.0f : it->second);
  }
  void SetSlot(const ZEMBaseUnknown_var& i_to, const ZEMBaseUnknown_var& i_value)
  {
    float v = 0.0f;
    // The null test has to come first because the target is dereferenced below. A value that does
    // not unbox as a float leaves the map as it was.
    if (i_to.IsNull() || ZEMBoxingOffloat::Unbox(i_value, v) != S_OK) return;
    _slots[i_to->GetImpl()] = v;
  }

private:
  float _opacity = 0.0f;
  int _opacityWrites = 0;
  int _width = 0;
  ZEMMathPoint2Df _position;
  ZEMMathPointf _location;
  ZEMMathVectorf _direction;
  ZEMMathQuaternion _rotation;
  ZEMUnicodeString _label;
  float _hook = 0.0f;
  int _ticks = 0;
  // The keys are raw pointers used for identity only; an entry does not keep its object alive.
  std::map<ZEMBaseUnknown*, float> _slots;
};
ZEM_IMPLEMENT_CLASS(AnimTarget, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull", "Test")

ZEMQUV_DECLARE_INTROSPECTABLE_ADAPTER(AnimTarget, TEST_EXPORT);
ZEMQUV_IMPLEMENT_INTROSPECTABLE_ADAPTER(AnimTarget, "Test")
ZEMQUV_DECLARE_BUILDER_CREATION(AnimTarget, TEST_EXPORT);

// Fills a new builder with the names and the property, attached property and method tables,
// creates the metaclass and returns the raw pointer. The tables are static, so their addresses
// stay valid after the return.
ZEMQUVMetaClassBuilder* fctCreateAnimTargetQUVMetaClassBuilder()
{
  typedef AnimTarget T;
  auto* builder = new ZEMQUVMetaClassBuilder();
  builder->_className = "AnimTarget";
  builder->_declarativeClassName = "";
  builder->_aliasClassNamespace = "";
  // Rows without a setter (OpacityWrites, Ticks) carry 1 in the fourth field, and the writable
  // Width carries 0.
  static const ZEMQUVMetaClassBuilderPropertyStruct_int ints[] = {
      {"Width", nullptr, "int", 0, "", 1, &ZEMQUVIntGetter<T, &T::GetWidth>, &ZEMQUVIntSetter<T, &T::SetWidth>, 0},
      {"OpacityWrites", nullptr, "int", 1, "", 1, &ZEMQUVIntGetter<T, &T::GetOpacityWrites>, nullptr, 0},
      {"Ticks", nullptr, "int", 1, "", 1, &ZEMQUVIntGetter<T, &T::GetTicks>, nullptr, 0}};
  static const ZEMQUVMetaClassBuilderPropertyStruct_ZEMUnicodeString strings[] = {
      {"Label", nullptr, "ZEMUnicodeString", 0, "", 1, &ZEMQUVStringGetter<T, &T::GetLabel>,
       &ZEMQUVStringSetter<T, &T::SetLabel>, 0}};
  // In a row the type name and the boxing class of both accessors must agree: the accessors
  // convert between the box and the plain C++ type of the member functions.
  static const ZEMQUVMetaClassBuilderPropertyStruct boxed[] = {
      {"Opacity", nullptr, "float", 0, "", 1, &ZEMQUVBoxedGetter<T, ZEMBoxingOffloat, &T::GetOpacity>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOffloat, &T::SetOpacity>, 0},
      {"Hook", nullptr, "float", 0, "", 1, &ZEMQUVBoxedGetter<T, ZEMBoxingOffloat, &T::GetHook>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOffloat, &T::SetHook>, 0},
      {"Position", nullptr, "ZEMMathPoint2Df", 0, "", 1,
       &ZEMQUVBoxedGetter<T, ZEMBoxingOfZEMMathPoint2Df, &T::GetPosition>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOfZEMMathPoint2Df, &T::SetPosition>, 0},
      {"Location", nullptr, "ZEMMathPointf", 0, "", 1, &ZEMQUVBoxedGetter<T, ZEMBoxingOfZEMMathPointf, &T::GetLocation>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOfZEMMathPointf, &T::SetLocation>, 0},
      {"Direction", nullptr, "ZEMMathVectorf", 0, "", 1,
       &ZEMQUVBoxedGetter<T, ZEMBoxingOfZEMMathVectorf, &T::GetDirection>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOfZEMMathVectorf, &T::SetDirection>, 0},
      {"Rotation", nullptr, "ZEMMathQuaternion", 0, "", 1,
       &ZEMQUVBoxedGetter<T, ZEMBoxingOfZEMMathQuaternion, &T::GetRotation>,
       &ZEMQUVBoxedSetter<T, ZEMBoxingOfZEMMathQuaternion, &T::SetRotation>, 0}};
  static const ZEMQUVMetaClassBuilderAttachedPropertyStruct attached[] = {
      {"Slot", nullptr, "float", 0, "", 1, &ZEMQUVAttachedGetter<T, &T::GetSlot>, &ZEMQUVAttachedSetter<T, &T::SetSlot>,
       0}};
  static const ZEMQUVMetaClassBuilderMethodStruct methods[] = {{"Tick", nullptr, "int", 1, &ZEMQUVMethodCall<T, &T::Tick>}};
  // The counts here and in the next four calls are written by hand and must equal the rows of
  // their tables; a seventh boxed property, for instance, needs 6 raised to 7.
  builder->SetProperties_int(3, ints);
  builder->SetProperties_ZEMUnicodeString(1, strings);
  builder->SetProperties(6, boxed);
  builder->SetAttachedProperties(1, attached);
  builder->SetMethods(1, methods);
  builder->CreateMetaClass(&ZEMQUVInstantiate<AnimTarget>, nullptr);
  return builder;
}

namespace {
// Declared ahead to break a cycle: the registration functions need the module, the module needs
// the table, and the table needs the registration functions.
ZEMOMModule* Module();
ZEMOMModule* RegisterAdapter() { ZEMQUV_ADAPTER_REGISTRATION_BODY(AnimTarget, Module()); }
ZEMOMModule* RegisterBuilder() { ZEMQUV_BUILDER_REGISTRATION_BODY(AnimTarget, Module()); }
extern "C" {
// The table starts and ends with null, and the module below is given the addresses of these two
// slots, 0 and 3. A further registration function moves the closing null, so the end index has to
// move with it.
ZEM_REGISTRATION_SECTION const ZEMPFRegister AnimTestTable[] = {nullptr, &RegisterAdapter, &RegisterBuilder, nullptr};
}
ZEMOMModule s_module(ZEMOMModuleInfo{&AnimTestTable[0], &AnimTestTable[3]});
ZEMOMModule* Module() { return &s_module; }
} // namespace

// The name is compared exactly, case included, and must not be null because strcmp reads it. The
// caller gets the raw pointer from new, or null for another name.
extern "C" TEST_EXPORT ZEMBaseUnknown* BrannoxAnimTestCreate(const char* i_className)
{
  if (!std::strcmp(i_className, "AnimTarget")) return new AnimTarget();
  return nullptr;
}

// Installs the function that the "Hook" setter calls (null removes it).
extern "C" TEST_EXPORT void BrannoxAnimTestSetHook(void (*i_hook)(float, void*), void* i_pData)
{
  s_hook = i_hook;
  // The pointer is kept as given and passed back with each value, so what it points to must live
  // as long as the hook uses it.
  s_hookData = i_pData;
}
