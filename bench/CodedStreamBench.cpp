// The coded streams over memory: 4096 varints of 1, 3, 5 and 10 bytes,
// fixed 32- and 64-bit values and short strings, written and read, beside a
// plain hand-written loop over a byte array (the fastest way to do the same
// work). Each benchmark reports items (values) per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCodedInputStream.h"
#include "ZEMQUVCodedOutputStream.h"

namespace {

// Measures encoding and decoding of varints, fixed-width integers and short strings, through the
// coded streams and through plain loops over a byte buffer. Values and MixedVarints prepare the
// input outside the timed loops, with no outside source of randomness, so a baseline and its coded
// counterpart work on the same numbers. The readers return a sum or a total length, which is
// handed to DoNotOptimize so that the decoding cannot be dropped. Benchmarks that write and read
// in one iteration count two items per value, the others one. The per-iteration streams are built
// inside the timed loop, so their set-up is part of the cost.
constexpr int kCount = 4096;

// kCount values whose varint takes exactly i_bytes bytes (1, 3, 5 or 10).
std::vector<std::uint64_t> Values(int i_bytes)
{
  std::vector<std::uint64_t> values(kCount);
  for (int i = 0; i < kCount; ++i) {
    // The multiplication is done in 64 bits and spreads the small index over many bits; each case
    // below then keeps the bits it needs and sets a high bit that fixes the length.
    const std::uint64_t low = static_cast<std::uint64_t>(i) * 2654435761u;
    switch (i_bytes) {
    case 1:
      // Seven bits fit in one byte, so the range is 0 to 127.
      values[i] = low & 0x7F;
      break;
    case 3:
      // Bit 14 forces a third byte, since two bytes hold 14 bits, and the mask keeps the value
      // below 2^21, the limit of three bytes.
      values[i] = (1u << 14) | (low & 0x1FFFFF & ~(1u << 21));
      break;
    case 5:
      // At least 0xF0000000, above the 28 bits that four bytes hold, yet still within 32 bits.
      // SumOfVarints and CodedWriteVarint depend on that when they use the 32-bit calls for five
      // bytes.
      values[i] = 0xF0000000u | (low & 0x0FFFFFFF);
      break;
    default:
      // With bit 63 set the value has 64 significant bits; nine bytes hold 63, so a tenth is
      // needed. Any length other than 1, 3 or 5 ends up here.
      values[i] = (1ULL << 63) | low;
      break;
    }
  }
  return values;
}

// --- the hand-written baseline -----------------------------------------------

inline unsigned char* PutVarint(unsigned char* p, std::uint64_t v)
{
  // Seven bits go out per byte, lowest first, with the top bit set while more follow. 300 becomes
  // 0xAC, then 300 >> 7 = 2 is written as the final 0x02. Zero skips the loop and still takes one
  // byte. The caller must provide room for up to ten bytes.
  while (v > 127) {
    *p++ = static_cast<unsigned char>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<unsigned char>(v);
  return p;
}

// Decodes one varint and returns the position after it. Reading 0xAC 0x02 gives 44 + (2 << 7) =
// 300. Input that stops in the middle of a number yields the bits read so far, with no error
// reported.
inline const unsigned char* GetVarint(const unsigned char* p, const unsigned char* end, std::uint64_t& o_v)
{
  std::uint64_t v = 0;
  // The shift runs from 0 to 63, which allows ten bytes at most and keeps the shift below the
  // 64-bit width.
  for (int shift = 0; p < end && shift < 70; shift += 7) {
    const unsigned char b = *p++;
    v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) break;
  }
  o_v = v;
  return p;
}

void BaselineWriteVarint(benchmark::State& state)
{
  const std::vector<std::uint64_t> values = Values(static_cast<int>(state.range(0)));
  // Ten bytes is the longest varint of a 64-bit value, so the buffer suits all the arguments.
  std::vector<unsigned char> buffer(kCount * 10);
  for (auto _ : state) {
    unsigned char* p = buffer.data();
    for (std::uint64_t v : values)
      p = PutVarint(p, v);
    benchmark::DoNotOptimize(p);
    // Makes the compiler treat the buffer as observed, so the byte stores cannot be removed as
    // dead.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BaselineWriteVarint)->Arg(1)->Arg(3)->Arg(5)->Arg(10);

void BaselineReadVarint(benchmark::State& state)
{
  const std::vector<std::uint64_t> values = Values(static_cast<int>(state.range(0)));
  std::vector<unsigned char> buffer(kCount * 10);
  // Ends up just past the last byte written, not at the end of the buffer, and so gives GetVarint
  // its real limit.
  unsigned char* end = buffer.data();
  for (std::uint64_t v : values)
    end = PutVarint(end, v);
  for (auto _ : state) {
    const unsigned char* p = buffer.data();
    std::uint64_t sum = 0, v;
    for (int i = 0; i < kCount; ++i) {
      p = GetVarint(p, end, v);
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BaselineReadVarint)->Arg(1)->Arg(3)->Arg(5)->Arg(10);

// --- the coded streams -------------------------------------------------------

// Reads kCount values with Read and answers their sum.
template <class T, int (ZEMQUVCodedInputStream::*Read)(T&)> std::uint64_t SumOf(ZEMQUVCodedInputStream& io_in)
{
  // Unsigned arithmetic wraps by definition, so large values and converted negative ones can be
  // summed without undefined overflow.
  std::uint64_t sum = 0;
  T v;
  for (int i = 0; i < kCount; ++i) {
    (io_in.*Read)(v);
    sum += static_cast<std::uint64_t>(v);
  }
  return sum;
}

// Varints of up to 5 bytes as 32-bit values, longer ones as 64-bit.
std::uint64_t SumOfVarints(ZEMQUVCodedInputStream& io_in, int i_bytes)
{
  return i_bytes <= 5 ? SumOf<unsigned int, &ZEMQUVCodedInputStream::ReadVarUInt32>(io_in)
                      : SumOf<ZEMULONG64, &ZEMQUVCodedInputStream::ReadVarUInt64>(io_in);
}

void WriteFixed(ZEMQUVCodedOutputStream& io_out, const std::vector<std::uint64_t>& i_values, int i_width)
{
  // Width 4 keeps the low 32 bits of each value; any other width writes all 64. SumOfFixed must be
  // given the same width to read the data back in step.
  if (i_width == 4)
    for (std::uint64_t v : i_values)
      io_out.WriteUInt32(static_cast<unsigned int>(v));
  else
    for (std::uint64_t v : i_values)
      io_out.WriteUInt64(v);
}

std::uint64_t SumOfFixed(ZEMQUVCodedInputStream& io_in, int i_width)
{
  return i_width == 4 ? SumOf<unsigned int, &ZEMQUVCodedInputStream::ReadUInt32>(io_in)
                      : SumOf<ZEMULONG64, &ZEMQUVCodedInputStream::ReadUInt64>(io_in);
}

// Reads kCount strings and answers their total length.
std::size_t LengthOfStrings(ZEMQUVCodedInputStream& io_in)
{
  // One string object receives all the reads, whereas BaselineString constructs a new one for each
  // value.
  ZEMUnicodeString s;
  std::size_t total = 0;
  for (int i = 0; i < kCount; ++i) {
    io_in.ReadUnicodeString(s);
    total += static_cast<std::size_t>(s.GetLengthInChar());
  }
  return total;
}

void CodedWriteVarint(benchmark::State& state)
{
  const int bytes = static_cast<int>(state.range(0));
  const std::vector<std::uint64_t> values = Values(bytes);
  for (auto _ : state) {
    // The argument is the exact encoded size, for example 4096 * 3 = 12288 bytes for three-byte
    // varints.
    ZEMQUVArrayOutputStream array(kCount * bytes);
    ZEMQUVCodedOutputStream out(&array);
    // The branch sits outside the loops, so it is taken once per iteration and not once per value.
    if (bytes <= 5)
      for (std::uint64_t v : values)
        out.WriteVarUInt32(static_cast<unsigned int>(v));
    else
      for (std::uint64_t v : values)
        out.WriteVarUInt64(v);
    benchmark::DoNotOptimize(array.GetArray());
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(CodedWriteVarint)->Arg(1)->Arg(3)->Arg(5)->Arg(10);

void CodedReadVarint(benchmark::State& state)
{
  const int bytes = static_cast<int>(state.range(0));
  const std::vector<std::uint64_t> values = Values(bytes);
  ZEMQUVArrayOutputStream array;
  {
    // The inner block ends the coded output stream before the timed loop reads the array. The
    // 64-bit writer serves all lengths here, because a varint's bytes depend on the value and not
    // on the width of its type.
    ZEMQUVCodedOutputStream out(&array);
    for (std::uint64_t v : values)
      out.WriteVarUInt64(v);
  }
  for (auto _ : state) {
    // A new source per iteration starts again at the first byte. The bytes stay in the array
    // declared above, which outlives every source.
    ZEMQUVArrayInputStream source(array.GetArray(), array.GetSize(), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVCodedInputStream in(&source);
    benchmark::DoNotOptimize(SumOfVarints(in, bytes));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(CodedReadVarint)->Arg(1)->Arg(3)->Arg(5)->Arg(10);

// Varints of 1 to 5 bytes in a pseudo-random order, as in real data, where
// the length of the next one cannot be predicted: the hand-written loop
// beside the coded stream.
std::vector<unsigned char> MixedVarints()
{
  // Sized for the longest case, five bytes per value, and cut to the bytes really written at the
  // end.
  std::vector<unsigned char> bytes(kCount * 5);
  unsigned char* end = bytes.data();
  // The fixed seed gives both mixed benchmarks the same sequence of lengths and values.
  std::uint64_t state = 12345;
  for (int i = 0; i < kCount; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Takes higher bits of the generator, because the low bits of one with a power-of-two modulus
    // repeat in short cycles.
    const int length = 1 + static_cast<int>((state >> 33) % 5);
    // The leading bit sets the length and random bits fill the places below it. Length 3 gives
    // 2^14 plus 14 random bits, so 16384 to 32767. Length 1 has no places to fill and is always
    // the value 1.
    end = PutVarint(end, (1ULL << (7 * (length - 1))) | ((state >> 7) & ((1ULL << (7 * (length - 1))) - 1)));
  }
  bytes.resize(static_cast<size_t>(end - bytes.data()));
  return bytes;
}

void BaselineReadVarintMixed(benchmark::State& state)
{
  const std::vector<unsigned char> bytes = MixedVarints();
  for (auto _ : state) {
    const unsigned char* p = bytes.data();
    std::uint64_t sum = 0, v;
    for (int i = 0; i < kCount; ++i) {
      p = GetVarint(p, bytes.data() + bytes.size(), v);
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BaselineReadVarintMixed);

void CodedReadVarintMixed(benchmark::State& state)
{
  std::vector<unsigned char> bytes = MixedVarints();
  for (auto _ : state) {
    ZEMQUVArrayInputStream source(bytes.data(), static_cast<int>(bytes.size()), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVCodedInputStream in(&source);
    // The values would fit in 32 bits, but the 64-bit reader matches the 64-bit result of
    // GetVarint in the baseline.
    benchmark::DoNotOptimize(SumOf<ZEMULONG64, &ZEMQUVCodedInputStream::ReadVarUInt64>(in));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(CodedReadVarintMixed);

// Signed varints add the ZigZag step.
void CodedWriteReadVarInt64(benchmark::State& state)
{
  const std::vector<std::uint64_t> values = Values(5);
  for (auto _ : state) {
    ZEMQUVArrayOutputStream array(kCount * 6);
    ZEMQUVCodedOutputStream out(&array);
    for (std::uint64_t v : values)
      out.WriteVarInt64(-static_cast<ZEMLONG64>(v));
    ZEMQUVArrayInputStream source(array.GetArray(), array.GetSize(), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVCodedInputStream in(&source);
    benchmark::DoNotOptimize(SumOf<ZEMLONG64, &ZEMQUVCodedInputStream::ReadVarInt64>(in));
  }
  state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(CodedWriteReadVarInt64);

// --- fixed-width values ------------------------------------------------------

void BaselineFixed(benchmark::State& state)
{
  const int width = static_cast<int>(state.range(0));
  const std::vector<std::uint64_t> values = Values(10);
  // Sized for width 8; width 4 uses the first half.
  std::vector<unsigned char> buffer(kCount * 8);
  for (auto _ : state) {
    unsigned char* p = buffer.data();
    // Stores the lowest byte first, and the read loop below rebuilds the value in the same order.
    // For width 4 the upper half of each value is dropped.
    for (std::uint64_t v : values) {
      for (int b = 0; b < width; ++b)
        p[b] = static_cast<unsigned char>(v >> (8 * b));
      p += width;
    }
    std::uint64_t sum = 0;
    const unsigned char* q = buffer.data();
    for (int i = 0; i < kCount; ++i) {
      std::uint64_t v = 0;
      for (int b = 0; b < width; ++b)
        v |= static_cast<std::uint64_t>(q[b]) << (8 * b);
      q += width;
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BaselineFixed)->Arg(4)->Arg(8);

void CodedFixed(benchmark::State& state)
{
  const int width = static_cast<int>(state.range(0));
  const std::vector<std::uint64_t> values = Values(10);
  for (auto _ : state) {
    ZEMQUVArrayOutputStream array(kCount * width);
    ZEMQUVCodedOutputStream out(&array);
    WriteFixed(out, values, width);
    ZEMQUVArrayInputStream source(array.GetArray(), array.GetSize(), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVCodedInputStream in(&source);
    benchmark::DoNotOptimize(SumOfFixed(in, width));
  }
  state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(CodedFixed)->Arg(4)->Arg(8);

// --- strings -----------------------------------------------------------------

const char* const kText = "PropertyName_042"; // 16 ASCII characters

void BaselineString(benchmark::State& state)
{
  const size_t n = std::strlen(kText);
  // One length byte plus the characters, 17 bytes per string.
  std::vector<unsigned char> buffer(kCount * (n + 1));
  // Converted once before the loop, so the baseline starts from 16-bit units and times the
  // narrowing and widening but not this conversion.
  const std::u16string text = ZEMUnicodeString(kText).Units();
  for (auto _ : state) {
    unsigned char* p = buffer.data();
    for (int i = 0; i < kCount; ++i) {
      *p++ = static_cast<unsigned char>(n);
      for (char16_t c : text)
        *p++ = static_cast<unsigned char>(c); // ASCII only
    }
    const unsigned char* q = buffer.data();
    size_t total = 0;
    for (int i = 0; i < kCount; ++i) {
      // A single byte is enough for the length as long as kText stays below 256 characters.
      const size_t len = *q++;
      std::u16string s(len, u'\0');
      for (size_t k = 0; k < len; ++k)
        s[k] = q[k];
      q += len;
      total += s.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BaselineString);

void CodedString(benchmark::State& state)
{
  const ZEMUnicodeString text(kText);
  for (auto _ : state) {
    // 17 is one length byte plus the 16 characters of kText, and has to follow if that text
    // changes.
    ZEMQUVArrayOutputStream array(kCount * 17);
    ZEMQUVCodedOutputStream out(&array);
    for (int i = 0; i < kCount; ++i)
      out.WriteUnicodeString(text);
    ZEMQUVArrayInputStream source(array.GetArray(), array.GetSize(), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVCodedInputStream in(&source);
    benchmark::DoNotOptimize(LengthOfStrings(in));
  }
  state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(CodedString);

// --- writes and reads apart, as the peers measure them ----------------------

void CodedWriteFixed(benchmark::State& state)
{
  const int width = static_cast<int>(state.range(0));
  const std::vector<std::uint64_t> values = Values(10);
  for (auto _ : state) {
    ZEMQUVArrayOutputStream array(kCount * width);
    ZEMQUVCodedOutputStream out(&array);
    WriteFixed(out, values, width);
    benchmark::DoNotOptimize(array.GetArray());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(CodedWriteFixed)->Arg(4)->Arg(8);

void CodedReadFixed(benchmark::State& state)
{
  const int width = static_cast<int>(state.range(0));
  // All bytes are equal, so the values read are the same in any byte order and for both widths no
  // writer is needed.
  std::vector<unsigned char> bytes(kCount * width, 0x5A);
  for (auto _ : state) {
    ZEMQUVArrayInputStream source(bytes.data(), static_cast<int>(bytes.size()), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVCodedInputStream in(&source);
    benchmark::DoNotOptimize(SumOfFixed(in, width));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(CodedReadFixed)->Arg(4)->Arg(8);

void CodedWriteString(benchmark::State& state)
{
  // The text is converted once, outside the timed loop.
  const ZEMUnicodeString text(kText);
  for (auto _ : state) {
    ZEMQUVArrayOutputStream array(kCount * 17);
    ZEMQUVCodedOutputStream out(&array);
    for (int i = 0; i < kCount; ++i)
      out.WriteUnicodeString(text);
    benchmark::DoNotOptimize(array.GetArray());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(CodedWriteString);

void CodedReadString(benchmark::State& state)
{
  const size_t n = std::strlen(kText);
  std::vector<unsigned char> bytes;
  for (int i = 0; i < kCount; ++i) {
    // Lays the strings out by hand as a length byte followed by the characters, so no output
    // stream takes part. A length below 128 is the same as its one-byte varint.
    bytes.push_back(static_cast<unsigned char>(n));
    bytes.insert(bytes.end(), kText, kText + n);
  }
  for (auto _ : state) {
    ZEMQUVArrayInputStream source(bytes.data(), static_cast<int>(bytes.size()), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVCodedInputStream in(&source);
    benchmark::DoNotOptimize(LengthOfStrings(in));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(CodedReadString);

} // namespace
