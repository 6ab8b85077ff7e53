// Handler information nested far deeper than a recursive copy could follow:
// marking its type reads it where it is stored and raises the JSON type error
// (it is no text) instead of exhausting the stack. Run in a child process,
// since the old fault was a crash.
#include <cstdlib>
#include <string>

#include "DiagnosticsSupport.h"

namespace {
using S = ZEMQUVIntroDumpServices;

class DeepHandlerInformationDeathTest : public DiagnosticsTest
{
};

// Exit codes of the child: 0 when the mark raised type error 302 once and
// queued nothing.
[[noreturn]] void MarkDeepInformationAndExit()
{
  int code = 1;
  try {
    S::MarkHandlerInformationFromType("Deep");
    code = 2;
  } catch (const json::type_error& e) {
    code = e.id == 302 ? 0 : 3;
  }
  if (code == 0) {
    S::MarkHandlerInformationFromType("Deep"); // marked already: nothing happens
    if (!S::FlushHandlerInformation().empty()) code = 4;
  }
  std::_Exit(code);
}
} // namespace

TEST_F(DeepHandlerInformationDeathTest, MarkingRaisesTheTypeErrorWithoutCopying)
{
  const int depth = 200000;
  WriteDumpFile("DiagHandlersDeep", R"({"Deep": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
  ASSERT_NO_THROW(S::LoadHandlerInformation("DiagHandlersDeep"));
  EXPECT_EXIT(MarkDeepInformationAndExit(), ::testing::ExitedWithCode(0), "");
}
