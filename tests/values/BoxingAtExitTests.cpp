// Boxing while the process exits: statics destroyed before the shared boxes
// are released get the shared boxes; those destroyed after it get boxes of
// their own. Run in a child process, since the old fault was a crash at exit.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

TEST(BoxesAtExit, StaticsBoxAndUnboxWhileTheProcessExits)
{
  const std::string command =
      std::string("'") + BRANNOX_BOXING_AT_EXIT_CHILD + "' '" + BRANNOX_BOXING_AT_EXIT_LIBRARY + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_EQ(output, "main: shared\n"
                    "global destructor: shared\n"
                    "exit handler: fresh\n");
}
