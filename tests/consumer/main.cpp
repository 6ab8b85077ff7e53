// Boxes a value through the installed library and reads it back, and makes
// the extended introspection of an introspectable class.
#include <cstdio>

#include "ZEMBoxingOfint.h"
#include "ZEMQUVIntrospectableExImpl.h"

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

  // Without a meta-class nothing is described: the default step is answered
  // and no report is made.
  ZEMIQUVIntrospectableEx_var ex = ZEMIQUVIntrospectableEx_var::Adopt(ZEMQUVCreateIntrospectableExImpl(nullptr));
  if (ex.IsNull() || ex->GetSingleStepValue("Width") != 1.0) {
    std::puts("consumer: FAILED (extended introspection)");
    return 1;
  }
  std::puts("consumer: an extended introspection made");
  return 0;
}
