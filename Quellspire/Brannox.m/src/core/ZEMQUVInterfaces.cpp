// The library's interfaces: identifiers, meta-objects and registrations.
#include "core/ZEMQUVRegistration.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVCollectionPresenterDelegation.h"
#include "ZEMIQUVCommandCallbackConnector.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVIntrospectableEx.h"
#include "ZEMIQUVIntrospectableProvider.h"
#include "ZEMIQUVIntrospectableSetter.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMIQUVResource.h"
#include "ZEMIQUVValueAsString.h"
#include "ZEMIQUVWatchable.h"

// These identifiers are how separately built modules recognise an interface, so a published value
// must not change and no two interfaces may share one. A copied line needs a fresh identifier, or
// two interfaces would register under the same key.
const IID IID_ZEMIQUVCollection = {0xCA38E449, 0x0089, 0x4ED3, {0xA3, 0xF6, 0xF7, 0x61, 0xAC, 0x6C, 0x66, 0x73}};
const IID IID_ZEMIQUVCollectionPresenterDelegation = {0x416A5CAB, 0x4B16, 0x4A24, {0x82, 0x8F, 0xC2, 0x45, 0xC5, 0x45, 0x1E, 0x85}};
const IID IID_ZEMIQUVCommandCallbackConnector = {0x8362F6DA, 0x187F, 0x4193, {0x9C, 0xDC, 0xB7, 0xED, 0x39, 0x63, 0xD0, 0x50}};
const IID IID_ZEMIQUVIntrospectable = {0xF32EF432, 0x5125, 0x45EB, {0xB8, 0xD6, 0x8F, 0x04, 0xE2, 0xB7, 0xC6, 0x1C}};
const IID IID_ZEMIQUVIntrospectableEx = {0xBDDD45E0, 0x3E20, 0x4460, {0xB7, 0xBA, 0x39, 0x60, 0xAB, 0x21, 0xDE, 0x2A}};
const IID IID_ZEMIQUVIntrospectableProvider = {0x58B8087B, 0x5EA8, 0x4320, {0xBE, 0x64, 0xDF, 0x40, 0x6B, 0x05, 0xCD, 0x71}};
const IID IID_ZEMIQUVIntrospectableSetter = {0x0016453C, 0x2FB9, 0x4E67, {0x88, 0x8A, 0xF3, 0xC5, 0x74, 0xB8, 0x56, 0xA5}};
const IID IID_ZEMIQUVPresenter = {0x0DC39152, 0x79CC, 0x4B5A, {0x9D, 0x06, 0xFA, 0xB4, 0x98, 0x1C, 0x43, 0x99}};
const IID IID_ZEMIQUVResource = {0x31CCEA76, 0x1C77, 0x472C, {0xB5, 0x79, 0x54, 0xE1, 0x5B, 0xA7, 0xD0, 0x76}};
const IID IID_ZEMIQUVValueAsString = {0xD4D9B74D, 0x9DA1, 0x42E9, {0x8E, 0x53, 0xD0, 0xE5, 0xAE, 0x76, 0xB7, 0x76}};
const IID IID_ZEMIQUVWatchable = {0xFB5D044D, 0xE935, 0x4F86, {0x97, 0x8E, 0x28, 0xF5, 0x3F, 0x16, 0x28, 0xBB}};

// Builds everything from the interface name by token pasting: ZEMIQUVCollection uses
// IID_ZEMIQUVCollection for both its meta-object and its registration. The registration body
// enters the meta-object in the dictionary under that identifier and then returns the module.
#define ZEMQUV_INTERFACE_GLUE(Name) \
  ZEM_IMPLEMENT_INTERFACE(Name, IID_##Name, ZEMBaseUnknown::MetaObject(), "Quellspire") \
  ZEMQUV_REGISTRATION(Name) \
  { \
    ZEMFillDictionary::Register(IID_##Name, Name::MetaObject()); \
    return ZEMQUVBrannoxModule(); \
  }

// A new interface needs three things here: its header, an IID_ constant spelled exactly after its
// name, and a line in this list. A misspelled constant fails to compile, but a forgotten line
// leaves the interface without the meta-object definition and registration that the macro
// supplies.
ZEMQUV_INTERFACE_GLUE(ZEMIQUVCollection)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVCollectionPresenterDelegation)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVCommandCallbackConnector)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVIntrospectable)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVIntrospectableEx)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVIntrospectableProvider)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVIntrospectableSetter)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVPresenter)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVResource)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVValueAsString)
ZEMQUV_INTERFACE_GLUE(ZEMIQUVWatchable)
