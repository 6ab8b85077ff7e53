#pragma once
// Maps of meta-classes built from the entries of the factory dictionary, for
// tools that want to list the introspectable classes of an installation.
//
// Each map is keyed by class name (GetClassNameW) and holds the meta-classes
// found through the meta-class registry for the dictionary's names, each
// with all its ancestors. Names holding "__" (enumeration and bit-field type
// names) are skipped, and so are names the registry does not know. The
// meta-classes belong to the registry; the maps hold plain pointers.
//
// Both forms answer a map that the function keeps for the life of the
// process (one per form); the caller neither owns nor frees it, and the next
// call of the same form changes it.
#include "ExportedByBrannox.h"
#include "ZEMQUVHashMap.h"
#include "ZEMUnicodeString.h"

class ZEMQUVMetaClass;

class ExportedByBrannox ZEMQUVStreamPrivate
{
public:
  typedef ZEMQUVHashMap<ZEMUnicodeString, ZEMQUVMetaClass*> MetaClassesMap;

  ZEMQUVStreamPrivate() = delete;

  // The classes declared by the dictionary file named i_framework +
  // ".ZEMFactory" of every root of ZEMInstallPath (read now), with their
  // ancestors. The first token of every line of two or more tokens is a
  // name. i_framework may hold "*" (every matching file counts); a name
  // holding a path separator names no dictionary file and gives an empty
  // map. The map is emptied first at every call.
  static MetaClassesMap& GetMetaClassesList(const ZEMUnicodeString& i_framework);

  // The same for every object name of the dictionary already read by the
  // value conversion (read now when it holds nothing). The map is not
  // emptied: each call adds to what earlier calls entered.
  static MetaClassesMap& GetMetaClassesList();

private:
  // Enters the meta-class of i_name and its ancestors in io_map.
  static void EnterWithAncestors(MetaClassesMap& io_map, const ZEMUnicodeString& i_name);
};
