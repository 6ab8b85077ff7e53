// A walk along the main road of the library, as far as it stands today.
//
// Every property value that crosses a library interface travels as a boxed
// value: a reference-counted component holding one value of a known type.
#include <cstdio>

#include "ZEMBoxingOfZEMAngle.h"
#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"

namespace {
void Step(const char* i_title) { std::printf("\n== %s\n", i_title); }
} // namespace

int main()
{
  Step("Boxing values");
  ZEMBaseUnknown_var width = ZEMBoxingOfint::Box(640);
  ZEMBaseUnknown_var title = ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString("Main window"));
  ZEMBaseUnknown_var origin = ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1.0, 2.0, 0.5));
  for (const ZEMBaseUnknown_var& v : {width, title, origin}) {
    // The values interface answers the type name of any box.
    ZEMIQUVValues_var values(v.get());
    std::printf("a %-16s box (class %s)\n", values->GetType(), v->IsA());
  }

  Step("Interface queries");
  ZEMIQUVValues_var values(width.get());
  std::printf("the int box answers ZEMIQUVValues: %s\n", values.IsNull() ? "no" : "yes");
  std::printf("it is a kind of \"ZEMIQUVValues\": %s\n", width->IsAKindOf("ZEMIQUVValues") ? "yes" : "no");

  Step("Equality is by type name and value, never by identity");
  ZEMBaseUnknown_var again = ZEMBoxingOfint::Box(640);
  std::printf("Box(640) equals another Box(640): %s (same object: %s)\n", values->Equals(again) ? "yes" : "no",
              width.get() == again.get() ? "yes" : "no");
  ZEMBaseUnknown_var angle = ZEMBoxingOfZEMAngle::Box(0.5);
  ZEMBaseUnknown_var half = ZEMBoxingOfdouble::Box(0.5);
  std::printf("an angle of 0.5 equals a double of 0.5: %s\n",
              ZEMIQUVValues_var(angle.get())->Equals(half) ? "yes" : "no");
  std::printf("the small ints are shared: Box(1) twice is one object: %s\n",
              ZEMBoxingOfint::Box(1).get() == ZEMBoxingOfint::Box(1).get() ? "yes" : "no");

  Step("Unboxing");
  int w = 0;
  HRESULT rc = ZEMBoxingOfint::Unbox(width, w);
  std::printf("Unbox int: rc=%d value=%d\n", rc, w);
  bool visible = false;
  rc = ZEMBoxingOfbool::Unbox(width, visible);
  std::printf("an int box unboxes as bool too: rc=%d value=%s\n", rc, visible ? "true" : "false");
  double d = -1;
  rc = ZEMBoxingOfdouble::Unbox(angle, d);
  std::printf("an angle box refused as double: rc=0x%08X, value untouched: %g\n", static_cast<unsigned>(rc), d);
  ZEMUnicodeString text;
  ZEMBoxingOfZEMUnicodeString::Unbox(title, text);
  std::printf("the title reads back as \"%s\"\n", text.ConvertToUTF8().c_str());
  return 0;
}
