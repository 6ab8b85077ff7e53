// Localised texts applied to object trees: scopes of catalogs along the
// tree, key paths of identifiers, help catalogs and the tooltip rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ResourcesTestSupport.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMQUV.h"
#include "ZEMQUVTestSupport.h"

namespace {
// A node of the introspection test library: introspectable, but without
// resource identifier (no ZEMIQUVResource).
ZEMIQUVIntrospectable_var MakeWidget()
{
  // The entry point is an untyped function pointer, so the cast below has to match the library's
  // signature by hand. If the library is not found the result is null, which the caller has to
  // check.
  LibraryHandler h = ZEMGetEntryPoint("BrannoxIntroTestClasses", "BrannoxIntroTestCreate");
  if (!h.function) return ZEMIQUVIntrospectable_var();
  auto create = reinterpret_cast<ZEMBaseUnknown* (*)(const char*)>(h.function);
  // Adopts the new object's reference; the local handle releases it on return, after the returned
  // handle has been made from the same object.
  ZEMBaseUnknown_var object = ZEMBaseUnknown_var::Adopt(create("TestWidget"));
  return ZEMIQUVIntrospectable_var(object.get());
}

ZEMMathPoint2Df PointOf(const ZEMIQUVIntrospectable_var& i_node, const char* i_property)
{
  // Starts from a point that no test expects, so a property that yields no value shows up as a
  // mismatch.
  ZEMMathPoint2Df p(-1.f, -1.f);
  ZEMBoxingOfZEMMathPoint2Df::Unbox(i_node->GetProperty(i_property), p);
  return p;
}
} // namespace

// Each test writes small catalogs, builds a tree of nodes, loads the texts and reads the
// properties back. "<unset>" is what a node's text reads before anything is written to it. Catalog
// names differ from test to test, and should stay so: a catalog that failed to load is remembered
// even across a reset of the message cache, so a reused name could carry one test's result into
// another.
class ResourceWalk : public CatalogTest
{
protected:
  // Collects the checks reported during a test, so that a test can demand none or compare the
  // exact one.
  ZEMQUVReportCapture reports;
};

// A catalog serves the descendants of the object naming it, under the path
// of identifiers below that object; the object itself gets nothing from it.
TEST_F(ResourceWalk, CatalogServesDescendantsUnderTheirIdPath)
{
  // The first two keys are traps: they would reach the root if it were served by its own catalog,
  // with or without its identifier. The keys that count start below the root, so the grandchild is
  // "OK.Inner", not "R.OK.Inner".
  Messages("WalkDlg", "R.Title = root\nTitle = bare\nOK.Title = ok title\nOK.TooltipTitle = ok tip\n"
                      "OK.Inner.Title = inner\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkDlg");
  auto child = MakeNode("TestResourcePanel", "OK");
  auto grandChild = MakeNode("TestResourceNode", "Inner");
  AddItem(root, child);
  AddItem(child, grandChild);
  SetText(child, "TooltipShortHelp", "kept");

  ZEMQUV::LoadResources(root);
  EXPECT_EQ(Text(root, "Title"), "<unset>");
  EXPECT_EQ(Text(child, "Title"), "ok title");
  EXPECT_EQ(Text(child, "TooltipTitle"), "ok tip"); // no help catalog: the property's own name
  EXPECT_EQ(Text(child, "TooltipShortHelp"), "kept"); // no text anywhere: unchanged
  EXPECT_EQ(Text(grandChild, "Title"), "inner");
  EXPECT_TRUE(reports.Reports().empty());

  // The int overload walks the same way.
  SetText(child, "Title", "reset");
  ZEMQUV::LoadResources(root, 7);
  EXPECT_EQ(Text(child, "Title"), "ok title");
}

TEST_F(ResourceWalk, DataTemplateCatalogServesTheWholeTreeAndInnerCatalogsWin)
{
  // Unlike a catalog named by an object, the template catalog includes the root's own identifier
  // in its keys. The child is therefore "R.OK" here but plain "OK" in WalkTplDlg.
  Messages("WalkTpl", "R.Title = tpl root\nR.OK.Title = tpl child\nR.OK.TooltipShortHelp = tpl only\n");
  Messages("WalkTplDlg", "OK.Title = dlg child\n");
  Messages("WalkTpl_fr", "R.Title = racine\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkTplDlg");
  auto child = MakeNode("TestResourceNode", "OK");
  AddItem(root, child);

  ZEMQUV::LoadDataTemplateResources(root, "WalkTpl", "");
  EXPECT_EQ(Text(root, "Title"), "tpl root");
  EXPECT_EQ(Text(child, "Title"), "dlg child"); // the innermost catalog is written last
  EXPECT_EQ(Text(child, "TooltipShortHelp"), "tpl only");

  // The last argument is joined to the name with an underscore, so this call reads WalkTpl_fr, and
  // its text replaces the "tpl root" of the first call.
  ZEMQUV::LoadDataTemplateResources(root, "WalkTpl", "fr");
  EXPECT_EQ(Text(root, "Title"), "racine");
}

TEST_F(ResourceWalk, UnusableIdentifiersGetNoTextsAndStayOutOfKeys)
{
  // Holds a matching key for each way an unusable identifier could wrongly be used: the dotted
  // one, UnknowCmdName and a bare "Title" for the node without any. Only "OK.Title" should ever be
  // read.
  Messages("WalkIds", "OK.Title = child\na.b.Title = dotted\na.b.OK.Title = wrong\nUnknowCmdName.Title = cmd\n"
                      "Title = empty id\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkIds");
  auto dotted = MakeNode("TestResourcePanel", "a.b");
  auto unknown = MakeNode("TestResourcePanel", "UnknowCmdName");
  auto noId = MakeNode("TestResourcePanel");
  auto c1 = MakeNode("TestResourceNode", "OK");
  auto c2 = MakeNode("TestResourceNode", "OK");
  auto c3 = MakeNode("TestResourceNode", "OK");
  AddItem(root, dotted);
  AddItem(root, unknown);
  AddItem(root, noId);
  // The three children share one identifier under three different parents. Since each parent adds
  // nothing to the path, all of them resolve to the same key, "OK.Title".
  AddItem(dotted, c1);
  AddItem(unknown, c2);
  AddItem(noId, c3);

  ZEMQUV::LoadResources(root);
  EXPECT_EQ(Text(dotted, "Title"), "<unset>");
  EXPECT_EQ(Text(unknown, "Title"), "<unset>");
  EXPECT_EQ(Text(noId, "Title"), "<unset>");
  EXPECT_EQ(Text(c1, "Title"), "child");
  EXPECT_EQ(Text(c2, "Title"), "child");
  EXPECT_EQ(Text(c3, "Title"), "child");
}

TEST_F(ResourceWalk, ChildrenOfCollectionsPresentersAndDelegators)
{
  Messages("WalkKids", "A.Title = a\nB.Title = b\nX.Title = x\nF.Y.Title = y\nD.I.Title = i\nD.Q.Title = q\n"
                       "After.Title = after\n");
  // The root has no identifier but still names the catalog; the paths of its children start below
  // it in any case.
  auto root = MakeNode("TestResourcePanel", nullptr, "WalkKids");
  auto a = MakeNode("TestResourceNode", "A");
  // Placed between a and b, so that b getting its text proves the walk goes on after a skipped
  // item.
  auto widget = MakeWidget();
  ASSERT_FALSE(widget.IsNull());
  auto b = MakeNode("TestResourceNode", "B");
  auto x = MakeNode("TestResourceNode", "X");
  auto frame = MakeNode("TestResourceFrame", "F");
  auto y = MakeNode("TestResourceNode", "Y");
  auto delegator = MakeNode("TestResourceDelegator", "D");
  auto delegate = MakeNode("TestResourcePanel", "Q");
  auto i = MakeNode("TestResourceNode", "I");
  AddItem(root, a);
  AddItem(root, widget); // no resource interface: skipped with its subtree
  AddItem(root, b);
  AddItem(root, frame);
  AddItem(root, delegator);
  SetChild(root, x); // a collection's presenter child is not walked
  // A frame is no collection, so here the presenter child is walked, under "F.Y".
  SetChild(frame, y);
  // The item hangs below the delegate Q, yet its key is "D.I": the path uses the delegator's
  // identifier and leaves the delegate's out.
  AddItem(delegate, i);
  // Without a delegate the walk would report an error, and the check for no reports at the end
  // would fail.
  delegator->SetProperty("Delegate", ZEMBaseUnknown_var(delegate.get()));

  ZEMQUV::LoadResources(root);
  EXPECT_EQ(Text(a, "Title"), "a");
  EXPECT_EQ(Text(b, "Title"), "b");
  EXPECT_EQ(Text(x, "Title"), "<unset>");
  EXPECT_EQ(Text(widget, "Title"), "untitled");
  EXPECT_EQ(Text(y, "Title"), "y");
  EXPECT_EQ(Text(i, "Title"), "i");              // the delegate's items are the delegator's children
  EXPECT_EQ(Text(delegate, "Title"), "<unset>"); // the delegate itself is not walked
  EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(ResourceWalk, NullDelegationObjectIsReportedAndScopesAreRestored)
{
  // "D.After.Title" would be picked up if the delegator's identifier stayed on the path after the
  // error.
  Messages("WalkNullDelegate", "D.Title = d\nAfter.Title = after\nD.After.Title = wrong\n");
  auto root = MakeNode("TestResourcePanel", nullptr, "WalkNullDelegate");
  auto delegator = MakeNode("TestResourceDelegator", "D");
  auto after = MakeNode("TestResourceNode", "After");
  // The delegator has to come first, as only a sibling walked after it can show that its scope was
  // closed.
  AddItem(root, delegator);
  AddItem(root, after);

  ZEMQUV::LoadResources(root);
  // The delegator's own texts are written before its delegate is asked for, so the error does not
  // cost them.
  EXPECT_EQ(Text(delegator, "Title"), "d");
  EXPECT_EQ(Text(after, "Title"), "after");
  // Stops the test here if there is no report, because the lines below index the first one.
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Texts()[0],
            "spIntroToScan|Error, GetDelegationObject cannot return a null pointer. Please provide a not null pointer.");
  EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::Handler);
  EXPECT_EQ(reports.Reports()[0].file, "ZEMQUV");
  EXPECT_EQ(reports.Reports()[0].line, 964);
}

TEST_F(ResourceWalk, HeaderDataOfTabPagesUnderThePagePath)
{
  Messages("WalkTab", "Page.Title = page\nPage.HeaderData.Title = header\nPage.HeaderData.TooltipTitle = htip\n");
  auto tab = MakeNode("ZEMJuqCtlTab", "Tabs", "WalkTab");
  auto page = MakeNode("TestResourceNode", "Page");
  // Has no identifier of its own; the fixed name HeaderData after the page's identifier forms its
  // path, "Page.HeaderData".
  auto header = MakeNode("TestResourceNode");
  AddItem(tab, page);
  // The header is stored on the tab for this page as an attached property, so it is found through
  // the tab and not among the page's children.
  tab->SetAttachedProperty(ZEMBaseUnknown_var(page.get()), "HeaderData", ZEMBaseUnknown_var(header.get()));

  // The same page in a panel has no header object.
  auto panel = MakeNode("TestResourcePanel", "Tabs", "WalkTab");
  auto other = MakeNode("TestResourceNode", "Page");
  AddItem(panel, other);

  ZEMQUV::LoadResources(tab);
  ZEMQUV::LoadResources(panel);
  EXPECT_EQ(Text(page, "Title"), "page");
  EXPECT_EQ(Text(header, "Title"), "header");
  EXPECT_EQ(Text(header, "TooltipTitle"), "htip");
  EXPECT_EQ(Text(other, "Title"), "page");
}

// A help catalog is searched first, through the HelpId redirection first;
// its tooltip texts are formatted.
TEST_F(ResourceWalk, HelpCatalogAndHelpIdRedirection)
{
  // HelpRsc names the help catalog of this catalog, and HelpId sends the lookups for OK to CmdOK
  // first.
  Resources("WalkHelpDlg", "HelpRsc = WalkHelp\nOK.HelpId = CmdOK\n");
  Messages("WalkHelp", "CmdOK.Title = <p>Press</p> <uicontrol>OK</uicontrol>\nOK.ShortHelp = short <ph>one</ph>\n");
  // Both LongHelp keys are present in the same catalog, so this pins the order between them: the
  // redirected identifier wins over the object's own.
  Messages("WalkHelpDlg", "CmdOK.LongHelp = long\nOK.LongHelp = not this\nOK.TooltipShortHelpImage = img.png\n"
                          "OK.Label = label\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkHelpDlg");
  auto child = MakeNode("TestResourceNode", "OK");
  AddItem(root, child);

  ZEMQUV::LoadResources(root);
  // The property name loses its "Tooltip" prefix in the help key: TooltipTitle is looked up as
  // "Title".
  EXPECT_EQ(Text(child, "TooltipTitle"), "Press OK");     // help, CmdOK.Title, formatted
  EXPECT_EQ(Text(child, "Title"), "Press OK");            // "Title" keeps its key
  // The help catalog has no "CmdOK.ShortHelp", so the search falls back to the object's own
  // identifier before it leaves the help catalog.
  EXPECT_EQ(Text(child, "TooltipShortHelp"), "short one"); // help, OK.ShortHelp
  EXPECT_EQ(Text(child, "TooltipLongHelp"), "long");       // catalog, CmdOK.LongHelp
  EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(ResourceWalk, PropertyNameIsTheLastKeyWithAHelpCatalog)
{
  Resources("WalkLastKeyDlg", "HelpRsc = WalkLastKeyHelp\n");
  // The help catalog must exist but hold nothing for OK, so that every earlier key misses and the
  // last one is reached.
  Messages("WalkLastKeyHelp", "Other.Title = unrelated\n");
  Messages("WalkLastKeyDlg", "OK.TooltipTitle = by property name\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkLastKeyDlg");
  auto child = MakeNode("TestResourceNode", "OK");
  AddItem(root, child);
  ZEMQUV::LoadResources(root);
  // "Title" is not found anywhere; the catalog has the text under the
  // property's own name (not formatted: it is not a help key).
  EXPECT_EQ(Text(child, "TooltipTitle"), "by property name");
}

TEST_F(ResourceWalk, TooltipTemplatesOfTextsFromHelp)
{
  Resources("WalkTplNameDlg", "HelpRsc = WalkTplNameHelp\n");
  Messages("WalkTplNameHelp", "A.Title = a\nB.Title = b\nC.Title = c\n");
  Messages("WalkTplNameDlg", "D.Title = d\n");
  auto root = MakeNode("TestResourcePanel", nullptr, "WalkTplNameDlg");
  auto a = MakeNode("TestResourceNode", "A"); // no template: the standard one
  auto b = MakeNode("TestResourceNode", "B"); // the default template of basic data blocks: replaced
  SetText(b, "ShortTooltipTemplateName", "DefaultShortTooltip");
  // Both the default name and this style sheet are needed for a replacement. The long template
  // below has the default name with another style sheet and is kept.
  SetText(b, "ShortTooltipStyleSheet", "basicDataBlocks.quvstyle");
  SetText(b, "LongTooltipTemplateName", "DefaultLongTooltip");
  SetText(b, "LongTooltipStyleSheet", "other.quvstyle");
  auto c = MakeNode("TestResourceNode", "C"); // a template of its own stays
  SetText(c, "ShortTooltipTemplateName", "Mine");
  auto d = MakeNode("TestResourceNode", "D"); // text not from help: untouched
  for (auto& n : {a, b, c, d}) AddItem(root, n);

  ZEMQUV::LoadResources(root);
  // The help catalog only gives a title, yet the short and the long template are both set.
  EXPECT_EQ(Text(a, "ShortTooltipTemplateName"), "StandardTooltip");
  EXPECT_EQ(Text(a, "LongTooltipTemplateName"), "StandardTooltip");
  EXPECT_EQ(Text(b, "ShortTooltipTemplateName"), "StandardTooltip");
  EXPECT_EQ(Text(b, "LongTooltipTemplateName"), "DefaultLongTooltip");
  EXPECT_EQ(Text(c, "ShortTooltipTemplateName"), "Mine");
  EXPECT_EQ(Text(d, "Title"), "d");
  // The title of D comes from the dialog's own catalog, so the help rule does not touch its
  // template.
  EXPECT_EQ(Text(d, "ShortTooltipTemplateName"), "<unset>");
}

TEST_F(ResourceWalk, HelpImageDimensionsAreClampedToTheirDefaults)
{
  Resources("WalkImgDlg", "HelpRsc = WalkImgHelp\nOK.HelpId = CmdOK\n");
  // Covers a width that is too large (400), one that is no number, and values that are usable as
  // they are (100 and 200).
  Messages("WalkImgHelp", "CmdOK.ShortHelpImageWidth = 400\nCmdOK.ShortHelpImageHeight = 100\n"
                          "CmdOK.LongHelpImageWidth = wide\nCmdOK.LongHelpImageHeight = 200\n"
                          "P.LongHelpImageWidth = 300\nP.LongHelpImageHeight = 74\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkImgDlg");
  auto child = MakeNode("TestResourceNode", "OK");
  auto plain = MakeNode("TestResourceNode", "P"); // no HelpId: its id path is the help key
  AddItem(root, child);
  AddItem(root, plain);

  ZEMQUV::LoadResources(root);
  // The width 400 falls back to 150 while the height 100 is kept: each dimension is judged alone.
  EXPECT_EQ(PointOf(child, "TooltipShortHelpImageDimension"), ZEMMathPoint2Df(150.f, 100.f));
  // "wide" cannot be read as a number and gives the default width 150; 200 is kept.
  EXPECT_EQ(PointOf(child, "TooltipLongHelpImageDimension"), ZEMMathPoint2Df(150.f, 200.f));
  // No keys exist for this image, and the property is still written, with 150 by 75.
  EXPECT_EQ(PointOf(plain, "TooltipShortHelpImageDimension"), ZEMMathPoint2Df(150.f, 75.f)); // defaults
  // 300 is within the limits, but 74 is just under the least height and becomes 75.
  EXPECT_EQ(PointOf(plain, "TooltipLongHelpImageDimension"), ZEMMathPoint2Df(300.f, 75.f));
}

TEST_F(ResourceWalk, LongHelpIdNamesTheWebAndPanelHelp)
{
  Resources("WalkUrlDlg", "HelpRsc = WalkUrlHelp\nOK.HelpId = CmdOK\n");
  Messages("WalkUrlHelp", "CmdOK.WebHelp = doc\\\\a??x\nBoth.WebHelp = w\nBoth.PanelHelp = p\\\\q\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkUrlDlg");
  auto child = MakeNode("TestResourceNode", "OK");
  auto both = MakeNode("TestResourceNode", "Both");
  auto none = MakeNode("TestResourceNode", "None");
  for (auto& n : {child, both, none}) AddItem(root, n);

  ZEMQUV::LoadResources(root);
  // Built from the help catalog's name, the identifier under which the help was found, here the
  // redirected CmdOK, and the web address.
  EXPECT_EQ(Text(child, "LongHelpId"), ":HelpRsc:WalkUrlHelp:ID:CmdOK:WHURL:doc/a/px");
  // Without a HelpId the object's own path is the identifier; the panel address follows only when
  // there is one, so the child above has no PHURL part.
  EXPECT_EQ(Text(both, "LongHelpId"), ":HelpRsc:WalkUrlHelp:ID:Both:WHURL:w:PHURL:p/q");
  // With neither address the property is not written at all, not even with the catalog and
  // identifier.
  EXPECT_EQ(Text(none, "LongHelpId"), "<unset>");
}

// A catalog that cannot be loaded as a resource catalog still serves its
// messages; it is remembered, and its HelpId resources are not asked again.
TEST_F(ResourceWalk, FailedCatalogsAreRemembered)
{
  Messages("WalkLost", "OK.Title = still\nRedirect.Title = redirected\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkLost");
  auto child = MakeNode("TestResourceNode", "OK");
  AddItem(root, child);
  // This first load has to run before the resource file is written, as it is the one whose failure
  // is remembered.
  ZEMQUV::LoadResources(root);
  EXPECT_EQ(Text(child, "Title"), "still");

  Resources("WalkLost", "OK.HelpId = Redirect\n");
  Resources("WalkFound", "OK.HelpId = Redirect\n");
  Messages("WalkFound", "OK.Title = plain\nRedirect.Title = redirected\n");
  // Rules out the message cache as the reason for the unchanged text below: the failure is
  // remembered apart from it.
  ZEMMsgCatalog::ResetCache();
  ZEMQUV::LoadResources(root);
  EXPECT_EQ(Text(child, "Title"), "still");

  // A catalog loadable from the start follows its HelpId.
  auto other = MakeNode("TestResourcePanel", "R", "WalkFound");
  auto otherChild = MakeNode("TestResourceNode", "OK");
  AddItem(other, otherChild);
  ZEMQUV::LoadResources(other);
  // The same two resources and messages as above, under a name that never failed, now lead to the
  // redirected key.
  EXPECT_EQ(Text(otherChild, "Title"), "redirected");
  EXPECT_TRUE(reports.Reports().empty());
}

// Catalog names come from the objects: one holding a path names no catalog.
TEST_F(ResourceWalk, CatalogNamesWithPathsOpenNoFile)
{
  std::filesystem::create_directories(Root() / "resources" / "outside");
  // The file really exists and holds the key the child would use, so an unset title means the name
  // was not followed, not that nothing was there. The temporary stream closes at the end of the
  // statement, so the text is on disk before the load.
  std::ofstream(Root() / "resources" / "outside" / "Evil.ZEMMessages") << "OK.Title = escaped\nTitle = escaped\n";
  std::ofstream(Root() / "resources" / "outside" / "Evil.ZEMResources") << "HelpRsc = ../outside/Evil\n";
  // Covers a relative path with each kind of separator and an absolute one.
  for (const char* name : {"../outside/Evil", "..\\outside\\Evil", "/etc/passwd"}) {
    auto root = MakeNode("TestResourcePanel", "R", name);
    auto child = MakeNode("TestResourceNode", "OK");
    AddItem(root, child);
    ZEMQUV::LoadResources(root);
    EXPECT_EQ(Text(child, "Title"), "<unset>") << name;
  }
  // A template catalog also serves the root itself, so a single node is enough here: its key would
  // be "OK.Title".
  auto templated = MakeNode("TestResourceNode", "OK");
  ZEMQUV::LoadDataTemplateResources(templated, "../outside/Evil", "");
  EXPECT_EQ(Text(templated, "Title"), "<unset>");

  // A help catalog named by a catalog's resource is a name too.
  Resources("WalkEvilHelpDlg", "HelpRsc = ../outside/Evil\n");
  auto root = MakeNode("TestResourcePanel", "R", "WalkEvilHelpDlg");
  auto child = MakeNode("TestResourceNode", "OK");
  AddItem(root, child);
  ZEMQUV::LoadResources(root);
  // Had the help catalog been opened, its "OK.Title" would have filled both the title and the
  // tooltip title.
  EXPECT_EQ(Text(child, "Title"), "<unset>");
  EXPECT_EQ(Text(child, "TooltipTitle"), "<unset>");
}

TEST_F(ResourceWalk, NullObjectsAreIgnored)
{
  // Both entry points have to return quietly: no crash and no report.
  ZEMQUV::LoadResources(ZEMIQUVIntrospectable_var());
  ZEMQUV::LoadDataTemplateResources(ZEMIQUVIntrospectable_var(), "WalkNull", "x");
  EXPECT_TRUE(reports.Reports().empty());
}

// With ZEMQUV__dumpKeys set at load (a run of its own).
class ResourcesDumpKeys : public ResourceWalk
{
};

TEST_F(ResourcesDumpKeys, TracesScopesAndTooltipTitles)
{
  if (!std::getenv("ZEMQUV__dumpKeys")) GTEST_SKIP() << "needs ZEMQUV__dumpKeys";
  Resources("WalkTraceDlg", "HelpRsc = WalkTraceHelp\n");
  Messages("WalkTraceHelp", "OK.Title = tip\n");
  // The root is traced for the template catalog only, as its own catalog starts to count with its
  // children.
  auto root = MakeNode("TestResourcePanel", "R", "WalkTraceDlg");
  auto child = MakeNode("TestResourceNode", "OK");
  // Has no text in any catalog; its lines therefore end after the identifier, without "=> value".
  auto silent = MakeNode("TestResourceNode", "Silent");
  AddItem(root, child);
  AddItem(root, silent);
  testing::internal::CaptureStdout();
  // No file exists for WalkTraceTpl_x, but the scope is traced all the same, before the inner one.
  ZEMQUV::LoadDataTemplateResources(root, "WalkTraceTpl", "x");
  // The capture ends before the comparison, so that a failure message is not swallowed by it.
  const std::string out = testing::internal::GetCapturedStdout();
  // One block for each node in walking order, then one line per scope from the outermost in. The
  // same node is "R.OK" in the template scope and "OK" in the dialog's.
  EXPECT_EQ(out, " LoadResources\n"
                 "  DataTemplateResourceFileName WalkTraceTpl_x\n"
                 "  ResourceID R\n"
                 "  ResourceFilename WalkTraceDlg\n"
                 "  ZEMNls:WalkTraceTpl_x - id:R\n"
                 " LoadResources\n"
                 "  ResourceID OK\n"
                 "  ZEMNls:WalkTraceTpl_x - id:R.OK\n"
                 "  ZEMNls:WalkTraceDlg - HelpRsc:WalkTraceHelp - id:OK => value:tip\n"
                 " LoadResources\n"
                 "  ResourceID Silent\n"
                 "  ZEMNls:WalkTraceTpl_x - id:R.Silent\n"
                 "  ZEMNls:WalkTraceDlg - HelpRsc:WalkTraceHelp - id:Silent\n");
}
