// Two classes with object-model meta-objects whose names the test library's
// dictionary makes each other's declarative names ("SwappedNameA
// SwappedNameB ..." and "SwappedNameB SwappedNameA ..."). A lookup resolves
// one declarative name and no second one, so both lookups end: each class
// answers with the meta-class of its nearest ancestor that loads under its
// own name, here the library's setter.
//
// The meta-objects are made only in child processes, so that the other
// suites' walks over the dictionary never meet them; the old fault was an
// endless recursion.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZEMQUVMetaClass.h"
#include "ZEMQUVSetter.h"
#include "ZEMQUVTestSupport.h"

namespace {
class SwappedNameA : public ZEMQUVSetter
{
  ZEM_DECLARE_CLASS(SwappedNameA)
};
class SwappedNameB : public ZEMQUVSetter
{
  ZEM_DECLARE_CLASS(SwappedNameB)
};
} // namespace
ZEM_IMPLEMENT_CLASS(SwappedNameA, ZEMMetaClass::Implementation, ZEMQUVSetter::MetaObject(), "ZEMNull", "Test")
ZEM_IMPLEMENT_CLASS(SwappedNameB, ZEMMetaClass::Implementation, ZEMQUVSetter::MetaObject(), "ZEMNull", "Test")

namespace {
// Exit codes of the child: 0 when both classes answer with the setter's
// meta-class and nothing was reported.
[[noreturn]] void LookUpAndExit(const ZEMQUVReportCapture& i_reports, bool i_byMetaObjectFirst)
{
  const ZEMMetaClass* a = SwappedNameA::MetaObject();
  const ZEMMetaClass* b = SwappedNameB::MetaObject();
  const ZEMQUVMetaClass* first =
      i_byMetaObjectFirst ? ZEMQUVMetaClass::ForMetaObject(b) : ZEMQUVMetaClass::ForName("SwappedNameA");
  const ZEMQUVMetaClass* second =
      i_byMetaObjectFirst ? ZEMQUVMetaClass::ForName("SwappedNameA") : ZEMQUVMetaClass::ForMetaObject(b);
  const ZEMQUVMetaClass* setter = ZEMQUVMetaClass::ForName("ZEMQUVSetter");
  if (!setter) std::_Exit(1);
  if (first != setter || second != setter) std::_Exit(2);
  if (ZEMQUVMetaClass::ForMetaObject(a) != setter || ZEMQUVMetaClass::ForName("SwappedNameB") != setter) std::_Exit(3);
  std::_Exit(i_reports.Count() == 0 ? 0 : 4);
}

class SwappedDeclarativeNamesDeathTest : public ZEMQUVReportTest
{
};
} // namespace

TEST_F(SwappedDeclarativeNamesDeathTest, LookupsByNameEnd)
{
  EXPECT_EXIT(LookUpAndExit(reports, false), ::testing::ExitedWithCode(0), "");
}

TEST_F(SwappedDeclarativeNamesDeathTest, LookupsByMetaObjectEnd)
{
  EXPECT_EXIT(LookUpAndExit(reports, true), ::testing::ExitedWithCode(0), "");
}
