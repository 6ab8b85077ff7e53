/*
 * Generates whole box classes from three macros. BASE supplies storage, casting, equality, stubs
 * and registration; BOX_UNBOX is separate so that a type can write its own Box and UnboxOther;
 * UNSTREAMER exports a function that forwards to BinaryUnstream. A box is made by Box, through the
 * class's operator new, from the box storage, and operator delete must return it with the same
 * size, as that selects the free list. Equals and UnboxOther both cast first, so a foreign object
 * gives 0 or E_FAIL. The rule is pasted as a function name of ZEMQUVBoxEquality and receives the
 * other box's value first.
 */
#pragma once
// The implementation pattern of the boxing classes, shared by every source
// file that defines boxes: the class body, Box and Unbox, and the exported
// unstreamer of a type name. Include it in source files only.
#include <cstring>

#include "ZEMFillDictionary.h"
#include "ZEMQUVCheck.h"
#include "core/ZEMQUVRegistration.h"
#include "values/ZEMQUVBoxEquality.h"
#include "values/ZEMQUVBoxStorage.h"

namespace ZEMQUVBoxing {
// The binary streaming stubs: no box streams itself (the binary codecs work
// on unboxed values). A null message stands for a silent stub. The report
// names the source file of the box class.
inline int BinaryStub(const char* i_function, const char* i_message, const char* i_file, int i_line)
{
  // The result is 0 whether or not a report is made. BinaryStream hands that 0 to its caller,
  // while BinaryUnstream ignores it and returns nullptr. Inside the macro, file and line are those
  // of the place where the macro is used, so a report leads to the BASE line of the box concerned.
  // ZEMListOfInt, for example, passes nullptr twice and stays silent in both directions;
  // ZEMMathVector reports in both.
  if (i_message) CheckFailure__(i_function, i_file, i_line, i_message);
  return 0;
}
} // namespace ZEMQUVBoxing

// Everything of a box class but Box and Unbox.
#define ZEMQUV_IMPLEMENT_BOXING_BASE(TypeName, ValueT, Rule, StreamMessage, UnstreamMessage)                  \
  ZEM_IMPLEMENT_CLASS(ZEMBoxingOf##TypeName, ZEMMetaClass::Implementation, ZEMIQUVValues::MetaObject(), "ZEMNull", \
                      "Quellspire")                                                                           \
  void* ZEMBoxingOf##TypeName::operator new(std::size_t i_size)                                                \
  {                                                                                                            \
    static_assert(alignof(ValueT) <= 8, "box storage blocks are 8-byte aligned");                             \
    return ZEMQUVBoxStorage::Allocate(i_size);                                                                 \
  }                                                                                                            \
  void ZEMBoxingOf##TypeName::operator delete(void* i_pBlock, std::size_t i_size)                              \
  {                                                                                                            \
    ZEMQUVBoxStorage::Free(i_pBlock, i_size);                                                                  \
  }                                                                                                            \
  ZEMBoxingOf##TypeName::ZEMBoxingOf##TypeName(const ValueT& i_value) : _value(i_value) {}                     \
  ZEMBoxingOf##TypeName::~ZEMBoxingOf##TypeName() = default;                                                   \
  const std::type_info* const ZEMBoxingOf##TypeName::s_pType = &typeid(ZEMBoxingOf##TypeName);                 \
  ZEMBoxingOf##TypeName* ZEMBoxingOf##TypeName::CastOther(const ZEMBaseUnknown* i_pObject)                     \
  {                                                                                                            \
    /* A box class has no subclass: its own meta-object is the common answer. */                             \
    if (i_pObject && i_pObject->GetMetaObject() == MetaObject())                                               \
      return static_cast<ZEMBoxingOf##TypeName*>(const_cast<ZEMBaseUnknown*>(i_pObject));                     \
    return static_cast<ZEMBoxingOf##TypeName*>(ZEMSysDynamicCast(MetaObject(), i_pObject, ClassName()));       \
  }                                                                                                            \
  int ZEMBoxingOf##TypeName::Equals(const ZEMBaseUnknown_var& i_other)                                        \
  {                                                                                                            \
    const ZEMBoxingOf##TypeName* other = Cast(i_other.get());                                                  \
    return other ? ZEMQUVBoxEquality::Rule(other->_value, _value) : 0;                                         \
  }                                                                                                            \
  const char* ZEMBoxingOf##TypeName::GetType() { return #TypeName; }                                           \
  int ZEMBoxingOf##TypeName::BinaryStream(ZEMQUVCodedOutputStream&)                                            \
  {                                                                                                            \
    return ZEMQUVBoxing::BinaryStub("ZEMBoxingOf" #TypeName "::BinaryStream", StreamMessage, __FILE__,         \
                                    __LINE__);                                                                 \
  }                                                                                                            \
  ZEMBoxingOf##TypeName* ZEMBoxingOf##TypeName::BinaryUnstream(ZEMQUVCodedInputStream&)                        \
  {                                                                                                            \
    ZEMQUVBoxing::BinaryStub("ZEMBoxingOf" #TypeName "::BinaryUnstream", UnstreamMessage, __FILE__,            \
                             __LINE__);                                                                        \
    return nullptr;                                                                                            \
  }                                                                                                            \
  ZEMBaseUnknown* ZEMBoxingOf##TypeName::CreateItself() { return nullptr; }                                    \
  ExportedByBrannoxC ZEMBaseUnknown* CreateBOAZEMIQUVValuesZEMBoxingOf##TypeName(ZEMBaseUnknown* i_pObject,    \
                                                                                 ZEMBaseUnknown* i_pOuter)     \
  {                                                                                                            \
    return ToCreateBOA(i_pObject, i_pOuter, ZEMBoxingOf##TypeName::MetaObject(), IID_ZEMIQUVValues,            \
                       &ZEMBoxingOf##TypeName::CreateItself);                                                  \
  }                                                                                                            \
  ZEMQUV_REGISTRATION(ZEMBoxingOf##TypeName)                                                                   \
  {                                                                                                            \
    ZEMFillDictionary::Register(ZEMBoxingOf##TypeName::MetaObject(), ZEMIQUVValues::MetaObject(),              \
                                &CreateBOAZEMIQUVValuesZEMBoxingOf##TypeName, nullptr, 1);                     \
    return ZEMQUVBrannoxModule();                                                                              \
  }

// The exported unstreamer of a type name.
#define ZEMQUV_IMPLEMENT_UNSTREAMER(TypeName)                                                                  \
  ExportedByBrannoxC ZEMBoxingOf##TypeName* ZEMQUV##TypeName##BinaryUnstreamer(ZEMQUVCodedInputStream& io_stream) \
  {                                                                                                            \
    return ZEMBoxingOf##TypeName::BinaryUnstream(io_stream);                                                   \
  }

// Box and Unbox of the plain boxes.
#define ZEMQUV_IMPLEMENT_BOX_UNBOX(TypeName, ValueT)                                                           \
  ZEMBaseUnknown_var ZEMBoxingOf##TypeName::Box(const ValueT& i_value)                                         \
  {                                                                                                            \
    return ZEMBaseUnknown_var::Adopt(new ZEMBoxingOf##TypeName(i_value));                                      \
  }                                                                                                            \
  HRESULT ZEMBoxingOf##TypeName::UnboxOther(const ZEMBaseUnknown_var& i_value, ValueT& o_value)                \
  {                                                                                                            \
    const ZEMBoxingOf##TypeName* box = CastOther(i_value.get());                                               \
    if (!box) return E_FAIL;                                                                                   \
    o_value = box->_value;                                                                                     \
    return S_OK;                                                                                               \
  }
