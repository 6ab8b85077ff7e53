// Factory results (codes, texts, owned reports through copies and
// assignments), the error sinks and reports, and the report factory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVErrorReport.h"
#include "ZEMQUVErrorReportFactory.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMQUVSimpleErrorMgt.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMQUVTxtErrorReport.h"
#include "ZEMQUVTxtErrorReportFactory.h"

namespace {

typedef ZEMQUVFactoryResult FR;

// Both constants are compared with captured texts by equality, so they must match the checks in
// expression, bar and message, character for character.
const char* const kNoReport = "_pErrorReport|No error report created, maybe there were no errors";
const char* const kNoErrorCheck = "_errorCode!=NoError|In case of Factory pb, the returned error can't be NoError!";

// The size test has to come first: for a text shorter than the ending the subtraction would wrap
// around and compare would throw. Used on reported file paths, whose leading directories depend on
// the build.
bool EndsWith(const std::string& i_text, const std::string& i_end)
{
  return i_text.size() >= i_end.size() && i_text.compare(i_text.size() - i_end.size(), i_end.size(), i_end) == 0;
}

// Takes the place of the capturing handler for a moment and drops whatever it is given.
void IgnoreReport(ZEMQUVCheckKind, const char*, const char*, int, const char*) {}

// Text of a result's report, "<none>" without one; the report that
// GetErrorReport makes then is not recorded, so it does not disturb a
// test's own captured reports.
std::string ReportText(const FR& i_result)
{
  // The handler is process-wide and is put back by hand, so nothing between the two calls may
  // return early; otherwise later checks in the test would go unrecorded.
  ZEMQUVCheckHandler previous = ZEMQUVSetCheckHandler(&IgnoreReport);
  const ZEMQUVErrorReport* pReport = i_result.GetErrorReport();
  ZEMQUVSetCheckHandler(previous);
  return pReport ? pReport->ToString().ConvertToUTF8() : std::string("<none>");
}

// Whether a new-expression can make a T from Args on the heap.
template <class T, class... Args>
concept HeapAllocatable = requires(Args... args)
{
  // If this expression does not compile for the given types, the concept is simply false instead
  // of an error, which lets a static_assert demand that heap creation is impossible.
  new T(args...);
};

ZEMBaseUnknown_var NewComponent()
{
  // Adopt takes over the reference the object is born with, so the count starts at 1. Later checks
  // rely on this number.
  return ZEMBaseUnknown_var::Adopt(new ZEMBaseUnknown);
}

// Results returned as prvalues from functions the compiler may not inline:
// the caller's object is the one the return statement built.
[[gnu::noinline]] FR ReturnError(int i_offset, FR::ErrorCode i_code)
{
  // Returning an unnamed value means that no copy constructor runs. This matters because a copy
  // made from a NoError result loses its report, so a hidden copy would change what the code table
  // test sees for code 0.
  return FR(i_offset, i_code);
}

[[gnu::noinline]] FR ReturnMessage(FR::ErrorCode i_code, const char* i_message)
{
  return FR(0, i_code, ZEMUnicodeString(i_message));
}

[[gnu::noinline]] FR ReturnSuccess(const ZEMBaseUnknown_var& i_spObject)
{
  return FR(i_spObject);
}

// A forced copy: the result passes through a named object and the copy
// constructor, whatever the compiler's elision choices.
[[gnu::noinline]] FR ForceCopy(const FR& i_result)
{
  // Reading through the pointer gives a named source, so the copy constructor must run. The
  // returned value itself is built in place, which makes it exactly one copy.
  const FR* pSource = &i_result;
  return FR(*pSource);
}

// A sink completed as other libraries do: SimpleErrorMgt leaves Clone open.
class TestSink : public ZEMQUVSimpleErrorMgt
{
public:
  TestSink* Clone() const override { return new TestSink(*this); }
};

// ------------------------------------------------------------ codes

TEST_F(ZEMQUVReportTest, ErrorConstructorWritesTheTextOfItsCode)
{
  // Codes 1 to 12 have texts of their own. Code 0 and the values outside that range, on both
  // sides, share "Unknown error", so the lookup must check its bounds for negative numbers as
  // well.
  const struct
  {
    int code;
    const char* text;
  } cases[] = {{0, "Unknown error"},
               {1, "Factory not found"},
               {2, "Enum factory not found"},
               {3, "Parsing error"},
               {4, "Empty value string"},
               {5, "Empty value JSON object"},
               {6, "Empty property string"},
               {7, "Bad number of attributes"},
               {8, "Invalid attributes"},
               {9, "Invalid enum value"},
               {10, "Invalid BitField value"},
               {11, "Resource file not found"},
               {12, "XML Builder internal error"},
               {13, "Unknown error"},
               {-1, "Unknown error"},
               {1000, "Unknown error"},
               {INT32_MIN, "Unknown error"}};
  for (const auto& c : cases) {
    // The cast allows codes that the enum does not name. The result must keep such a code
    // unchanged, even though its text falls back.
    const FR::ErrorCode code = static_cast<FR::ErrorCode>(c.code);
    const FR result = ReturnError(17, code);
    EXPECT_EQ(static_cast<int>(result.GetErrorCode()), c.code);
    EXPECT_EQ(result.GetErrorCharacterOffset(), 17);
    EXPECT_TRUE(result.GetObjectW().IsNull());
    const ZEMQUVErrorReport* pReport = result.GetErrorReport();
    ASSERT_NE(pReport, nullptr) << c.code;
    // The report ends each message with a newline, which the bare code text lacks.
    EXPECT_EQ(pReport->ToString().ConvertToUTF8(), std::string(c.text) + "\n") << c.code;
    // The flag is set even for code 0, so building a result through this constructor always counts
    // as an error.
    EXPECT_EQ(pReport->GetErrorOccuredFlag(), 1);
    EXPECT_STREQ(FR::GetErrorCodeText(code), c.text);
  }
  EXPECT_TRUE(reports.Texts().empty()); // NoError is accepted by this constructor
  static_assert(sizeof(FR::ErrorCode) == 4);
}

TEST_F(ZEMQUVReportTest, SuccessResultHasNoReport)
{
  ZEMBaseUnknown_var object = NewComponent();
  FR result = ReturnSuccess(object);
  EXPECT_EQ(result.GetErrorCode(), FR::NoError);
  EXPECT_EQ(result.GetErrorCharacterOffset(), -1);
  EXPECT_EQ(result.GetObjectW(), object);
  EXPECT_TRUE(reports.Texts().empty());

  // Asking a success result for its report returns null and records a check; adding an error then
  // records a second one and stores nothing. Code that just wants to know whether a result failed
  // should look at the code first.
  EXPECT_EQ(result.GetErrorReport(), nullptr);
  result.AddError("ignored", ZEMQUVErrorMgt::Error);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{kNoReport, "_pErrorReport|"}));
  EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::Pointer);
  // Only the end of the path is compared, as the part before it varies between builds.
  EXPECT_TRUE(EndsWith(reports.Reports()[0].file, "ZEMQUVFactoryResult.cpp"));

  // The result holds one reference until it dies.
  EXPECT_EQ(object->GetRefCount(), 2);
}

TEST_F(ZEMQUVReportTest, SuccessWithANullObjectIsReportedAndBuilt)
{
  // A null object is recorded as a failed check, yet the result still comes out as NoError with a
  // null object. A caller that looks at the code alone would take it for a success.
  FR result = ReturnSuccess(ZEMBaseUnknown_var());
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::Handler);
  EXPECT_EQ(reports.Texts()[0], "_spObject|Factory Failed, the error constructor should be used");
  EXPECT_EQ(result.GetErrorCode(), FR::NoError);
  EXPECT_TRUE(result.GetObjectW().IsNull());
}

TEST_F(ZEMQUVReportTest, MessageAndReportConstructorsRefuseNoErrorButGoOn)
{
  // The refusal is a recorded check and not a stop: the message is still stored, so the result
  // ends up with code 0 and a report.
  FR withMessage = ReturnMessage(FR::NoError, "no codec");
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{kNoErrorCheck});
  EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::True);
  EXPECT_EQ(ReportText(withMessage), "no codec\n");

  reports.Clear();
  FR parsed = ReturnMessage(FR::ParsingError, "not an int");
  EXPECT_TRUE(reports.Texts().empty());
  EXPECT_EQ(parsed.GetErrorCode(), FR::ParsingError);
  EXPECT_EQ(ReportText(parsed), "not an int\n");

  ZEMQUVTxtErrorReport given;
  // A warning leaves the flag at 0. The clone inside the result must show 0 too, whereas a result
  // built from a code alone starts with 1.
  given.AddError("first", ZEMQUVErrorMgt::Warning);
  FR fromReport(3, FR::NoError, &given);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{kNoErrorCheck});
  EXPECT_EQ(ReportText(fromReport), "first\n");
  EXPECT_EQ(fromReport.GetErrorReport()->GetErrorOccuredFlag(), 0); // the clone keeps the flag

  // The result owns a clone: later messages to either side stay apart.
  given.AddError("second", ZEMQUVErrorMgt::Error);
  fromReport.AddError("third", ZEMQUVErrorMgt::Error);
  EXPECT_EQ(given.ToString().ConvertToUTF8(), "first\nsecond\n");
  EXPECT_EQ(ReportText(fromReport), "first\nthird\n");

  reports.Clear();
  // The cast selects the constructor that takes a report, as a bare nullptr does not name one. The
  // code is kept but there is no report, so an error code alone does not guarantee one.
  FR nullReport(4, FR::InvalidAttributes, static_cast<const ZEMQUVErrorReport*>(nullptr));
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{"i_pErrorReport|"});
  EXPECT_EQ(nullReport.GetErrorCode(), FR::InvalidAttributes);
  EXPECT_EQ(ReportText(nullReport), "<none>");
}

TEST_F(ZEMQUVReportTest, AddErrorOnAnErrorResultReachesItsReport)
{
  FR result = ReturnError(0, FR::InvalidAttributes);
  // The new message goes after the text the constructor wrote, and no check is recorded because
  // this result has a report.
  result.AddError("member 2", ZEMQUVErrorMgt::Warning);
  EXPECT_TRUE(reports.Texts().empty());
  EXPECT_EQ(ReportText(result), "Invalid attributes\nmember 2\n");
}

// ------------------------------------------------ copies and assignments

// How a result is built for the copy cases.
enum class Kind
{
  Success,
  Error,             // (offset, code): has a report
  NoErrorWithReport, // (offset, NoError): code 0 but a report
};

// Each branch returns an unnamed value, so the result reaches the caller without a copy.
// NoErrorWithReport depends on this: a copy would arrive without its report and the case would
// test nothing. The final return covers values outside the enum.
FR Make(Kind i_kind, const ZEMBaseUnknown_var& i_spObject)
{
  switch (i_kind) {
  case Kind::Success:
    return FR(i_spObject);
  case Kind::Error:
    return FR(5, FR::InvalidEnumValue);
  case Kind::NoErrorWithReport:
    return FR(6, FR::NoError);
  }
  return FR(i_spObject);
}

TEST(FactoryResultCopy, CopyClonesTheReportOnlyForAnErrorCode)
{
  ZEMBaseUnknown_var object = NewComponent();
  // The third row is the telling one. Its source has a report, but the copy decides by the code,
  // finds 0 and ends up without one, while the code itself is still copied.
  const struct
  {
    Kind kind;
    const char* sourceText; // the source's own report, built in place
    const char* copyText;   // what a real copy owns
  } cases[] = {
      {Kind::Success, "<none>", "<none>"},
      {Kind::Error, "Invalid enum value\n", "Invalid enum value\n"},
      {Kind::NoErrorWithReport, "Unknown error\n", "<none>"},
  };
  for (const auto& c : cases) {
    FR source = Make(c.kind, object);
    // Copying and assigning treat this path differently, so the source and the target get
    // different values to tell the two apart.
    source.SetResourceAbsolutePath("/res/source.xml");
    EXPECT_EQ(ReportText(source), c.sourceText);

    const FR copy = ForceCopy(source);
    EXPECT_EQ(ReportText(copy), c.copyText);
    EXPECT_EQ(copy.GetErrorCode(), source.GetErrorCode());
    EXPECT_EQ(copy.GetErrorCharacterOffset(), source.GetErrorCharacterOffset());
    EXPECT_EQ(copy.GetObjectW(), source.GetObjectW());
    ZEMUnicodeString path;
    copy.GetResourceAbsolutePath(path);
    EXPECT_EQ(path, ZEMUnicodeString("/res/source.xml")); // a copy takes the path

    // The target starts with a report and a path of its own. Assignment must replace the report,
    // or drop it where the source's code is 0, but leave the path alone.
    FR target(1, FR::FactoryNotFound);
    target.SetResourceAbsolutePath("/res/target.xml");
    target = source;
    EXPECT_EQ(ReportText(target), c.copyText);
    EXPECT_EQ(target.GetErrorCode(), source.GetErrorCode());
    EXPECT_EQ(target.GetErrorCharacterOffset(), source.GetErrorCharacterOffset());
    EXPECT_EQ(target.GetObjectW(), source.GetObjectW());
    // The variable still holds the source path from the copy check, so the comparison below can
    // succeed only if this call writes the target's path into it.
    target.GetResourceAbsolutePath(path);
    EXPECT_EQ(path, ZEMUnicodeString("/res/target.xml")); // an assignment keeps its own
  }
  // The results made in the loop are gone, and each must have returned its reference to the
  // object.
  EXPECT_EQ(object->GetRefCount(), 1);
}

TEST(FactoryResultCopy, CopiedReportsAreIndependent)
{
  FR source = ReturnError(2, FR::BadNumberOfAttributes);
  FR copy = ForceCopy(source);
  // Changing the copy must not show in the source. The second half checks the other direction for
  // assignment, by changing the source after "assigned" took its report.
  copy.AddError("in the copy", ZEMQUVErrorMgt::Error);
  EXPECT_EQ(ReportText(source), "Bad number of attributes\n");
  EXPECT_EQ(ReportText(copy), "Bad number of attributes\nin the copy\n");

  FR assigned(0, FR::ParsingError);
  assigned = source;
  source.AddError("in the source", ZEMQUVErrorMgt::Error);
  EXPECT_EQ(ReportText(assigned), "Bad number of attributes\n");
}

TEST(FactoryResultCopy, SelfAssignmentKeepsEverything)
{
  const struct
  {
    Kind kind;
    const char* text;
  } cases[] = {
      {Kind::Success, "<none>"}, {Kind::Error, "Invalid enum value\n"}, {Kind::NoErrorWithReport, "Unknown error\n"}};
  ZEMBaseUnknown_var object = NewComponent();
  for (const auto& c : cases) {
    FR result = Make(c.kind, object);
    result.SetResourceAbsolutePath("/res/self.xml");
    // The assignment through this reference must be recognised as one to itself. With two separate
    // objects, NoErrorWithReport would lose its report, as the copy test shows; here "Unknown
    // error" has to survive.
    FR& alias = result;
    result = alias;
    EXPECT_EQ(ReportText(result), c.text);
    ZEMUnicodeString path;
    result.GetResourceAbsolutePath(path);
    EXPECT_EQ(path, ZEMUnicodeString("/res/self.xml"));
  }
}

TEST(FactoryResultCopy, AssignmentReplacesTheObjectAndReport)
{
  ZEMBaseUnknown_var first = NewComponent(), second = NewComponent();
  FR result(first);
  // Replacing a success by an error must release the old object, so the count of "first" returns
  // to 1 while the result lives on.
  result = ReturnError(9, FR::EmptyPropertyString);
  EXPECT_EQ(first->GetRefCount(), 1);
  EXPECT_TRUE(result.GetObjectW().IsNull());
  EXPECT_EQ(ReportText(result), "Empty property string\n");
  EXPECT_EQ(result.GetErrorCharacterOffset(), 9);

  // Going back to success must remove the report and reset the offset from 9 to -1, leaving
  // nothing of the earlier error.
  result = ReturnSuccess(second);
  EXPECT_EQ(ReportText(result), "<none>");
  EXPECT_EQ(result.GetErrorCode(), FR::NoError);
  EXPECT_EQ(result.GetErrorCharacterOffset(), -1);
  EXPECT_EQ(result.GetObjectW(), second);
}

TEST(FactoryResult, LivesOnlyOnTheStackOrInPlace)
{
  // An ordinary new of a result must not compile, whichever constructor is used. The third line is
  // the control: it shows that the concept can be true, so the first two do not pass for an
  // unrelated reason.
  static_assert(!HeapAllocatable<FR, ZEMBaseUnknown_var>);
  static_assert(!HeapAllocatable<FR, int, FR::ErrorCode>);
  static_assert(HeapAllocatable<ZEMQUVTxtErrorReport>);
  // Raw bytes with the size and alignment of a result. Construction at a given address is still
  // allowed, but the destructor must then be called by hand, once, since nothing else ends the
  // object's life.
  alignas(FR) unsigned char storage[sizeof(FR)];
  FR* pResult = new (storage) FR(0, FR::EmptyValueJSONObject);
  EXPECT_EQ(ReportText(*pResult), "Empty value JSON object\n");
  pResult->~FR();

  // A vector builds its elements in storage it has already obtained, so it works despite the ban
  // on plain new. The second push_back may move the first element to new storage, and its report
  // must survive that.
  std::vector<FR> results;
  results.push_back(ReturnError(1, FR::InvalidAttributes));
  results.push_back(ReturnError(2, FR::ParsingError));
  EXPECT_EQ(ReportText(results[0]), "Invalid attributes\n");
  EXPECT_EQ(ReportText(results[1]), "Parsing error\n");
}

// ------------------------------------------------- sinks and reports

TEST(TxtErrorReport, KeepsEveryMessageAndFlagsOnlyErrors)
{
  ZEMQUVTxtErrorReport report;
  EXPECT_EQ(report.GetErrorOccuredFlag(), 0);
  EXPECT_TRUE(report.ToString().IsNull());
  report.AddError("a warning", ZEMQUVErrorMgt::Warning);
  // The value 7 is neither of the severities used here. Its message is kept like the others, but
  // only Error may raise the flag.
  report.AddError("a note", static_cast<ZEMQUVErrorMgt::Severity>(7));
  EXPECT_EQ(report.GetErrorOccuredFlag(), 0);
  report.AddError("an error", ZEMQUVErrorMgt::Error);
  EXPECT_EQ(report.GetErrorOccuredFlag(), 1);
  // An empty message still adds its newline, hence the two at the end of the expected text. The
  // warning must not clear a flag that is already set.
  report.AddError("", ZEMQUVErrorMgt::Warning);
  EXPECT_EQ(report.GetErrorOccuredFlag(), 1);
  EXPECT_EQ(report.ToString().ConvertToUTF8(), "a warning\na note\nan error\n\n");

  // Clone hands over ownership, so the result goes into a unique_ptr at once.
  std::unique_ptr<ZEMQUVErrorReport> clone(report.Clone());
  EXPECT_EQ(clone->ToString(), report.ToString());
  EXPECT_EQ(clone->GetErrorOccuredFlag(), 1);
  clone->AddError("clone only", ZEMQUVErrorMgt::Warning);
  EXPECT_EQ(report.ToString().ConvertToUTF8(), "a warning\na note\nan error\n\n");

  ZEMQUVTxtErrorReport copy(report);
  EXPECT_EQ(copy.ToString(), report.ToString());
  EXPECT_EQ(copy.GetErrorOccuredFlag(), 1);

  ZEMQUVTxtErrorReport assigned;
  assigned.AddError("old", ZEMQUVErrorMgt::Warning);
  assigned = report;
  EXPECT_EQ(assigned.ToString(), report.ToString());
  EXPECT_EQ(assigned.GetErrorOccuredFlag(), 1);
  ZEMQUVTxtErrorReport clean;
  // Assigning an empty report must also take the flag back from 1 to 0; merging the two flags
  // would leave it set.
  assigned = clean;
  EXPECT_EQ(assigned.GetErrorOccuredFlag(), 0);
  EXPECT_TRUE(assigned.ToString().IsNull());
}

TEST_F(ZEMQUVReportTest, SimpleErrorMgtReportsErrorsOnly)
{
  TestSink sink;
  // This sink passes over warnings entirely: no flag and no report.
  sink.AddError("a warning", ZEMQUVErrorMgt::Warning);
  EXPECT_EQ(sink.GetErrorOccuredFlag(), 0);
  EXPECT_TRUE(reports.Texts().empty());

  // The escapes are UTF-8 bytes for an accented letter. They have to reach the report unchanged,
  // so a conversion through a narrower character set on the way would show.
  sink.AddError("Bad value \xC3\xA9t\xC3\xA9", ZEMQUVErrorMgt::Error);
  EXPECT_EQ(sink.GetErrorOccuredFlag(), 1);
  ASSERT_EQ(reports.Count(), 1u);
  const ZEMQUVCapturedReport& r = reports.Reports()[0];
  // The error text arrives as the expression of a failure report and the message stays unset, so a
  // check handler has to look in the expression to find it.
  EXPECT_EQ(r.kind, ZEMQUVCheckKind::Failure);
  EXPECT_EQ(r.expression, "Bad value \xC3\xA9t\xC3\xA9");
  EXPECT_FALSE(r.hasMessage);
  EXPECT_TRUE(EndsWith(r.file, "ZEMQUVSimpleErrorMgt.cpp")) << r.file;

  std::unique_ptr<ZEMQUVErrorMgt> clone(sink.Clone());
  EXPECT_EQ(clone->GetErrorOccuredFlag(), 1);
}

// NO_QUV_ASSERT is read at the first message of the process: the child
// process of a thread-safe death test starts afresh, sets it and exits with
// the number of reports it saw.
TEST(SimpleErrorMgt, NoQuvAssertSilencesTheReports)
{
  // In this style the child runs the test binary again from the start, so messages sent by earlier
  // tests in this process cannot have fixed the setting already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code carries the result out of the child: 0 means both errors were silenced, and 100
  // means the sink failed to set its flag, which silencing must not prevent. Leaving through _Exit
  // skips the normal exit handlers, so they cannot interfere with the code.
  EXPECT_EXIT(
      {
        setenv("NO_QUV_ASSERT", "", 1);
        ZEMQUVReportCapture capture;
        TestSink sink;
        sink.AddError("silenced", ZEMQUVErrorMgt::Error);
        unsetenv("NO_QUV_ASSERT"); // read once: unsetting it changes nothing
        sink.AddError("still silenced", ZEMQUVErrorMgt::Error);
        std::_Exit(sink.GetErrorOccuredFlag() == 1 ? static_cast<int>(capture.Count()) : 100);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ErrorReportFactory, MakesEmptyTextReportsOwnedByTheCaller)
{
  // The factory is reference counted, but the reports it makes are not tied to it: each belongs to
  // the caller and is deleted through its base class.
  ZEMInterfaceVar<ZEMQUVTxtErrorReportFactory> factory =
      ZEMInterfaceVar<ZEMQUVTxtErrorReportFactory>::Adopt(new ZEMQUVTxtErrorReportFactory);
  // A const pointer to the base class is enough to create reports, so callers need not know which
  // kind of factory they hold.
  const ZEMQUVErrorReportFactory* pFactory = factory.get();
  std::unique_ptr<ZEMQUVErrorReport> first(pFactory->CreateReport());
  std::unique_ptr<ZEMQUVErrorReport> second(pFactory->CreateReport());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first.get(), second.get());
  EXPECT_NE(dynamic_cast<ZEMQUVTxtErrorReport*>(first.get()), nullptr);
  EXPECT_TRUE(first->ToString().IsNull());
  EXPECT_EQ(first->GetErrorOccuredFlag(), 0);
  // Writing to one report must leave the other null, which shows that the factory hands out no
  // shared state.
  first->AddError("x", ZEMQUVErrorMgt::Error);
  EXPECT_TRUE(second->ToString().IsNull());

  EXPECT_STREQ(factory->IsA(), "ZEMQUVTxtErrorReportFactory");
  EXPECT_NE(factory->IsAKindOf("ZEMQUVErrorReportFactory"), 0);
  EXPECT_NE(factory->IsAKindOf("ZEMBaseUnknown"), 0);
}

} // namespace
