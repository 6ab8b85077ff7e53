/*
 * Gives names to instances of the collection templates; their behaviour comes from ZEMCollectionOf
 * or ZEMSetOf.
 */
#pragma once
// The named collections of the platform.
#include "ZEMBaseUnknown_var.h"
#include "ZEMCollectionOf.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// Makes a distinct class rather than an alias, and inherits the template's constructors, such as
// the one from an initializer list.
#define ZEM_NAMED_COLLECTION(Name, Template, T) \
  class Name : public Template<T>               \
  {                                             \
  public:                                       \
    using Template<T>::Template;                \
  }

ZEM_NAMED_COLLECTION(ZEMListValZEMUnicodeString, ZEMCollectionOf, ZEMUnicodeString);
ZEM_NAMED_COLLECTION(ZEMListValZEMString, ZEMCollectionOf, ZEMString);
ZEM_NAMED_COLLECTION(ZEMListValZEMBaseUnknown_var, ZEMCollectionOf, ZEMBaseUnknown_var);
// Holds bare pointers: removing an element frees nothing, whereas ZEMListValZEMBaseUnknown_var
// releases a reference.
ZEM_NAMED_COLLECTION(ZEMRawCollPV, ZEMCollectionOf, void*);
ZEM_NAMED_COLLECTION(ZEMRawCollint, ZEMCollectionOf, int);
ZEM_NAMED_COLLECTION(ZEMRawColldouble, ZEMCollectionOf, double);
ZEM_NAMED_COLLECTION(ZEMSetValZEMUnicodeString, ZEMSetOf, ZEMUnicodeString);
