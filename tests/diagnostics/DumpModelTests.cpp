// Dump models: loading, watch sets, generic types, related generic
// properties, properties dumped by containers, handler information.
#include <string>

#include "DiagnosticsSupport.h"

namespace {
using S = ZEMQUVIntroDumpServices;

const ZEMQUVMetaClass* NodeClass() { return ZEMQUVMetaClass::ForName("DiagNode"); }
const ZEMQUVMetaClass* PanelClass() { return ZEMQUVMetaClass::ForName("DiagPanel"); }

std::vector<std::string> V(const S::StringList& i_list) { return {i_list.begin(), i_list.end()}; }
std::vector<std::string> V(const S::StringSet& i_set) { return {i_set.begin(), i_set.end()}; }

// DiagPanel derives from DiagNode.
const char* const kModel = R"({
  "DiagNode": {
    "type": ["Node", 3, "Alt"],
    "properties": {
      "junk": 5,
      "label": {"quvProperty": "Title", "dependingQuvProperties": ["Hidden"]},
      "size": {"dependingQuvProperties": ["Width", "Height"]},
      "width": {"quvProperty": "Width"}
    },
    "contentDependingQuvProperties": ["Items"],
    "propertiesToBeDumpedByChildren": ["constraints"],
    "ignored": true
  },
  "DiagPanel": {
    "properties": {"caption": {"quvProperty": "Title"}},
    "propertiesToBeDumpedByChildren": ["constraints", "dock"]
  }
})";

class DumpModel : public DiagnosticsTest
{
};
} // namespace

TEST_F(DumpModel, LoadsOnceAndComputesOwnAndCompleteWatchSets)
{
  WriteDumpFile("DiagModelA", kModel);
  S::LoadModel("DiagModelA");
  S::LoadModel("DiagModelA");
  EXPECT_EQ(V(S::GetOrderedNativeToGenericModelNameList()), (std::vector<std::string>{"DiagModelA"}));
  EXPECT_EQ(S::GetNativeToGenericModel("DiagModelA"), json::parse(kModel));
  EXPECT_TRUE(S::GetNativeToGenericModel("NeverLoaded").is_null());

  const S::WatchSetMap& own = S::GetQUVPropertiesToWatchOnClasses();
  ASSERT_EQ(own.size(), 2u);
  // "quvProperty" wins over "dependingQuvProperties" of the same entry.
  EXPECT_EQ(V(own.at("DiagNode")), (std::vector<std::string>{"Height", "Items", "Title", "Width"}));
  EXPECT_EQ(V(own.at("DiagPanel")), (std::vector<std::string>{"Title"}));
  EXPECT_EQ(V(S::GetSetOfPropertiesToWatchOnMetaClass(PanelClass())),
            (std::vector<std::string>{"Height", "Items", "Title", "Width"}));
  EXPECT_TRUE(S::GetSetOfPropertiesToWatchOnMetaClass(nullptr).empty());
}

TEST_F(DumpModel, CompleteWatchSetIsFixedAtItsFirstQuery)
{
  WriteDumpFile("DiagModelA", kModel);
  WriteDumpFile("DiagModelLater", R"({"DiagNode": {"contentDependingQuvProperties": ["Other"]}, "DiagPanel": {}})");
  S::LoadModel("DiagModelA");
  const S::StringSet& first = S::GetSetOfPropertiesToWatchOnMetaClass(PanelClass());
  S::LoadModel("DiagModelLater");
  // The own sets follow the latest model, also when it lists nothing...
  EXPECT_EQ(V(S::GetQUVPropertiesToWatchOnClasses().at("DiagNode")), (std::vector<std::string>{"Other"}));
  EXPECT_TRUE(S::GetQUVPropertiesToWatchOnClasses().at("DiagPanel").empty());
  // ...but the complete sets already asked for stay.
  EXPECT_EQ(&S::GetSetOfPropertiesToWatchOnMetaClass(PanelClass()), &first);
  EXPECT_EQ(V(S::GetSetOfPropertiesToWatchOnMetaClass(NodeClass())),
            (std::vector<std::string>{"Height", "Items", "Title", "Width"}));
}

TEST_F(DumpModel, GenericTypesComeFromTheFirstModelAndTheNearestListedAncestor)
{
  WriteDumpFile("DiagModelA", kModel);
  WriteDumpFile("DiagModelSecond", R"({"DiagNode": {"type": "Second"}, "DiagPanel": {"type": 7}, "Lone": {"type": "L"}})");
  S::LoadModel("DiagModelA");
  S::LoadModel("DiagModelSecond");
  EXPECT_EQ(V(S::GetGenericTypeFromName("DiagNode")), (std::vector<std::string>{"Node", "Alt"}));
  EXPECT_EQ(V(S::GetGenericTypeFromName("Lone")), (std::vector<std::string>{"L"}));
  EXPECT_TRUE(S::GetGenericTypeFromName("Unknown").empty());
  // The panel is listed first by a model without "type": it inherits.
  EXPECT_TRUE(S::GetGenericTypeFromName("DiagPanel").empty());
  EXPECT_EQ(V(S::GetGenericTypeFromZEMQUVMetaClass(PanelClass())), (std::vector<std::string>{"Node", "Alt"}));
  EXPECT_EQ(V(S::GetGenericTypeFromZEMMetaClass(DiagPanel::MetaObject())), (std::vector<std::string>{"Node", "Alt"}));
  EXPECT_TRUE(S::GetGenericTypeFromZEMQUVMetaClass(nullptr).empty());
  EXPECT_TRUE(S::GetGenericTypeFromZEMMetaClass(nullptr).empty());
  // The default model is asked for before the first lookup.
  EXPECT_EQ(S::GetOrderedNativeToGenericModelNameList().back(), "KTOToGenericModel");
}

TEST_F(DumpModel, RelatedGenericPropertiesWalkTheClassThenItsAncestors)
{
  WriteDumpFile("DiagModelA", kModel);
  S::LoadModel("DiagModelA");
  EXPECT_EQ(V(DumpServicesAccess::ComputeRelatedGenericProperties(nullptr, "Width", PanelClass())),
            (std::vector<std::string>{"size", "width"}));
  EXPECT_EQ(V(DumpServicesAccess::ComputeRelatedGenericProperties(nullptr, "Title", PanelClass())),
            (std::vector<std::string>{"caption", "label"}));
  // Hidden is listed only beside a "quvProperty": it relates to nothing.
  EXPECT_TRUE(DumpServicesAccess::ComputeRelatedGenericProperties(nullptr, "Hidden", PanelClass()).empty());
  // Items only makes content: watched, related to nothing.
  EXPECT_TRUE(DumpServicesAccess::ComputeRelatedGenericProperties(nullptr, "Items", NodeClass()).empty());
  EXPECT_TRUE(DumpServicesAccess::ComputeRelatedGenericProperties(nullptr, "Width", nullptr).empty());
}

TEST_F(DumpModel, PropertiesDumpedByChildrenListTheClassThenItsAncestors)
{
  WriteDumpFile("DiagModelA", kModel);
  S::LoadModel("DiagModelA");
  EXPECT_EQ(S::GetPropertiesToBeDumpedByChildren(PanelClass()), json::parse(R"(["constraints", "dock", "constraints"])"));
  EXPECT_EQ(S::GetPropertiesToBeDumpedByChildren(NodeClass()), json::parse(R"(["constraints"])"));
  EXPECT_EQ(S::GetPropertiesToBeDumpedByChildren(nullptr), json::array());
}

// Files that are not what a model should be: the result of each load and
// what stays in the tables.
TEST_F(DumpModel, MalformedModelsFailOnceAndMapNothing)
{
  struct Case
  {
    const char* name;
    const char* text;
    const char* error; // substring of the exception text, null when none
  };
  const Case cases[] = {
      {"DiagBadEmpty", "", "parse_error"},
      {"DiagBadSyntax", "{\"DiagNode\": ", "parse_error"},
      {"DiagBadComment", "/* c */ {}", "parse_error"},
      {"DiagBadArray", "[1, 2]", "invalid_iterator.207"},
      {"DiagBadString", "\"text\"", "invalid_iterator.207"},
      {"DiagBadQuv", R"({"A": {}, "DiagNode": {"properties": {"w": {"quvProperty": 5}}}, "Z": {}})", "type_error.302"},
      {"DiagBadContent", R"({"DiagNode": {"contentDependingQuvProperties": [1]}})", "type_error.302"},
      {"DiagBadProperties", R"({"DiagNode": {"properties": [1]}})", "invalid_iterator.207"},
      {"DiagEmptyArray", "[]", nullptr},
      {"DiagTrailing", R"({"DiagNode": {"type": "T"}} trailing words)", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteDumpFile(c.name, c.text);
    std::string error;
    try {
      S::LoadModel(c.name);
    } catch (const json::exception& e) {
      error = e.what();
    }
    if (c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
    // Listed anyway, and never read again.
    EXPECT_EQ(S::GetOrderedNativeToGenericModelNameList().back(), c.name);
    EXPECT_NO_THROW(S::LoadModel(c.name));
  }
  // The class before the bad entry got its set; the bad class and those after it did not.
  EXPECT_EQ(S::GetQUVPropertiesToWatchOnClasses().count("A"), 1u);
  EXPECT_EQ(S::GetQUVPropertiesToWatchOnClasses().count("Z"), 0u);
  // What follows a value is not read; the bad quvProperty model, stored and
  // listed first, is the one that answers for DiagNode (it has no "type").
  EXPECT_EQ(S::GetNativeToGenericModel("DiagTrailing"), json::parse(R"({"DiagNode": {"type": "T"}})"));
  EXPECT_TRUE(S::GetGenericTypeFromName("DiagNode").empty());
  EXPECT_TRUE(S::GetNativeToGenericModel("DiagBadSyntax").is_null());
  // A missing file is a null model, without error.
  EXPECT_NO_THROW(S::LoadModel("DiagNoSuchModel"));
  EXPECT_TRUE(S::GetNativeToGenericModel("DiagNoSuchModel").is_null());
}

TEST_F(DumpModel, DeeplyNestedModelLoadsAndIsCopiedWithoutRecursion)
{
  const int depth = 200000;
  std::string text = R"({"DiagNode": {"propertiesToBeDumpedByChildren": [)";
  text += std::string(depth, '[') + std::string(depth, ']') + "]}}";
  WriteDumpFile("DiagDeep", text);
  ASSERT_NO_THROW(S::LoadModel("DiagDeep"));
  const json names = S::GetPropertiesToBeDumpedByChildren(PanelClass());
  ASSERT_TRUE(names.is_array());
  ASSERT_EQ(names.size(), 1u);
  const json* level = &names[0];
  int seen = 1;
  while (level->is_array() && !level->empty()) {
    level = &(*level)[0];
    ++seen;
  }
  EXPECT_EQ(seen, depth);
}

TEST_F(DumpModel, HandlerInformationIsQueuedOncePerTypeAndFlushed)
{
  WriteDumpFile("DiagHandlersA", R"({"Button": "button info", "Panel": "panel info", "Bad": 5})");
  WriteDumpFile("DiagHandlersB", R"({"Button": "other button info", "Slider": "slider info"})");
  WriteDumpFile("DiagHandlersArray", R"(["first", "second"])");
  WriteDumpFile("DiagHandlersString", R"("single")");
  S::LoadHandlerInformation("DiagHandlersA");
  S::LoadHandlerInformation("DiagHandlersB");
  S::LoadHandlerInformation("DiagHandlersArray");
  S::LoadHandlerInformation("DiagHandlersString");
  S::LoadHandlerInformation("DiagHandlersMissing");

  EXPECT_EQ(S::FlushHandlerInformation(), json::object());
  S::MarkHandlerInformationFromType("Slider");
  S::MarkHandlerInformationFromType("Button");
  S::MarkHandlerInformationFromType("Button");
  S::MarkHandlerInformationFromType("Unknown");
  S::MarkHandlerInformationFromType("1");
  S::MarkHandlerInformationFromType("");
  EXPECT_EQ(S::FlushHandlerInformation(),
            json::parse(R"({"Button": "button info", "Slider": "slider info", "1": "second", "": "single"})"));
  S::MarkHandlerInformationFromType("Button");
  EXPECT_EQ(S::FlushHandlerInformation(), json::object());
  // Information that is not text raises the JSON library's type error, once.
  EXPECT_THROW(S::MarkHandlerInformationFromType("Bad"), json::type_error);
  EXPECT_NO_THROW(S::MarkHandlerInformationFromType("Bad"));
}
