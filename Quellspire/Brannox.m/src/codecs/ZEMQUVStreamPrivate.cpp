// Meta-class maps of the factory dictionary: per framework file, or for
// every object name the dictionary holds.
#include "ZEMQUVStreamPrivate.h"

#include <vector>

#include "ZEMCollections.h"
#include "ZEMHashTableStringString.h"
#include "ZEMQUVFactoryDictionary.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMQUVStream.h"
#include "ZEMQUVStringUtilities.h"
#include "ZEMSysEnvironment.h"

namespace {

// Collects the first token of every line of two or more tokens.
void CollectName(void* io_context, int i_tokenCount, const ZEMUnicodeString* i_tokens)
{
  if (i_tokenCount >= 2) static_cast<ZEMListValZEMUnicodeString*>(io_context)->Append(i_tokens[0]);
}

// The dictionary file pattern of a framework under a root:
// root\code\dictionary\<framework>.ZEMFactory, separators normalised.
ZEMUnicodeString FrameworkPattern(const ZEMUnicodeString& i_root, const ZEMUnicodeString& i_framework)
{
  ZEMUnicodeString pattern = i_root;
  ZEMQUVFactoryDictionary::NormalizePathSeparators(pattern);
  const int n = pattern.GetLengthInChar();
  if (n == 0 || pattern[n - 1] != u'\\') pattern += u'\\';
  pattern += ZEMUnicodeString("code/dictionary/");
  pattern += i_framework;
  pattern += ZEMUnicodeString(".ZEMFactory");
  ZEMQUVFactoryDictionary::NormalizePathSeparators(pattern);
  return pattern;
}

// A framework name names one file (or, with "*", files) of the dictionary
// folder: a separator would reach other folders.
bool IsPlainFrameworkName(const ZEMUnicodeString& i_framework)
{
  const std::u16string& units = i_framework.Units();
  return units.find(u'/') == std::u16string::npos && units.find(u'\\') == std::u16string::npos;
}

} // namespace

void ZEMQUVStreamPrivate::EnterWithAncestors(MetaClassesMap& io_map, const ZEMUnicodeString& i_name)
{
  // Enumeration and bit-field type names ("Class__Enum") are no classes.
  if (i_name.SearchSubString(ZEMUnicodeString("__")) >= 0) return;
  ZEMQUVMetaClass* pMeta = ZEMQUVMetaClass::ForName(i_name);
  if (!pMeta) return;

  // The classes met on this climb: a parent chain that came back to one of
  // them would otherwise be climbed for ever.
  std::vector<const ZEMQUVMetaClass*> met;
  while (pMeta) {
    io_map.Set(pMeta->GetClassNameW(), pMeta);
    met.push_back(pMeta);
    const ZEMQUVMetaClass* pParent = pMeta->GetParentMetaClass();
    if (!pParent) break;
    pMeta = ZEMQUVMetaClass::ForName(pParent->GetClassNameW());
    for (const ZEMQUVMetaClass* pSeen : met)
      if (pSeen == pMeta) return;
  }
}

ZEMQUVStreamPrivate::MetaClassesMap& ZEMQUVStreamPrivate::GetMetaClassesList(const ZEMUnicodeString& i_framework)
{
  static MetaClassesMap s_map;

  ZEMListValZEMUnicodeString roots;
  ZEMGetMembers(ZEMUnicodeString(ZEMGetEnv("ZEMInstallPath")), roots, ZEMUnicodeString(";"));
  s_map.RemoveAll();
  if (!IsPlainFrameworkName(i_framework)) return s_map;

  for (const ZEMUnicodeString& root : roots) {
    ZEMListValZEMUnicodeString files;
    ZEMQUVFactoryDictionary::ExpandPathPattern(FrameworkPattern(root, i_framework), files);
    for (const ZEMUnicodeString& file : files) {
      // The names of a file are gathered first, so that no file is open
      // while the registry loads libraries.
      ZEMListValZEMUnicodeString names;
      ZEMQUVFactoryDictionary::ReadFile(file, &CollectName, &names);
      for (const ZEMUnicodeString& name : names)
        EnterWithAncestors(s_map, name);
    }
  }
  return s_map;
}

ZEMQUVStreamPrivate::MetaClassesMap& ZEMQUVStreamPrivate::GetMetaClassesList()
{
  static MetaClassesMap s_map;

  ZEMHashTableStringString& objectNameToLib = ZEMQUVStream::_s_objectNameToLib();
  if (objectNameToLib.Size() == 0) ZEMQUVStream::ZEMReadFactoryDictionnary();
  // The object names in the table's own order.
  ZEMListValZEMUnicodeString names;
  objectNameToLib.AppendKeys(names);
  for (const ZEMUnicodeString& name : names)
    EnterWithAncestors(s_map, name);
  return s_map;
}
