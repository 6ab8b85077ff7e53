// Numbers of attribute text under a C library locale with a decimal comma
// (as a program gets from setlocale(LC_ALL, "") for a German user): the
// readers and writers keep "." as the decimal point of attribute text and
// honour only the user's local decimal character. Each check runs in a child
// process, whose exit code is its number of failed checks (each failure is
// written to standard error).
#include <gtest/gtest.h>

#include "ZEMQUVTestSupport.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "ZEMBoxingOfZEMMathLine.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMQUVDuration.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfvector_double.h"
#include "ZEMQUVDurationCodecs.h"
#include "ZEMQUVListCodecs.h"
#include "ZEMQUVMathCodecs.h"
#include "ZEMQUVScalarCodecs.h"

using namespace codectest;

namespace {

class Checks
{
public:
  void operator()(bool i_ok, const std::string& i_what)
  {
    if (i_ok) return;
    std::fprintf(stderr, "failed: %s\n", i_what.c_str());
    ++_failures;
  }
  int Failures() const { return _failures; }

private:
  int _failures = 0;
};

template <class Box> bool Holds(const ZEMQUVFactoryResult& i_result, const typename Box::ValueType& i_expected)
{
  typename Box::ValueType value{};
  return i_result.GetErrorCode() == ZEMQUVFactoryResult::NoError && Box::Unbox(i_result.GetObjectW(), value) == S_OK &&
         value == i_expected;
}

std::string Written(HRESULT (*i_serializer)(const ZEMBaseUnknown_var&, ZEMUnicodeString&),
                    const ZEMBaseUnknown_var& i_value)
{
  ZEMUnicodeString text;
  return i_serializer(i_value, text) == S_OK ? text.ConvertToUTF8() : "<failed>";
}

// The fractional numbers of every kind of reader, and the writers.
void ReadAndWrite(Checks& check, const char* i_label)
{
  const std::string label = std::string(" (") + i_label + ")";
  check(Holds<ZEMBoxingOfdouble>(ZEMQUVdoubleFactory(U("1.5")), 1.5), "double 1.5" + label);
  check(Holds<ZEMBoxingOfdouble>(ZEMQUVdoubleFactory(U("-2.5e-1")), -0.25), "double -2.5e-1" + label);
  check(Holds<ZEMBoxingOffloat>(ZEMQUVfloatFactory(U("0.75")), 0.75f), "float 0.75" + label);
  check(Holds<ZEMBoxingOfZEMMathPoint>(ZEMQUVZEMMathPointFactory(U("1.5 2 3")), ZEMMathPoint(1.5, 2, 3)),
        "point 1.5 2 3" + label);
  check(Holds<ZEMBoxingOfvector_double>(ZEMQUVvector_doubleFactory(U("1 2.5 -3e2")), std::vector<double>{1, 2.5, -300}),
        "vector_double 1 2.5 -3e2" + label);
  ZEMMathLine line;
  const ZEMQUVFactoryResult lineResult = ZEMQUVZEMMathLineFactory(U("x=0.5 vz=1"));
  check(ZEMBoxingOfZEMMathLine::Unbox(lineResult.GetObjectW(), line) == S_OK && line.GetOrigin().x == 0.5,
        "line x=0.5 vz=1" + label);
  check(Holds<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U("0:1:30.5")), ZEMQUVDuration(90.5f)),
        "duration 0:1:30.5" + label);
  check(Holds<ZEMBoxingOfZEMQUVDuration>(ZEMQUVZEMQUVDurationFactory(U("2.5")), ZEMQUVDuration(2.5f)),
        "duration 2.5" + label);
  // A comma is a decimal point only when it is the user's character.
  const bool commaIsLocal = ZEMSysGetLocalDecimalChar() == ',';
  check(commaIsLocal ? Holds<ZEMBoxingOfdouble>(ZEMQUVdoubleFactory(U("1,5")), 1.5)
                     : ZEMQUVdoubleFactory(U("1,5")).GetErrorCode() == ZEMQUVFactoryResult::InvalidAttributes,
        "double 1,5" + label);

  check(Written(&ZEMQUVdoubleSerializer, ZEMBoxingOfdouble::Box(1.5)) == "1.5", "double written 1.5" + label);
  check(Written(&ZEMQUVZEMQUVDurationSerializer, ZEMBoxingOfZEMQUVDuration::Box(ZEMQUVDuration(30.25f))) == "0:0:30.25",
        "duration written 0:0:30.25" + label);
}

int ReadAndWriteUnderCommaLocale()
{
  Checks check;
  ReadAndWrite(check, "user's decimal character '.'");
  ZEMSysSetLocalDecimalChar(',');
  ReadAndWrite(check, "user's decimal character ','");
  ZEMSysSetLocalDecimalChar('.');
  return check.Failures();
}

TEST(CLocaleNumbersDeathTest, AttributeNumbersIgnoreTheCLibraryLocale)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(ZEMQUVRunUnderCommaLocale(&ReadAndWriteUnderCommaLocale)), ::testing::ExitedWithCode(0), "");
}

} // namespace
