// The hot path of the value codecs: int and double text in and out, and the
// text of a point, called directly and through ZEMQUVStream by type name
// (which adds the normalisation of the type name and the cache lookup).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ZEMBoxingOfZEMMathPoint.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVMathCodecs.h"
#include "ZEMQUVScalarCodecs.h"
#include "ZEMQUVStream.h"

static void IntFactory(benchmark::State& state)
{
  const ZEMUnicodeString text("-123456");
  for (auto _ : state) benchmark::DoNotOptimize(ZEMQUVintFactory(text));
}
BENCHMARK(IntFactory);

static void IntSerializer(benchmark::State& state)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(-123456);
  ZEMUnicodeString text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZEMQUVintSerializer(value, text));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(IntSerializer);

static void DoubleFactory(benchmark::State& state)
{
  const ZEMUnicodeString text("-1234.5678");
  for (auto _ : state) benchmark::DoNotOptimize(ZEMQUVdoubleFactory(text));
}
BENCHMARK(DoubleFactory);

static void DoubleSerializer(benchmark::State& state)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfdouble::Box(-1234.5678);
  ZEMUnicodeString text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZEMQUVdoubleSerializer(value, text));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(DoubleSerializer);

static void PointFactory(benchmark::State& state)
{
  const ZEMUnicodeString text("1.5 -2.25 300");
  for (auto _ : state) benchmark::DoNotOptimize(ZEMQUVZEMMathPointFactory(text));
}
BENCHMARK(PointFactory);

// The point of "1 2 3" beside its floor, the three strtod calls that read
// the same numbers from a narrow text: the ratio of the two is the cost of the
// codec around the number reading.
static void PointFactoryOneTwoThree(benchmark::State& state)
{
  const ZEMUnicodeString text("1 2 3");
  for (auto _ : state)
    benchmark::DoNotOptimize(ZEMQUVZEMMathPointFactory(text));
}
BENCHMARK(PointFactoryOneTwoThree);

static void PointThreeStrtod(benchmark::State& state)
{
  const char* text = "1 2 3";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    char* end = nullptr;
    double p[3];
    p[0] = std::strtod(text, &end);
    p[1] = std::strtod(end, &end);
    p[2] = std::strtod(end, &end);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(PointThreeStrtod);

// A point whose numbers the one-pass reading leaves to the general one (an
// exponent beyond 10^22, more digits than a double's integer holds, a
// hexadecimal number): the cost of the pass that gives up, and of the
// splitting and narrowing it spares the common texts.
static void PointFactoryGeneralReading(benchmark::State& state)
{
  const ZEMUnicodeString text("1e30 12345678901234567890 0x10");
  for (auto _ : state)
    benchmark::DoNotOptimize(ZEMQUVZEMMathPointFactory(text));
}
BENCHMARK(PointFactoryGeneralReading);

static void PointSerializer(benchmark::State& state)
{
  const ZEMBaseUnknown_var value = ZEMBoxingOfZEMMathPoint::Box(ZEMMathPoint(1.5, -2.25, 300));
  ZEMUnicodeString text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZEMQUVZEMMathPointSerializer(value, text));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(PointSerializer);

// Through the stream: the build tree is laid out as an installation root
// (programs in bin/, dictionaries in code/dictionary/), so unless
// ZEMInstallPath is set it names the tree the program runs from.
static void UseBuildTreeAsInstallRoot()
{
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) setenv("ZEMInstallPath", program.parent_path().parent_path().c_str(), 0);
}

static void PointFactoryByTypeName(benchmark::State& state)
{
  UseBuildTreeAsInstallRoot();
  const ZEMUnicodeString type("ZEMMathPoint");
  const ZEMUnicodeString text("1.5 -2.25 300");
  if (ZEMQUVStream::CreatePropertyFromString(type, text).GetErrorCode() != ZEMQUVFactoryResult::NoError) {
    state.SkipWithError("ZEMMathPoint has no reader: ZEMInstallPath names no root with the library's dictionary");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ZEMQUVStream::CreatePropertyFromString(type, text));
}
BENCHMARK(PointFactoryByTypeName);

static void IntSerializerByTypeName(benchmark::State& state)
{
  UseBuildTreeAsInstallRoot();
  const ZEMUnicodeString type("int");
  const ZEMBaseUnknown_var value = ZEMBoxingOfint::Box(-123456);
  ZEMUnicodeString text;
  if (ZEMQUVStream::CreateStringFromProperty(type, value, text) != S_OK) {
    state.SkipWithError("int has no writer: ZEMInstallPath names no root with the library's dictionary");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ZEMQUVStream::CreateStringFromProperty(type, value, text));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(IntSerializerByTypeName);
