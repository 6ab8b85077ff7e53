#pragma once
// The framework's static utilities: comparison of boxed values and the
// checks of whether a value fits a property.
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"
#include "ZEMCollections.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMUnicodeString.h"

class ZEMQUVMetaClass;

class ExportedByBrannox ZEMQUV
{
public:
  // Both null: 1; one null: 0; two boxes: the first one's Equals; else 1
  // only for the same component.
  static int BoxingObjectsAreEqual(const ZEMBaseUnknown_var& i_a, const ZEMBaseUnknown_var& i_b);
  // Same size and pairwise equal items.
  static int BoxingListAreEqual(const ZEMListValZEMBaseUnknown_var& i_a, const ZEMListValZEMBaseUnknown_var& i_b);
  // 1 when the object's class or an ancestor declares a property of that
  // name (attached properties do not count).
  static int ContainsProperty(const ZEMIQUVIntrospectable_var& i_spIntrospectable, const ZEMUnicodeString& i_propertyName);
  // Whether the value fits the property of that name of the meta-class.
  static unsigned char IsValueCompatible(const ZEMBaseUnknown_var& i_value, const ZEMQUVMetaClass& i_metaClass,
                                         const ZEMUnicodeString& i_propertyName);
  // Whether the value fits a property of that type: a boxed value of that
  // type name ("bool" and "enum--" types count as "int") for a value
  // property, a null value or a component of that kind for an object property.
  static unsigned char IsValueCompatible(const ZEMBaseUnknown_var& i_value, const ZEMUnicodeString& i_typeName,
                                         int i_valueTypeFlag);

  // Bindings: the source property's value is copied into the target property
  // now (when i_applyNow) and at every change of the source. An event of the
  // source bound to an event handler of the target hooks the handler instead.
  // Connect reports a failed validation ("Error in binding") and binds all the same.
  static void Connect(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                      const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName,
                      unsigned char i_applyNow);
  static void UnsafeConnect(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                            const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName,
                            unsigned char i_applyNow);
  static void ConnectAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                      const ZEMUnicodeString& i_sourceName,
                                      const ZEMIQUVIntrospectable_var& i_spSourceChildObject,
                                      const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                      const ZEMUnicodeString& i_targetName, unsigned char i_applyNow);
  static void ConnectPropertyToAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                                const ZEMUnicodeString& i_sourceName,
                                                const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                                const ZEMUnicodeString& i_targetName,
                                                const ZEMIQUVIntrospectable_var& i_spTargetChildObject,
                                                unsigned char i_applyNow);
  static void Disconnect(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                         const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName);
  static void DisconnectAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                         const ZEMUnicodeString& i_sourceName,
                                         const ZEMIQUVIntrospectable_var& i_spSourceChildObject,
                                         const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                         const ZEMUnicodeString& i_targetName);
  static void DisconnectPropertyToAttachedProperty(const ZEMIQUVIntrospectable_var& i_spSourceObject,
                                                   const ZEMUnicodeString& i_sourceName,
                                                   const ZEMIQUVIntrospectable_var& i_spTargetObject,
                                                   const ZEMUnicodeString& i_targetName,
                                                   const ZEMIQUVIntrospectable_var& i_spTargetChildObject);
  // Why the source entry of one class cannot be bound to the target entry of
  // another; empty when it can.
  static ZEMUnicodeString CheckDataBinding(const ZEMQUVMetaClass& i_sourceMetaClass, const ZEMUnicodeString& i_sourceName,
                                           const ZEMQUVMetaClass& i_targetMetaClass, const ZEMUnicodeString& i_targetName);

  // Localised texts: fills the string properties of every object of the
  // tree under i_spObject that carries a resource identifier with the texts
  // of the message catalogs its ancestors name (the int is not used).
  static void LoadResources(const ZEMIQUVIntrospectable_var& i_spObject);
  static void LoadResources(const ZEMIQUVIntrospectable_var& i_spObject, int i_unused);
  // The same walk; the first object first opens the data-template catalog
  // i_fileName (+ "_" + i_suffix when the suffix is not empty).
  static void LoadDataTemplateResources(const ZEMIQUVIntrospectable_var& i_spObject, const ZEMUnicodeString& i_fileName,
                                        const ZEMUnicodeString& i_suffix);
  // Turns help markup (paragraphs, lists, control names...) into the plain
  // display text of a tooltip, in place.
  static void FormatNLSResource(ZEMUnicodeString& io_text);

private:
  static void Bind(const ZEMIQUVIntrospectable_var& i_spSourceObject, const ZEMUnicodeString& i_sourceName,
                   const ZEMIQUVIntrospectable_var& i_spTargetObject, const ZEMUnicodeString& i_targetName,
                   unsigned char i_applyNow, bool i_check);
};
