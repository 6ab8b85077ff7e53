// Boxes a value through the installed library and reads it back.
#include <cstdio>

#include "ZEMBoxingOfint.h"

int main()
{
  ZEMBaseUnknown_var box = ZEMBoxingOfint::Box(41);
  ZEMIQUVValues_var values(box.get());
  int out = 0;
  if (values.IsNull() || ZEMBoxingOfint::Unbox(box, out) != S_OK || out != 41) {
    std::puts("consumer: FAILED");
    return 1;
  }
  std::printf("consumer: a %s box holding %d\n", values->GetType(), out);
  return 0;
}
