#pragma once
// Helpers of the codec tests: texts, results, unboxing, the local decimal
// character.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ZEMQUVErrorReport.h"
#include "ZEMQUVFactoryResult.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMSysEnvironment.h"
#include "ZEMUnicodeString.h"

namespace codectest {

using json = nlohmann::json;

inline ZEMUnicodeString U(const char* i_utf8)
{
  return ZEMUnicodeString(i_utf8);
}

inline std::string Utf8(const ZEMUnicodeString& i_text)
{
  return i_text.ConvertToUTF8();
}

// The text of a result's report ("<no report>" without one).
inline std::string ErrorText(const ZEMQUVFactoryResult& i_result)
{
  const ZEMQUVErrorReport* pReport = i_result.GetErrorReport();
  return pReport ? Utf8(pReport->ToString()) : "<no report>";
}

// The value a successful result holds, or nothing (with a failure) when the
// result is an error or holds a box of another type.
template <class Box> std::optional<typename Box::ValueType> ValueOf(const ZEMQUVFactoryResult& i_result)
{
  if (i_result.GetErrorCode() != ZEMQUVFactoryResult::NoError) {
    ADD_FAILURE() << "error " << i_result.GetErrorCode() << ": " << ErrorText(i_result);
    return std::nullopt;
  }
  typename Box::ValueType value{};
  if (FAILED(Box::Unbox(i_result.GetObjectW(), value))) {
    ADD_FAILURE() << "the result holds no " << Box::ClassName();
    return std::nullopt;
  }
  return value;
}

// Expects an error result at offset 0 with the given code and report text.
inline void ExpectError(const ZEMQUVFactoryResult& i_result, ZEMQUVFactoryResult::ErrorCode i_code,
                        const std::string& i_message)
{
  EXPECT_EQ(i_result.GetErrorCode(), i_code);
  EXPECT_EQ(i_result.GetErrorCharacterOffset(), 0);
  EXPECT_EQ(ErrorText(i_result), i_message + "\n");
  EXPECT_FALSE(i_result.GetObjectW());
}

inline void ExpectError(const ZEMQUVFactoryResult& i_result, ZEMQUVFactoryResult::ErrorCode i_code)
{
  ExpectError(i_result, i_code, ZEMQUVFactoryResult::GetErrorCodeText(i_code));
}

// Sets the user's local decimal character while it lives ("." again after).
class LocalDecimalChar
{
public:
  explicit LocalDecimalChar(char i_char) { ZEMSysSetLocalDecimalChar(i_char); }
  ~LocalDecimalChar() { ZEMSysSetLocalDecimalChar('.'); }
  LocalDecimalChar(const LocalDecimalChar&) = delete;
  LocalDecimalChar& operator=(const LocalDecimalChar&) = delete;
};

// Fixture of the codec tests: no codec makes a check report.
class CodecTest : public ZEMQUVReportTest
{
protected:
  void TearDown() override
  {
    ZEMSysSetLocalDecimalChar('.');
    EXPECT_TRUE(reports.Texts().empty());
  }
};

} // namespace codectest
