// Localised texts for object trees: a walk over a tree of introspectable
// objects that fills the string properties of every object carrying a
// resource identifier with the texts of the message catalogs named by its
// ancestors.
//
// Each catalog named on the way down opens a scope; each usable identifier
// met below extends the key path of every open scope, so an object's texts
// are looked up, in every catalog above it, under the path of identifiers
// from the catalog's owner down to the object. A catalog's "HelpRsc"
// resource names its help catalog, searched first, whose tooltip texts get
// the help formatting.
#include <cstdio>

#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMIQUVCollection.h"
#include "ZEMIQUVCollectionPresenterDelegation.h"
#include "ZEMIQUVIntrospectable.h"
#include "ZEMIQUVPresenter.h"
#include "ZEMIQUVResource.h"
#include "ZEMMsgCatalog.h"
#include "ZEMQUV.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVDynArray.h"
#include "ZEMQUVHashMap.h"
#include "ZEMQUVMetaClass.h"
#include "ZEMRscCatalog.h"
#include "ZEMString.h"
#include "ZEMSysEnvironment.h"

namespace {
// One open catalog of the walk.
struct ResourceScope
{
  ZEMString catalog;     // used both as resource and as message catalog
  ZEMString helpCatalog; // its "HelpRsc" resource; empty when none or not loadable
  ZEMString idPath;      // identifiers entered since the scope was opened, joined by "."
};
typedef ZEMQUVDynArray<ResourceScope> ResourceScopes;

const bool s_traceKeys = ZEMGetEnv("ZEMQUV__dumpKeys") != nullptr;
const ZEMString s_ignoredId("UnknowCmdName");
const ZEMString s_separator(".");
const ZEMString s_empty;

// Names of the catalogs that could not be loaded as resource catalogs; their
// HelpId resources are not asked again.
ZEMQUVHashMap<ZEMString, ZEMString> s_failedResourceCatalogs;

// Per meta-class, its string properties. The cache keeps a reference on each
// meta-class it holds, so that an address in it never comes to stand for
// another meta-class (meta-classes made at run time are reference counted).
// It is never destroyed: the meta-classes it refers to may be gone by the
// time global destructors run.
typedef ZEMQUVHashMap<const ZEMQUVMetaClass*, ZEMQUVDynArray<ZEMQUVPropertyDescriptor>> StringPropertiesCache;
StringPropertiesCache& StringPropertiesOfMetaClasses()
{
  static StringPropertiesCache* s_pCache = new StringPropertiesCache();
  return *s_pCache;
}

ZEMString Narrow(const ZEMUnicodeString& i_text) { return i_text.ConvertToString(); }

ZEMUnicodeString Resource(const ZEMString& i_catalog, const ZEMString& i_key)
{
  ZEMUnicodeString value;
  ZEMRscCatalog::BuildResource(i_catalog, i_key, value, nullptr, 0, nullptr);
  return value;
}

ZEMUnicodeString Message(const ZEMString& i_catalog, const ZEMString& i_key,
                         const ZEMUnicodeString& i_default = ZEMUnicodeString())
{
  return ZEMMsgCatalog::BuildMessage(i_catalog, i_key, nullptr, 0, i_default, nullptr);
}

void PushResourceScope(ResourceScopes& io_scopes, const ZEMString& i_catalog)
{
  ResourceScope scope;
  scope.catalog = i_catalog;
  if (!ZEMRscCatalog::LoadRscCatalog(i_catalog, nullptr)) {
    if (!s_failedResourceCatalogs.Contains(i_catalog) && !s_failedResourceCatalogs.Set(i_catalog, i_catalog))
      CheckFailure__("Failed to add the element", __FILE__, __LINE__);
  } else {
    scope.helpCatalog = Narrow(Resource(i_catalog, "HelpRsc"));
  }
  io_scopes.Append(scope);
}

void AppendScopeId(const ZEMString& i_id, ResourceScopes& io_scopes)
{
  for (ResourceScope& scope : io_scopes) {
    if (scope.idPath.IsNull()) {
      scope.idPath = i_id;
    } else {
      scope.idPath += s_separator;
      scope.idPath += i_id;
    }
  }
}

// Undoes AppendScopeId. A path that does not end with the identifier (the
// scope was opened after it was appended) is left alone.
void RemoveScopeId(const ZEMString& i_id, ResourceScopes& io_scopes)
{
  const std::string tail = "." + i_id.Str();
  for (ResourceScope& scope : io_scopes) {
    std::string& path = scope.idPath.Str();
    if (path == i_id.Str())
      path.clear();
    else if (path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
      path.resize(path.size() - tail.size());
  }
}

void GetStringPropertiesOfMetaClass(const ZEMQUVMetaClass* i_pMetaClass,
                                    ZEMQUVDynArray<ZEMQUVPropertyDescriptor>& io_list)
{
  if (!i_pMetaClass) {
    Check_Pointer_Failed__("i_pMetaClass", __FILE__, __LINE__);
    return;
  }
  StringPropertiesCache& cache = StringPropertiesOfMetaClasses();
  if (const auto* cached = static_cast<const StringPropertiesCache&>(cache).Locate(i_pMetaClass)) {
    for (const ZEMQUVPropertyDescriptor& d : *cached) io_list.Append(d);
    return;
  }
  ZEMQUVDynArray<ZEMQUVPropertyDescriptor> all;
  i_pMetaClass->GetPropertiesList(all);
  ZEMQUVDynArray<ZEMQUVPropertyDescriptor> strings;
  static const ZEMUnicodeString s_stringType("ZEMUnicodeString");
  for (const ZEMQUVPropertyDescriptor& d : all)
    if (d.GetType() == s_stringType) strings.Append(d);
  for (const ZEMQUVPropertyDescriptor& d : strings) io_list.Append(d);
  if (cache.Set(i_pMetaClass, strings))
    const_cast<ZEMQUVMetaClass*>(i_pMetaClass)->AddRef();
  else
    CheckFailure__("Failed to add the element", __FILE__, __LINE__);
}

// The key under which a property's text is looked up: with a help catalog,
// the tooltip properties use the help catalogs' short keys.
ZEMString MapTooltipPropertyToKey(const ZEMString& i_helpCatalog, const ZEMString& i_propertyName)
{
  if (i_helpCatalog.IsNull()) return i_propertyName;
  static const char* const s_map[][2] = {{"TooltipTitle", "Title"},
                                         {"TooltipShortHelp", "ShortHelp"},
                                         {"TooltipLongHelp", "LongHelp"},
                                         {"TooltipShortHelpImage", "ShortHelpImage"},
                                         {"TooltipLongHelpImage", "LongHelpImage"}};
  for (const auto& entry : s_map)
    if (i_propertyName == entry[0]) return ZEMString(entry[1]);
  return i_propertyName;
}

// A help image dimension in pixels, from the help catalog, or its default
// when missing, not a number or outside the range.
int ImageDimension(const ZEMString& i_help, const ZEMString& i_key, int i_default, int i_min, int i_max)
{
  ZEMUnicodeString defaultText;
  defaultText.BuildFromNum(i_default, "%d");
  int value = i_default;
  if (!Message(i_help, i_key, defaultText).ConvertToNum(&value) || value < i_min || value > i_max) value = i_default;
  return value;
}

void SetImageDimension(const ZEMIQUVIntrospectable_var& i_spObject, const char* i_property, const ZEMString& i_help,
                       const ZEMString& i_h, const char* i_widthKey, int i_widthDefault, int i_widthMax,
                       const char* i_heightKey, int i_heightDefault, int i_heightMax)
{
  const int width = ImageDimension(i_help, i_h + i_widthKey, i_widthDefault, i_widthDefault, i_widthMax);
  const int height = ImageDimension(i_help, i_h + i_heightKey, i_heightDefault, i_heightDefault, i_heightMax);
  i_spObject->SetProperty(i_property, ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(static_cast<float>(width),
                                                                                      static_cast<float>(height))));
}

ZEMUnicodeString StringProperty(const ZEMIQUVIntrospectable_var& i_spObject, const char* i_name)
{
  ZEMUnicodeString value;
  ZEMBoxingOfZEMUnicodeString::Unbox(i_spObject->GetProperty(i_name), value);
  return value;
}

// A tooltip whose text comes from a help catalog is shown with the standard
// template unless the object chose one of its own.
void UseStandardTooltipTemplate(const ZEMIQUVIntrospectable_var& i_spObject, bool i_foundInHelp,
                                const char* i_templateProperty, const char* i_styleSheetProperty,
                                const char* i_defaultTemplate)
{
  if (!ZEMQUV::ContainsProperty(i_spObject, i_templateProperty)) return;
  ZEMUnicodeString styleSheet;
  if (ZEMQUV::ContainsProperty(i_spObject, i_styleSheetProperty)) styleSheet = StringProperty(i_spObject, i_styleSheetProperty);
  const ZEMUnicodeString templateName = StringProperty(i_spObject, i_templateProperty);
  if (i_foundInHelp &&
      (templateName.IsNull() ||
       (templateName == ZEMUnicodeString(i_defaultTemplate) && styleSheet == ZEMUnicodeString("basicDataBlocks.quvstyle"))))
    i_spObject->SetProperty(i_templateProperty, ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString("StandardTooltip")));
}

// In a help URL, backslashes become slashes and "??" becomes "/p".
ZEMUnicodeString HelpUrl(ZEMUnicodeString i_url)
{
  i_url.ReplaceAll(ZEMUnicodeString("\\"), ZEMUnicodeString("/"));
  i_url.ReplaceAll(ZEMUnicodeString("?\?"), ZEMUnicodeString("/p"));
  return i_url;
}

ZEMUnicodeString LookupResourceValue(const ZEMString& i_catalog, const ZEMString& i_help, const ZEMString& i_idPath,
                                     const ZEMString& i_key, const ZEMIQUVIntrospectable_var& i_spObject)
{
  if (i_spObject.IsNull()) return ZEMUnicodeString();
  const ZEMString& sep = i_idPath.IsNull() ? s_empty : s_separator;
  const ZEMString k = i_idPath + sep + i_key;

  // A catalog can redirect an object's help to another key.
  ZEMString helpId;
  if (!s_failedResourceCatalogs.Contains(i_catalog)) helpId = Narrow(Resource(i_catalog, i_idPath + sep + "HelpId"));
  const ZEMString r = helpId.IsNull() ? ZEMString() : helpId + s_separator + i_key;

  ZEMUnicodeString text;
  bool foundInHelp = false;
  if (!i_help.IsNull()) {
    if (!r.IsNull()) text = Message(i_help, r);
    if (text.IsNull()) text = Message(i_help, k);
    foundInHelp = !text.IsNull();
  }
  if (text.IsNull() && !i_catalog.IsNull()) {
    if (!r.IsNull()) text = Message(i_catalog, r);
    if (text.IsNull()) text = Message(i_catalog, k);
  }

  if (!i_help.IsNull()) {
    const ZEMString& h = helpId.IsNull() ? i_idPath : helpId;
    if (i_key == "TooltipShortHelpImageDimension")
      SetImageDimension(i_spObject, "TooltipShortHelpImageDimension", i_help, h, ".ShortHelpImageWidth", 150, 300,
                        ".ShortHelpImageHeight", 75, 200);
    if (i_key == "TooltipLongHelpImageDimension")
      SetImageDimension(i_spObject, "TooltipLongHelpImageDimension", i_help, h, ".LongHelpImageWidth", 150, 300,
                        ".LongHelpImageHeight", 75, 200);
    if (i_key == "LongHelpId") {
      const ZEMUnicodeString web = HelpUrl(Message(i_help, h + ".WebHelp"));
      const ZEMUnicodeString panel = HelpUrl(Message(i_help, h + ".PanelHelp"));
      if (!web.IsNull() || !panel.IsNull()) {
        text = ZEMUnicodeString(":HelpRsc:") + ZEMUnicodeString(i_help) + ZEMUnicodeString(":ID:") + ZEMUnicodeString(h);
        if (!web.IsNull()) text += ZEMUnicodeString(":WHURL:") + web;
        if (!panel.IsNull()) text += ZEMUnicodeString(":PHURL:") + panel;
      }
    }
    UseStandardTooltipTemplate(i_spObject, foundInHelp, "ShortTooltipTemplateName", "ShortTooltipStyleSheet",
                               "DefaultShortTooltip");
    UseStandardTooltipTemplate(i_spObject, foundInHelp, "LongTooltipTemplateName", "LongTooltipStyleSheet",
                               "DefaultLongTooltip");
    if (!text.IsNull() && (i_key == "Title" || i_key == "ShortHelp" || i_key == "LongHelp"))
      ZEMQUV::FormatNLSResource(text);
  }
  return text;
}

// Fills the string properties of one object from every open scope with a
// key path, outermost first (so the innermost catalog wins).
void FillStringProperties(const ZEMIQUVIntrospectable_var& i_spObject, const ResourceScopes& i_scopes)
{
  ZEMQUVDynArray<ZEMQUVPropertyDescriptor> properties;
  bool propertiesRead = false;
  for (const ResourceScope& scope : i_scopes) {
    if (scope.idPath.IsNull()) continue;
    if (!propertiesRead) {
      GetStringPropertiesOfMetaClass(i_spObject->GetQUVMetaClass(), properties);
      propertiesRead = true;
    }
    for (const ZEMQUVPropertyDescriptor& property : properties) {
      const ZEMString name = Narrow(property.GetName());
      const ZEMString key = MapTooltipPropertyToKey(scope.helpCatalog, name);
      ZEMUnicodeString text = LookupResourceValue(scope.catalog, scope.helpCatalog, scope.idPath, key, i_spObject);
      if (text.IsNull()) text = Message(scope.catalog, scope.idPath + s_separator + name);
      if (!text.IsNull()) i_spObject->SetProperty(property.GetName(), ZEMBoxingOfZEMUnicodeString::Box(text));
      if (s_traceKeys && name == "TooltipTitle") {
        std::string line = "ZEMNls:" + scope.catalog.Str();
        if (!scope.helpCatalog.IsNull()) line += " - HelpRsc:" + scope.helpCatalog.Str();
        line += " - id:" + scope.idPath.Str();
        if (!text.IsNull()) line += " => value:" + text.ConvertToUTF8();
        std::printf("  %s\n", line.c_str());
        std::fflush(stdout);
      }
    }
  }
}

// Trace lines of the walk; the first one for an object is preceded by a header.
class WalkTrace
{
public:
  void Line(const char* i_format, const char* i_value)
  {
    if (!s_traceKeys) return;
    if (!_started) {
      std::printf(" LoadResources\n");
      _started = true;
    }
    std::printf(i_format, i_value);
    std::fflush(stdout);
  }

private:
  bool _started = false;
};

bool IsUsableId(const ZEMString& i_id)
{
  return !i_id.IsNull() && i_id != s_ignoredId && i_id.Str().find('.') == std::string::npos;
}

void LoadResourcesInScope(const ZEMIQUVIntrospectable_var& i_spObject, ResourceScopes& io_scopes,
                          const ZEMIQUVIntrospectable_var& i_spParent, const ZEMUnicodeString& i_dataTemplateFileName,
                          const ZEMUnicodeString& i_suffix)
{
  if (i_spObject.IsNull()) return;
  ZEMIQUVResource_var spResource(i_spObject.get());
  if (spResource.IsNull()) return;
  WalkTrace trace;

  if (!i_dataTemplateFileName.IsNull()) {
    ZEMUnicodeString name = i_dataTemplateFileName;
    if (!i_suffix.IsNull()) name = name + ZEMUnicodeString("_") + i_suffix;
    const ZEMString catalog = Narrow(name);
    PushResourceScope(io_scopes, catalog);
    trace.Line("  DataTemplateResourceFileName %s\n", catalog);
  }

  const ZEMString id = spResource->GetResourceID();
  const bool usableId = IsUsableId(id);
  if (usableId) {
    AppendScopeId(id, io_scopes);
    trace.Line("  ResourceID %s\n", id);
  }

  const char* pFileName = spResource->GetResourceFilename(0);
  const ZEMString fileName(pFileName ? pFileName : "");
  const bool ownScope = !fileName.IsNull();
  if (ownScope) {
    PushResourceScope(io_scopes, fileName);
    trace.Line("  ResourceFilename %s\n", fileName);
  }

  if (usableId && io_scopes.GetLength() > 0) {
    // The header object that a tab control attaches to its page has texts
    // of its own under the page's path.
    static const ZEMUnicodeString s_tabClass("ZEMJuqCtlTab");
    const ZEMQUVMetaClass* pParentMeta = i_spParent.IsNull() ? nullptr : i_spParent->GetQUVMetaClass();
    if (pParentMeta && pParentMeta->GetClassNameW() == s_tabClass) {
      ZEMIQUVIntrospectable_var spHeader(
          i_spParent->GetAttachedProperty(ZEMBaseUnknown_var(i_spObject.get()), "HeaderData").get());
      if (!spHeader.IsNull()) {
        static const ZEMString s_headerData("HeaderData");
        AppendScopeId(s_headerData, io_scopes);
        FillStringProperties(spHeader, io_scopes);
        RemoveScopeId(s_headerData, io_scopes);
      }
    }
    FillStringProperties(i_spObject, io_scopes);
  }

  ZEMIQUVIntrospectable_var spToScan = i_spObject;
  ZEMIQUVCollectionPresenterDelegation_var spDelegation(i_spObject.get());
  if (!spDelegation.IsNull()) spToScan = ZEMIQUVIntrospectable_var(spDelegation->GetDelegationObject().get());
  if (spToScan.IsNull()) {
    Check_Handler_Failed__("spIntroToScan", "ZEMQUV", 964,
                           "Error, GetDelegationObject cannot return a null pointer. Please provide a not null pointer.");
  } else if (ZEMIQUVCollection_var spCollection(spToScan.get()); !spCollection.IsNull()) {
    for (int i = 0; i < spCollection->GetCount(); ++i)
      LoadResourcesInScope(ZEMIQUVIntrospectable_var(spCollection->GetAt(i).get()), io_scopes, spToScan,
                           ZEMUnicodeString(), ZEMUnicodeString());
  } else if (ZEMIQUVPresenter_var spPresenter(spToScan.get()); !spPresenter.IsNull()) {
    LoadResourcesInScope(ZEMIQUVIntrospectable_var(spPresenter->GetChild().get()), io_scopes, spToScan,
                         ZEMUnicodeString(), ZEMUnicodeString());
  }

  if (usableId) RemoveScopeId(id, io_scopes);
  if (ownScope) io_scopes.RemoveAt(io_scopes.GetLength() - 1);
}
} // namespace

void ZEMQUV::LoadResources(const ZEMIQUVIntrospectable_var& i_spObject)
{
  ResourceScopes scopes;
  LoadResourcesInScope(i_spObject, scopes, ZEMIQUVIntrospectable_var(), ZEMUnicodeString(), ZEMUnicodeString());
}

void ZEMQUV::LoadResources(const ZEMIQUVIntrospectable_var& i_spObject, int) { LoadResources(i_spObject); }

void ZEMQUV::LoadDataTemplateResources(const ZEMIQUVIntrospectable_var& i_spObject, const ZEMUnicodeString& i_fileName,
                                       const ZEMUnicodeString& i_suffix)
{
  ResourceScopes scopes;
  LoadResourcesInScope(i_spObject, scopes, ZEMIQUVIntrospectable_var(), i_fileName, i_suffix);
}
