// Property, attached-property and method descriptors.
#include <string_view>
#include <unordered_map>

#include "ZEMQUVAttachedPropertyDescriptor.h"
#include "ZEMQUVMethodDescriptor.h"
#include "ZEMQUVPropertyDescriptor.h"

// The derived default constructors call this with nothing but their entry kind. It goes to
// ZEMQUVDescriptorBase, and no name, type or class name is set.
ZEMQUVPropertyDescriptorBase::ZEMQUVPropertyDescriptorBase(IntrospectableEntryType i_entryType)
    : ZEMQUVDescriptorBase(i_entryType)
{
}

// Three strings come before i_access and four after it, all of one type, so swapped arguments
// still compile: category, for example, comes before description. i_className is stored twice, in
// the descriptor base and in _className. The entry type comes from the derived class, which lets
// properties, attached properties and methods share these fields.
ZEMQUVPropertyDescriptorBase::ZEMQUVPropertyDescriptorBase(
    const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declarativeName, const ZEMUnicodeString& i_type,
    Access i_access, const ZEMUnicodeString& i_className, const ZEMUnicodeString& i_tweakType,
    const ZEMUnicodeString& i_category, const ZEMUnicodeString& i_description, int i_valueTypeFlag, int i_uiPriority,
    IntrospectableEntryType i_entryType)
    : ZEMQUVDescriptorBase(i_entryType, i_className), _name(i_name), _declarativeName(i_declarativeName),
      _className(i_className), _type(i_type), _description(i_description), _category(i_category),
      _tweakType(i_tweakType), _valueTypeFlag(i_valueTypeFlag), _uiPriority(i_uiPriority), _access(i_access)
{
}

// Memberwise copying is enough at this level because the counted accessor pointers live in the
// derived classes, whose own copy constructors add the references.
ZEMQUVPropertyDescriptorBase::ZEMQUVPropertyDescriptorBase(const ZEMQUVPropertyDescriptorBase&) = default;
// The fields are assigned by hand, so a field added to the class must also be added here. The
// defaulted copy constructor picks it up without help.
ZEMQUVPropertyDescriptorBase& ZEMQUVPropertyDescriptorBase::operator=(const ZEMQUVPropertyDescriptorBase& i_other)
{
  if (this == &i_other) return *this;
  // The descriptor base holds its own copy of the class name, so it has to be assigned along with
  // _className or the two would disagree.
  ZEMQUVDescriptorBase::operator=(i_other);
  _name = i_other._name;
  _declarativeName = i_other._declarativeName;
  _className = i_other._className;
  _type = i_other._type;
  _description = i_other._description;
  _category = i_other._category;
  _tweakType = i_other._tweakType;
  _valueTypeFlag = i_other._valueTypeFlag;
  _uiPriority = i_other._uiPriority;
  _access = i_other._access;
  return *this;
}
// No accessor is released here; each derived destructor drops its own before this one runs.
ZEMQUVPropertyDescriptorBase::~ZEMQUVPropertyDescriptorBase() = default;

// Turns the textual type into a type code by exact, case-sensitive lookup: u"int" gives
// ZEMQUVIntPropertyType, while u"Int" or an empty type gives ZEMQUVUnknownPropertyType. The
// binding code compares these codes to choose typed int or string access over boxed values, so a
// new entry here can change which path a property takes.
ZEMQUVPropertyDescriptorBase::Type ZEMQUVPropertyDescriptorBase::GetPropertyType() const
{
  // Built once, on the first call, and only read afterwards. The views used as keys point at
  // string literals, which live as long as the program.
  static const std::unordered_map<std::u16string_view, Type> s_codes = {
      {u"int", ZEMQUVIntPropertyType},
      {u"bool", ZEMQUVBoolPropertyType},
      {u"float", ZEMQUVFloatPropertyType},
      {u"double", ZEMQUVDoublePropertyType},
      {u"ZEMUnicodeString", ZEMQUVUnicodeStringPropertyType},
      {u"ZEMString", ZEMQUVStringPropertyType},
      {u"ZEMTime", ZEMQUVTimePropertyType},
  };
  auto it = s_codes.find(std::u16string_view(_type.Units()));
  return it == s_codes.end() ? ZEMQUVUnknownPropertyType : it->second;
}

namespace {
// Replaces one counted pointer with another in the assignment operators. Either side may be null,
// and afterwards io_mine holds a reference of its own.
template <class T>
void Share(T*& io_mine, T* i_theirs)
{
  // The new reference is taken before the old one is released because both may be the same object.
  // With a count of 1 the order here goes 1, 2, 1; releasing first would reach 0 and destroy the
  // object about to be stored.
  if (i_theirs) i_theirs->AddRef();
  if (io_mine) io_mine->Release();
  io_mine = i_theirs;
}
// Gives up the reference held by a field, if there is one, and nulls the field so that it can't be
// released twice.
template <class T>
void Drop(T*& io_p)
{
  if (io_p) io_p->Release();
  io_p = nullptr;
}
} // namespace

// The two property descriptors share one shape; each has its own accessor types.
#define ZEMQUV_IMPLEMENT_PROPERTY_DESCRIPTOR(Class, EntryType, Getter, Setter)                                         \
  Class::Class() : ZEMQUVPropertyDescriptorBase(EntryType) {}                                                          \
  Class::Class(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_declarativeName,                              \
               const ZEMUnicodeString& i_type, Access i_access, const ZEMUnicodeString& i_className,                   \
               const ZEMUnicodeString& i_tweakType, const ZEMUnicodeString& i_category,                                \
               const ZEMUnicodeString& i_description, int i_valueTypeFlag, int i_uiPriority, Getter* i_pGetter,        \
               Setter* i_pSetter)                                                                                      \
      : ZEMQUVPropertyDescriptorBase(i_name, i_declarativeName, i_type, i_access, i_className, i_tweakType,            \
                                     i_category, i_description, i_valueTypeFlag, i_uiPriority, EntryType),             \
        _pGetter(i_pGetter), _pSetter(i_pSetter)                                                                       \
  {                                                                                                                    \
  }                                                                                                                    \
  Class::Class(const Class& i_other)                                                                                   \
      : ZEMQUVPropertyDescriptorBase(i_other), _pGetter(i_other._pGetter), _pSetter(i_other._pSetter)                  \
  {                                                                                                                    \
    if (_pGetter) _pGetter->AddRef();                                                                                  \
    if (_pSetter) _pSetter->AddRef();                                                                                  \
  }                                                                                                                    \
  Class& Class::operator=(const Class& i_other)                                                                        \
  {                                                                                                                    \
    if (this == &i_other) return *this;                                                                                \
    ZEMQUVPropertyDescriptorBase::operator=(i_other);                                                                  \
    Share(_pGetter, i_other._pGetter);                                                                                 \
    Share(_pSetter, i_other._pSetter);                                                                                 \
    return *this;                                                                                                      \
  }                                                                                                                    \
  Class::~Class()                                                                                                      \
  {                                                                                                                    \
    Drop(_pGetter);                                                                                                    \
    Drop(_pSetter);                                                                                                    \
  }

// Each expansion defines the constructors, copy operations and destructor of one class. The full
// constructor stores the accessors without AddRef, so it takes over the caller's reference; a
// caller that keeps using an accessor needs its own. Handed over with a count of 1, a getter goes
// to 2 when the descriptor is copied and to 0 once both descriptors are gone. The shorter
// constructor after the expansions forwards to the generated one with an empty declarative name
// and UI priority 1.
ZEMQUV_IMPLEMENT_PROPERTY_DESCRIPTOR(ZEMQUVPropertyDescriptor, Property, ZEMQUVPropertyGetter, ZEMQUVPropertySetter)
ZEMQUV_IMPLEMENT_PROPERTY_DESCRIPTOR(ZEMQUVAttachedPropertyDescriptor, AttachedProperty, ZEMQUVAttachedPropertyGetter,
                                     ZEMQUVAttachedPropertySetter)

ZEMQUVPropertyDescriptor::ZEMQUVPropertyDescriptor(const ZEMUnicodeString& i_name, const ZEMUnicodeString& i_type,
                                                   Access i_access, const ZEMUnicodeString& i_className,
                                                   const ZEMUnicodeString& i_tweakType,
                                                   const ZEMUnicodeString& i_category,
                                                   const ZEMUnicodeString& i_description, int i_valueTypeFlag,
                                                   ZEMQUVPropertyGetter* i_pGetter, ZEMQUVPropertySetter* i_pSetter)
    : ZEMQUVPropertyDescriptor(i_name, ZEMUnicodeString(), i_type, i_access, i_className, i_tweakType, i_category,
                               i_description, i_valueTypeFlag, 1, i_pGetter, i_pSetter)
{
}

// A method descriptor reuses the property base for its name, type and class name; the Method kind
// is what tells it apart.
ZEMQUVMethodDescriptor::ZEMQUVMethodDescriptor() : ZEMQUVPropertyDescriptorBase(Method) {}

// The property fields without a parameter here get fixed values: ReadOnly access, empty tweak
// type, category and description, and UI priority 0. i_pCaller is stored without AddRef, so the
// descriptor takes over the caller's reference.
ZEMQUVMethodDescriptor::ZEMQUVMethodDescriptor(const ZEMUnicodeString& i_name,
                                               const ZEMUnicodeString& i_declarativeName,
                                               const ZEMUnicodeString& i_type, const ZEMUnicodeString& i_className,
                                               int i_valueTypeFlag, ZEMQUVMethodCaller* i_pCaller)
    : ZEMQUVPropertyDescriptorBase(i_name, i_declarativeName, i_type, ReadOnly, i_className, ZEMUnicodeString(),
                                   ZEMUnicodeString(), ZEMUnicodeString(), i_valueTypeFlag, 0, Method),
      _pCaller(i_pCaller)
{
}

ZEMQUVMethodDescriptor::ZEMQUVMethodDescriptor(const ZEMQUVMethodDescriptor& i_other)
    : ZEMQUVPropertyDescriptorBase(i_other), _pCaller(i_other._pCaller)
{
  // The copy needs its own reference, since both descriptors release the caller when they are
  // destroyed.
  if (_pCaller) _pCaller->AddRef();
}

ZEMQUVMethodDescriptor& ZEMQUVMethodDescriptor::operator=(const ZEMQUVMethodDescriptor& i_other)
{
  if (this == &i_other) return *this;
  ZEMQUVPropertyDescriptorBase::operator=(i_other);
  // Share balances the counts even when both descriptors already use the same caller.
  Share(_pCaller, i_other._pCaller);
  return *this;
}

// Releases the reference taken over by the constructor or added by a copy or assignment.
ZEMQUVMethodDescriptor::~ZEMQUVMethodDescriptor() { Drop(_pCaller); }
