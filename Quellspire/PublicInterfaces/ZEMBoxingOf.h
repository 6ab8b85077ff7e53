#pragma once
// The pattern of the boxing classes. A box is a component that holds one
// value of a known type and answers ZEMIQUVValues. Boxes never change after
// they are made, so they may be shared: compare them with Equals, never by
// identity. Every class is keyed by its type name: ZEMBoxingOfZEMAngle holds a
// double yet neither equals nor unboxes as "double".
#include <cstddef>
#include <typeinfo>

#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMIQUVValues.h"
#include "ZEMSysTypes.h"

class ZEMQUVCodedInputStream;
class ZEMQUVCodedOutputStream;

#define ZEMQUV_BOXING_CLASS(TypeName) ZEMBoxingOf##TypeName

// Cast and Unbox recognise a box of their own class by its type information
// when the caller is built with it; otherwise they ask the meta-object.
#if defined(__GXX_RTTI) || defined(_CPPRTTI)
#define ZEMQUV_BOXING_IS_EXACTLY(i_pObject, i_pType) (&typeid(*(i_pObject)) == (i_pType))
#else
#define ZEMQUV_BOXING_IS_EXACTLY(i_pObject, i_pType) false
#endif

// The storage of the boxes: blocks of a few fixed sizes from per-thread free
// lists (a box is made and dropped at every access by name); larger sizes
// come from the global heap.
ExportedByBrannox void* ZEMQUVBoxAllocate(std::size_t i_size);
ExportedByBrannox void ZEMQUVBoxFree(void* i_pBlock, std::size_t i_size);

// Declares ZEMBoxingOf<TypeName> holding a ValueT. ConstructorAccess is
// public for the one box whose constructor is exported, private otherwise
// (boxes are made by Box).
#define ZEMQUV_DECLARE_BOXING(TypeName, ValueT, ConstructorAccess)                                   \
  class ExportedByBrannox ZEMBoxingOf##TypeName : public ZEMIQUVValues                               \
  {                                                                                                  \
    ZEM_DECLARE_CLASS(ZEMBoxingOf##TypeName)                                                         \
  public:                                                                                            \
    typedef ValueT ValueType;                                                                        \
    /* A box holding a copy of the value, with one reference for the caller. */                      \
    static ZEMBaseUnknown_var Box(const ValueT& i_value);                                            \
    /* 0 after copying the boxed value into o_value; 0x80004005, o_value untouched, when i_value */  \
    /* is null or not a box of this class. */                                                        \
    static HRESULT Unbox(const ZEMBaseUnknown_var& i_value, ValueT& o_value)                         \
    {                                                                                                \
      if (const ZEMBoxingOf##TypeName* box = Exactly(i_value.get())) {                               \
        o_value = box->_value;                                                                       \
        return S_OK;                                                                                 \
      }                                                                                              \
      return UnboxOther(i_value, o_value);                                                           \
    }                                                                                                \
    static ZEMBoxingOf##TypeName* BinaryUnstream(ZEMQUVCodedInputStream& io_stream);                 \
    /* The adapter factory of the values interface: the box answers it itself. */                    \
    static ZEMBaseUnknown* CreateItself();                                                           \
    /* The box itself when i_pObject is a box of this class, else null. No reference is added. */    \
    static ZEMBoxingOf##TypeName* Cast(const ZEMBaseUnknown* i_pObject)                              \
    {                                                                                                \
      if (ZEMBoxingOf##TypeName* box = Exactly(i_pObject)) return box;                               \
      return CastOther(i_pObject);                                                                   \
    }                                                                                                \
    int Equals(const ZEMBaseUnknown_var& i_other) override;                                          \
    const char* GetType() override;                                                                  \
    int BinaryStream(ZEMQUVCodedOutputStream& io_stream) override;                                   \
    const ValueT& GetValue() const { return _value; }                                                \
    /* Storage from the box storage (ZEMQUVBoxAllocate, ZEMQUVBoxFree). */                           \
    static void* operator new(std::size_t i_size);                                                   \
    static void operator delete(void* i_pBlock, std::size_t i_size);                                 \
                                                                                                     \
  ConstructorAccess:                                                                                 \
    explicit ZEMBoxingOf##TypeName(const ValueT& i_value);                                           \
                                                                                                     \
  private:                                                                                           \
    ~ZEMBoxingOf##TypeName() override;                                                               \
    /* The box itself when i_pObject's dynamic type is this class's (found without a call), */     \
    /* else null; always null in code built without run-time type information. */                   \
    static ZEMBoxingOf##TypeName* Exactly(const ZEMBaseUnknown* i_pObject)                           \
    {                                                                                                \
      if (i_pObject && ZEMQUV_BOXING_IS_EXACTLY(i_pObject, s_pType))                                 \
        return static_cast<ZEMBoxingOf##TypeName*>(const_cast<ZEMBaseUnknown*>(i_pObject));         \
      return nullptr;                                                                                \
    }                                                                                                \
    /* Cast and Unbox for every other object: the meta-object's answer. */                           \
    static ZEMBoxingOf##TypeName* CastOther(const ZEMBaseUnknown* i_pObject);                        \
    static HRESULT UnboxOther(const ZEMBaseUnknown_var& i_value, ValueT& o_value);                   \
    /* The type information of the class, as its boxes' virtual tables give it. */                   \
    static const std::type_info* const s_pType;                                                      \
    ValueT _value;                                                                                   \
  }
