// The coded streams: the wire format, the call shape on the byte streams,
// varint limits, strings and every way a source can fail.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "StreamTestUtil.h"
#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCodedInputStream.h"
#include "ZEMQUVCodedOutputStream.h"
#include "ZEMQUVTestSupport.h"

using namespace streamtest;

namespace {

// Checks the coded writer and reader against exact bytes, error kinds, report texts and the number
// of calls made on the underlying stream. WriteCases drives the writer tests, first into a sink
// that logs each call and then into a memory array; VarintCases drives the reader, with the same
// bytes served from memory and in small chunks. Later tests write a series of values and read it
// back in the same order, which matters because the values carry no type tag. The fixture's
// reports list keeps growing during a test, so tests clear it before they compare the whole list
// again.
typedef ZEMQUVCodedInputStream CIS;
typedef ZEMQUVCodedOutputStream COS;

// Compared character for character with the reported text, so the wording and the closing bar must
// match exactly.
const char* const kTooBig32 = "The decoding varint was 5 bytes long bug the MS bytes was too big|";
const char* const kLastMSB = "we have reached the last byte and its MSB is 1|";
const char* const kTenth = "the 10th byte of a 64bits varint is not 0x01|";

// Gives tests access to the protected SetError of the coded streams.
class CodedOut : public COS
{
public:
  using COS::COS;
  using COS::SetError;
};
class CodedIn : public CIS
{
public:
  using CIS::CIS;
  using CIS::SetError;
};

// --- error kinds -------------------------------------------------------------

class CodedStreamErrorKinds : public ZEMQUVReportTest
{
};

// The two enums number their kinds differently: DecodingError is 2 on the input side only, so
// InvalidInput is 3 there and 2 on the output side. A kind must go through the table of its own
// class.
TEST_F(CodedStreamErrorKinds, InputAndOutputTablesDiffer)
{
  const char* input[] = {"NoError", "IOError", "DecodingError", "InvalidInput", "InternalError"};
  for (int k = 0; k < 5; ++k)
    EXPECT_STREQ(input[k], CIS::ErrorKind2String(static_cast<CIS::ErrorKind>(k)));
  const char* output[] = {"NoError", "IOError", "InvalidInput", "InternalError"};
  for (int k = 0; k < 4; ++k)
    EXPECT_STREQ(output[k], COS::ErrorKind2String(static_cast<COS::ErrorKind>(k)));
  // The known kinds convert silently; the count is taken here because the two calls below each add
  // a report.
  EXPECT_EQ(0u, reports.Count());
  // 4 is InternalError for the input stream but one past the end for the output stream, so it
  // gives the fallback text and a report.
  EXPECT_STREQ("invalid_input", COS::ErrorKind2String(static_cast<COS::ErrorKind>(4)));
  EXPECT_STREQ("invalid_input", CIS::ErrorKind2String(static_cast<CIS::ErrorKind>(5)));
  EXPECT_EQ((std::vector<std::string>{"Invalid input value|", "Invalid input value|"}), reports.Texts());
}

// SetError can replace an error but not clear it: NoError is refused with a report and the kind
// stays as it was, while a value outside the enum is stored as InternalError.
TEST_F(CodedStreamErrorKinds, SetErrorRules)
{
  // A real sink is used because constructing over a null one adds a report of its own, which would
  // upset the full list compared at the end.
  RecordingSink sink;
  CodedOut out(&sink);
  // Reported even on a fresh stream, where the kind is NoError already.
  out.SetError(COS::NoError);
  EXPECT_EQ(COS::NoError, out.GetLastErrorKind());
  out.SetError(COS::InvalidInput);
  out.SetError(COS::NoError);
  EXPECT_EQ(COS::InvalidInput, out.GetLastErrorKind());
  out.SetError(static_cast<COS::ErrorKind>(8));
  EXPECT_EQ(COS::InternalError, out.GetLastErrorKind());

  ChunkedSource source({}, 1);
  CodedIn in(&source);
  in.SetError(CIS::DecodingError);
  in.SetError(CIS::NoError);
  EXPECT_EQ(CIS::DecodingError, in.GetLastErrorKind());
  // A negative value is out of range just like one past the last kind.
  in.SetError(static_cast<CIS::ErrorKind>(-3));
  EXPECT_EQ(CIS::InternalError, in.GetLastErrorKind());
  EXPECT_EQ((std::vector<std::string>{"NoError can't be set|", "NoError can't be set|", "Unknown enum value|",
                                      "NoError can't be set|", "Unknown enum value|"}),
            reports.Texts());
}

// --- the writer --------------------------------------------------------------

// One primitive write, the bytes it must give and the Write calls it makes.
struct WriteCase
{
  // Printed when a check fails, to tell which row of the table it was.
  const char* name;
  // Gives 1 on success and 0 on failure, as the coded write itself does.
  std::function<int(COS&)> write;
  Bytes bytes;
  // Two for a string, its count and then its bytes, and one for the other writes, even when the
  // data is empty.
  int calls;
};

// Varints put the low 7 bits first and set the top bit while more follow: 300 is 0x2C plus 2 *
// 128, so AC 02. Signed ones are zigzag coded first, so small negatives stay short: -1 becomes 1,
// 1 becomes 2 and -64 becomes 127, one byte 7F. INT_MIN becomes 0xFFFFFFFF, the same five bytes as
// the unsigned maximum.
std::vector<WriteCase> WriteCases()
{
  // Zigzag turns the minimum into 64 one bits: nine groups of 7 fill 63 of them and the tenth byte
  // holds the last, 01.
  const ZEMLONG64 minLong = std::numeric_limits<ZEMLONG64>::min();
  // Fixed-width values go low byte first; 1.0f is 0x3F800000, so 00 00 80 3F. A string's count is
  // in UTF-8 bytes, not characters: the surrogate pair is one character, two UTF-16 units and a
  // count of 4. A lone surrogate is written as U+FFFD, EF BF BD, and the write still succeeds.
  return {
      {"VarUInt32 0", [](COS& s) { return s.WriteVarUInt32(0); }, {0x00}, 1},
      {"VarUInt32 127", [](COS& s) { return s.WriteVarUInt32(127); }, {0x7F}, 1},
      {"VarUInt32 128", [](COS& s) { return s.WriteVarUInt32(128); }, {0x80, 0x01}, 1},
      {"VarUInt32 300", [](COS& s) { return s.WriteVarUInt32(300); }, {0xAC, 0x02}, 1},
      {"VarUInt32 max", [](COS& s) { return s.WriteVarUInt32(0xFFFFFFFFu); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 1},
      {"VarInt32 -1", [](COS& s) { return s.WriteVarInt32(-1); }, {0x01}, 1},
      {"VarInt32 1", [](COS& s) { return s.WriteVarInt32(1); }, {0x02}, 1},
      {"VarInt32 -64", [](COS& s) { return s.WriteVarInt32(-64); }, {0x7F}, 1},
      {"VarInt32 min", [](COS& s) { return s.WriteVarInt32(INT_MIN); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 1},
      {"VarInt32 max", [](COS& s) { return s.WriteVarInt32(INT_MAX); }, {0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, 1},
      {"VarUInt64 2^63",
       [](COS& s) { return s.WriteVarUInt64(1ULL << 63); },
       {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
       1},
      {"VarInt64 min",
       [minLong](COS& s) { return s.WriteVarInt64(minLong); },
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
       1},
      {"VarInt64 -2", [](COS& s) { return s.WriteVarInt64(-2); }, {0x03}, 1},
      {"Byte", [](COS& s) { return s.WriteByte(0xE5); }, {0xE5}, 1},
      {"UInt32", [](COS& s) { return s.WriteUInt32(0x01020304u); }, {0x04, 0x03, 0x02, 0x01}, 1},
      {"Int32 -2", [](COS& s) { return s.WriteInt32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}, 1},
      {"UInt64",
       [](COS& s) { return s.WriteUInt64(0x0102030405060708ULL); },
       {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01},
       1},
      {"Int64 -1", [](COS& s) { return s.WriteInt64(-1); }, Bytes(8, 0xFF), 1},
      {"Float 1", [](COS& s) { return s.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}, 1},
      {"Double 1", [](COS& s) { return s.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, 1},
      {"String abc", [](COS& s) { return s.WriteUnicodeString("abc"); }, {0x03, 'a', 'b', 'c'}, 2},
      {"String empty", [](COS& s) { return s.WriteUnicodeString(""); }, {0x00}, 2},
      {"String e-acute",
       [](COS& s) { return s.WriteUnicodeString(ZEMUnicodeString(u"\u00E9")); },
       {0x02, 0xC3, 0xA9},
       2},
      {"String pair",
       [](COS& s) { return s.WriteUnicodeString(ZEMUnicodeString(u"\U0001F600")); },
       {0x04, 0xF0, 0x9F, 0x98, 0x80},
       2},
      {"String lone surrogate",
       [](COS& s) { return s.WriteUnicodeString(ZEMUnicodeString(std::u16string(1, u'\xD800'))); },
       {0x03, 0xEF, 0xBF, 0xBD},
       2},
      {"ByteArray",
       [](COS& s) {
         // A byte array goes out raw, with no count before it, so the reader must know its length.
         const unsigned char b[] = {9, 8, 7};
         return s.WriteByteArray(b, 3);
       },
       {9, 8, 7},
       1},
      {"ByteArray empty", [](COS& s) { return s.WriteByteArray(nullptr, 0); }, {}, 1},
  };
}

class CodedWriterTest : public ZEMQUVReportTest
{
};

TEST_F(CodedWriterTest, WireFormatAndOneWritePerPrimitive)
{
  // Each row gets new streams, so byte and call counts start from zero.
  for (const WriteCase& c : WriteCases()) {
    RecordingSink sink;
    COS out(&sink);
    ASSERT_EQ(1, c.write(out)) << c.name;
    EXPECT_EQ(Hex(c.bytes), Hex(sink.All())) << c.name;
    // The call count is part of the contract: a five-byte varint must reach the sink as one Write,
    // not five.
    EXPECT_EQ(static_cast<size_t>(c.calls), sink.calls.size()) << c.name;

    // The memory sink, written in place, holds the same bytes.
    ZEMQUVArrayOutputStream array(0);
    COS inPlace(&array);
    ASSERT_EQ(1, c.write(inPlace)) << c.name;
    int size = 0;
    // GetArray also sets size to the number of bytes written, which the comparison needs.
    unsigned char* bytes = array.GetArray(size);
    EXPECT_EQ(Hex(c.bytes), Hex(bytes, static_cast<size_t>(size))) << c.name;
    EXPECT_EQ(COS::NoError, inPlace.GetLastErrorKind());
  }
  EXPECT_EQ(0u, reports.Count());
}

// Two strings make four calls, so the order within a string and between strings can be read from
// the log.
TEST_F(CodedWriterTest, AStringWritesItsCountThenItsBytes)
{
  RecordingSink sink;
  COS out(&sink);
  ASSERT_EQ(1, out.WriteUnicodeString("abc"));
  ASSERT_EQ(1, out.WriteUnicodeString(""));
  ASSERT_EQ(4u, sink.calls.size());
  EXPECT_EQ("03", Hex(sink.calls[0]));
  EXPECT_EQ("61 62 63", Hex(sink.calls[1]));
  EXPECT_EQ("00", Hex(sink.calls[2]));
  EXPECT_TRUE(sink.calls[3].empty()); // the bytes of "" still reach the sink, as 0 bytes
}

// A sink built with 0 refuses its first Write but still logs it, hence one call for each row. The
// empty byte array fails too, because its 0-byte write does reach the sink.
TEST_F(CodedWriterTest, EveryCaseFailsWithIOErrorOnAFailingSink)
{
  for (const WriteCase& c : WriteCases()) {
    RecordingSink sink(0);
    COS out(&sink);
    EXPECT_EQ(0, c.write(out)) << c.name;
    EXPECT_EQ(COS::IOError, out.GetLastErrorKind()) << c.name;
    EXPECT_EQ(1u, sink.calls.size()) << c.name; // a string stops after its count
  }
  // Built with 1, the sink takes one Write and refuses the next, which places the failure between
  // a string's count and its bytes.
  RecordingSink second(1);
  COS out(&second);
  EXPECT_EQ(0, out.WriteUnicodeString("abc")); // count accepted, bytes refused
  EXPECT_EQ(COS::IOError, out.GetLastErrorKind());
  EXPECT_EQ(0u, reports.Count()); // IO failures are not reported
}

// A negative size is refused before the pointer matters, and a null pointer is refused only when
// the size is not 0. Neither refusal touches the sink.
TEST_F(CodedWriterTest, ByteArrayArguments)
{
  RecordingSink sink;
  COS out(&sink);
  const unsigned char b = 1;
  EXPECT_EQ(0, out.WriteByteArray(&b, -1));
  EXPECT_EQ(COS::InvalidInput, out.GetLastErrorKind());
  EXPECT_EQ(0, out.WriteByteArray(nullptr, 2));
  EXPECT_EQ(1, out.WriteByteArray(nullptr, 0));
  EXPECT_EQ((std::vector<std::string>{"i_aValueSize < 0|", "i_aValue > 0 && i_aValue == NULL|"}), reports.Texts());
  ASSERT_EQ(1u, sink.calls.size()); // only the 0-byte array reached the sink
  EXPECT_TRUE(sink.calls[0].empty());
}

// Construction over null reports once and still leaves an object that can be called. After that
// each write returns 0 with a single report, so a string gives up at its count and the empty byte
// array is refused as well.
TEST_F(CodedWriterTest, NullSinkFailsEveryOperation)
{
  COS out(nullptr);
  EXPECT_EQ((std::vector<std::string>{"i_pStream|"}), reports.Texts());
  // Looked at before the loop, whose first step clears the reports.
  EXPECT_EQ(ZEMQUVCheckKind::Pointer, reports.Reports()[0].kind);
  for (const WriteCase& c : WriteCases()) {
    reports.Clear();
    EXPECT_EQ(0, c.write(out)) << c.name;
    EXPECT_EQ(COS::InvalidInput, out.GetLastErrorKind());
    EXPECT_EQ((std::vector<std::string>{"No stream|"}), reports.Texts()) << c.name;
  }
}

// A class derived from the memory sink keeps its own Write: it is never bypassed.
class CountingArraySink : public ZEMQUVArrayOutputStream
{
public:
  // Counts the call, then lets the base class store the bytes, so the size and contents stay those
  // of an ordinary memory sink.
  int Write(const unsigned char* i_data, int i_count) override
  {
    ++writes;
    return ZEMQUVArrayOutputStream::Write(i_data, i_count);
  }
  int writes = 0;
};

TEST_F(CodedWriterTest, ADerivedMemorySinkSeesEveryWrite)
{
  CountingArraySink sink;
  COS out(&sink);
  out.WriteVarUInt32(300);
  out.WriteDouble(2.5);
  out.WriteUnicodeString("xy");
  // One call for the varint, one for the double and two for the string. A writer that put bytes
  // straight into the array here would leave the count short.
  EXPECT_EQ(4, sink.writes);
  // 300 takes 2 bytes, the double 8, and "xy" 3 with its count.
  EXPECT_EQ(2 + 8 + 3, sink.GetSize());
}

// --- the reader: varints -----------------------------------------------------

enum class Width
{
  U32,
  S32,
  U64,
  S64
};

// One encoding and the outcome the reader must give: either a value or a report text, never both.
struct VarintCase
{
  const char* name;
  Width width;
  Bytes bytes;
  ZEMULONG64 value;   // as unsigned bits of the result, when it succeeds
  const char* report; // null when it succeeds
};

// Needless trailing zero groups are accepted, so 80 00 reads as 0. The last permitted byte is
// strict: four bytes carry 28 bits, so the fifth may add only 4, and 0F passes where 1F would set
// bit 32. In 64 bits nine bytes carry 63, so a tenth byte must be exactly 01; even 00 is refused
// there.
std::vector<VarintCase> VarintCases()
{
  // Nine bytes with the top bit set, 63 bits of payload, so that the byte appended to them is the
  // tenth.
  const Bytes nineFF(9, 0xFF);
  const Bytes nine80(9, 0x80);
  return {
      {"zero", Width::U32, {0x00}, 0, nullptr},
      {"127", Width::U32, {0x7F}, 127, nullptr},
      {"128", Width::U32, {0x80, 0x01}, 128, nullptr},
      {"max32", Width::U32, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0xFFFFFFFFu, nullptr},
      {"overlong 0", Width::U32, {0x80, 0x00}, 0, nullptr},
      {"overlong 5 bytes", Width::U32, {0x80, 0x80, 0x80, 0x80, 0x00}, 0, nullptr},
      {"too big 32", Width::U32, {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, 0, kTooBig32},
      {"MSB on 5th", Width::U32, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, kLastMSB},
      {"-1", Width::S32, {0x01}, static_cast<unsigned int>(-1), nullptr},
      {"1", Width::S32, {0x02}, 1, nullptr},
      {"int min", Width::S32, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0x80000000u, nullptr},
      {"int max", Width::S32, {0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, 0x7FFFFFFFu, nullptr},
      {"too big signed 32", Width::S32, {0x80, 0x80, 0x80, 0x80, 0x10}, 0, kTooBig32},
      {"max64", Width::U64, Concat(nineFF, {0x01}), ~0ULL, nullptr},
      {"2^63", Width::U64, Concat(nine80, {0x01}), 1ULL << 63, nullptr},
      {"10th 00", Width::U64, Concat(nineFF, {0x00}), 0, kTenth},
      {"10th 02", Width::U64, Concat(nineFF, {0x02}), 0, kTenth},
      {"MSB on 10th", Width::U64, Bytes(10, 0xFF), 0, kLastMSB},
      {"overlong 64", Width::U64, {0x80, 0x00}, 0, nullptr},
      {"long min", Width::S64, Concat(nineFF, {0x01}), 1ULL << 63, nullptr},
      {"long max", Width::S64, Concat(Bytes{0xFE}, Concat(Bytes(8, 0xFF), {0x01})), ~0ULL >> 1, nullptr},
      {"-2", Width::S64, {0x03}, static_cast<ZEMULONG64>(-2), nullptr},
  };
}

// Reads one varint of the case's width; o_bits holds the result's bits.
int ReadVarint(CIS& in, Width w, ZEMULONG64& o_bits)
{
  switch (w) {
  case Width::U32: {
    // Starting markers that Untouched repeats; the two must change together.
    unsigned int v = 0xDEADBEEF;
    int ok = in.ReadVarUInt32(v);
    // A failed 32-bit read hands back the marker itself, whatever v then holds.
    o_bits = ok ? v : 0xDEADBEEF;
    return ok;
  }
  case Width::S32: {
    int v = 0x5EED;
    int ok = in.ReadVarInt32(v);
    // Going through unsigned int stops sign extension: -1 gives 0xFFFFFFFF, as in the table, and
    // not 64 one bits.
    o_bits = ok ? static_cast<unsigned int>(v) : 0x5EED;
    return ok;
  }
  case Width::U64: {
    ZEMULONG64 v = 0xDEADBEEF;
    int ok = in.ReadVarUInt64(v);
    // v goes out as the reader left it, also on failure, so the later comparison with the marker
    // shows whether a failed read wrote to its output.
    o_bits = v;
    return ok;
  }
  case Width::S64: {
    ZEMLONG64 v = 0x5EED;
    int ok = in.ReadVarInt64(v);
    o_bits = static_cast<ZEMULONG64>(v);
    return ok;
  }
  }
  // Reached only for a value outside the enum, as each named width returns above.
  return 0;
}

// The bits ReadVarint must give after a failed read: the marker of that width.
ZEMULONG64 Untouched(Width w)
{
  return (w == Width::S32 || w == Width::S64) ? 0x5EED : 0xDEADBEEF;
}

// How a case is served: from memory (read in place) after a few padding
// bytes, or by a source answering in chunks.
struct Feed
{
  std::string name;
  // Bytes read before the varint, so that it does not start at the beginning of the data.
  int padding;
  int chunk; // 0: memory source
};

class CodedVarintTest : public ZEMQUVReportTest
{
protected:
  // Reads a case from its bytes (cut after i_keep bytes) through i_feed; checks the
  // result, the report, the error kinds and how many bytes were consumed.
  void Check(const VarintCase& c, const Feed& i_feed, size_t i_keep)
  {
    // A cut case must fail as end of data even when its full bytes would be a decoding error, so
    // this flag decides which set of checks applies.
    const bool whole = i_keep == c.bytes.size();
    Bytes data(static_cast<size_t>(i_feed.padding), 0x55);
    // The cast gives the signed offset that iterator arithmetic works with.
    data.insert(data.end(), c.bytes.begin(), c.bytes.begin() + static_cast<long>(i_keep));
    if (whole) data.push_back(0xAA); // a byte after the varint that must stay unread

    ZEMQUVArrayInputStream memory(data.data(), static_cast<int>(data.size()), ZEMQUVArrayInputStream::Borrow);
    // Both sources are built for each feed but only one is read; the 1 just gives the idle source
    // a valid chunk size.
    ChunkedSource chunked(data, i_feed.chunk > 0 ? i_feed.chunk : 1);
    // The cast gives both arms a common type, since pointers to two different derived classes do
    // not convert to each other.
    ZEMQUVInputStream* source = i_feed.chunk > 0 ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory;
    CIS in(source);
    // One element more than needed keeps the buffer non-empty when the padding is 0.
    std::vector<unsigned char> pad(static_cast<size_t>(i_feed.padding) + 1);
    ASSERT_EQ(1, in.ReadByteArray(pad.data(), i_feed.padding));

    const std::string where = std::string(c.name) + " / " + i_feed.name + " / kept " + std::to_string(i_keep);
    reports.Clear();
    ZEMULONG64 bits = 0;
    const int ok = ReadVarint(in, c.width, bits);
    // For 80 01 behind 7 padding bytes and before the AA byte, the data is 10 bytes long; 1
    // remains after the read, so 10 - 1 - 7 gives 2 consumed.
    const size_t consumed = (i_feed.chunk > 0 ? chunked.Position() : data.size() - memory.GetRemaining()) -
                            static_cast<size_t>(i_feed.padding);
    if (!whole) {
      // Cut before its end: the end of the data, whatever the case.
      EXPECT_EQ(0, ok) << where;
      EXPECT_EQ(CIS::IOError, in.GetLastErrorKind()) << where;
      // The coded stream says only IOError; the reason, end of data, is kept by the source.
      EXPECT_EQ(ZEMQUVInputStream::EndOfStream, source->GetLastErrorKind()) << where;
      EXPECT_EQ(0u, reports.Count()) << where;
      // The bytes before the cut are used up, not given back, so a failed read cannot simply be
      // tried again.
      EXPECT_EQ(i_keep, consumed) << where;
      EXPECT_EQ(Untouched(c.width), bits) << where;
      return;
    }
    // Holds for refused encodings too: 1F as fifth byte is consumed before it is judged, and the
    // AA after it stays unread.
    EXPECT_EQ(c.bytes.size(), consumed) << where;
    if (c.report) {
      EXPECT_EQ(0, ok) << where;
      EXPECT_EQ(CIS::DecodingError, in.GetLastErrorKind()) << where;
      EXPECT_EQ((std::vector<std::string>{c.report}), reports.Texts()) << where;
      EXPECT_EQ(Untouched(c.width), bits) << where;
    } else {
      EXPECT_EQ(1, ok) << where;
      EXPECT_EQ(c.value, bits) << where;
      EXPECT_EQ(CIS::NoError, in.GetLastErrorKind()) << where;
      EXPECT_EQ(0u, reports.Count()) << where;
    }
  }
};

// The cut runs from 0 bytes to the full length inclusive, so a ten-byte case is checked 11 times
// through each of the 7 feeds.
TEST_F(CodedVarintTest, EveryCaseThroughEveryFeedAndEveryCut)
{
  const std::vector<Feed> feeds = {{"memory", 0, 0},  {"memory+1", 1, 0}, {"memory+7", 7, 0}, {"chunk 1", 0, 1},
                                   {"chunk 2", 1, 2}, {"chunk 3", 2, 3},  {"chunk 7", 5, 7}};
  for (const VarintCase& c : VarintCases())
    for (const Feed& f : feeds)
      for (size_t keep = 0; keep <= c.bytes.size(); ++keep)
        Check(c, f, keep);
}

// Round trip of each value through the four varint forms in one stream. The 32-bit forms take the
// low half, so 2^63 is written there as 0.
TEST_F(CodedVarintTest, WrittenValuesReadBack)
{
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 random(42);
  // Values on both sides of a length change: 127 fits one byte and 128 needs two, 16383 fits two
  // and 16384 needs three.
  std::vector<ZEMULONG64> values = {0, 1, 127, 128, 16383, 16384, 0xFFFFFFFFu, 1ULL << 63, ~0ULL};
  // Plain 64-bit random numbers would nearly all need 9 or 10 bytes; shifting by 0 to 63 brings in
  // the shorter lengths.
  for (int i = 0; i < 200; ++i)
    values.push_back(random() >> (random() % 64));
  ZEMQUVArrayOutputStream array;
  COS out(&array);
  for (ZEMULONG64 v : values) {
    ASSERT_EQ(1, out.WriteVarUInt64(v));
    ASSERT_EQ(1, out.WriteVarInt64(static_cast<ZEMLONG64>(v)));
    ASSERT_EQ(1, out.WriteVarUInt32(static_cast<unsigned int>(v)));
    ASSERT_EQ(1, out.WriteVarInt32(static_cast<int>(static_cast<unsigned int>(v))));
  }
  int size = 0;
  unsigned char* bytes = array.GetArray(size);
  // 0 stands for the memory source, other numbers for the most bytes one answer may hold.
  for (int chunk : {0, 1, 4}) {
    ZEMQUVArrayInputStream memory(bytes, size, ZEMQUVArrayInputStream::Borrow);
    ChunkedSource chunked(Bytes(bytes, bytes + size), chunk ? chunk : 1);
    CIS in(chunk ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory);
    for (ZEMULONG64 v : values) {
      ZEMULONG64 u64;
      ZEMLONG64 s64;
      unsigned int u32;
      int s32;
      ASSERT_EQ(1, in.ReadVarUInt64(u64));
      ASSERT_EQ(1, in.ReadVarInt64(s64));
      ASSERT_EQ(1, in.ReadVarUInt32(u32));
      ASSERT_EQ(1, in.ReadVarInt32(s32));
      EXPECT_EQ(v, u64);
      EXPECT_EQ(static_cast<ZEMLONG64>(v), s64);
      EXPECT_EQ(static_cast<unsigned int>(v), u32);
      EXPECT_EQ(static_cast<int>(static_cast<unsigned int>(v)), s32);
    }
    unsigned char b;
    // This read must fail: it shows that the values above used up the data to the last byte.
    EXPECT_EQ(0, in.ReadByte(b));
  }
}

// --- the reader: fixed values, bytes and failing sources ---------------------

class CodedReaderTest : public ZEMQUVReportTest
{
};

// The reads must follow the order of the writes exactly, as nothing in the data marks where a
// value starts or what type it has.
TEST_F(CodedReaderTest, FixedValuesReadBackAcrossShortReads)
{
  ZEMQUVArrayOutputStream array;
  COS out(&array);
  out.WriteByte(0x7E);
  out.WriteUInt32(0xCAFEBABE);
  out.WriteInt32(-5);
  out.WriteUInt64(0x1122334455667788ULL);
  out.WriteInt64(std::numeric_limits<ZEMLONG64>::min());
  out.WriteFloat(-0.375f);
  out.WriteDouble(3.141592653589793);
  int size = 0;
  unsigned char* bytes = array.GetArray(size);
  for (int chunk : {0, 1, 3, 5}) {
    ZEMQUVArrayInputStream memory(bytes, size, ZEMQUVArrayInputStream::Borrow);
    ChunkedSource chunked(Bytes(bytes, bytes + size), chunk ? chunk : 1);
    CIS in(chunk ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory);
    unsigned char b = 0;
    unsigned int u32 = 0;
    int s32 = 0;
    ZEMULONG64 u64 = 0;
    ZEMLONG64 s64 = 0;
    float f = 0;
    double d = 0;
    ASSERT_EQ(1, in.ReadByte(b));
    ASSERT_EQ(1, in.ReadUInt32(u32));
    ASSERT_EQ(1, in.ReadInt32(s32));
    ASSERT_EQ(1, in.ReadUInt64(u64));
    ASSERT_EQ(1, in.ReadInt64(s64));
    ASSERT_EQ(1, in.ReadFloat(f));
    ASSERT_EQ(1, in.ReadDouble(d));
    EXPECT_EQ(0x7E, b);
    EXPECT_EQ(0xCAFEBABEu, u32);
    EXPECT_EQ(-5, s32);
    EXPECT_EQ(0x1122334455667788ULL, u64);
    EXPECT_EQ(std::numeric_limits<ZEMLONG64>::min(), s64);
    EXPECT_EQ(-0.375f, f);
    // Exact comparison is right here, because the bits are copied and no arithmetic is done on
    // them.
    EXPECT_EQ(3.141592653589793, d);
    // With at most 3 bytes an answer, a 4-byte value is asked for as 4 then 1, and an 8-byte one
    // as 8, 5 and 2. The last 8 opens the Int64; later requests are not compared. The sizes also
    // show that the reader asks for no more than the current value needs.
    if (chunk == 3) {
      // A short read is followed by a request for the rest.
      EXPECT_EQ((std::vector<int>{1, 4, 1, 4, 1, 8, 5, 2, 8}),
                std::vector<int>(chunked.requests.begin(), chunked.requests.begin() + 9));
    }
  }
}

// Two of the four bytes exist, so part of the value can be fetched, yet the caller's variable must
// keep its 77. Running out of data is a normal outcome and is not reported.
TEST_F(CodedReaderTest, AShortSourceIsIOErrorAndLeavesTheOutput)
{
  unsigned char two[2] = {1, 2};
  ZEMQUVArrayInputStream source(two, 2, ZEMQUVArrayInputStream::Borrow);
  CIS in(&source);
  int value = 77;
  EXPECT_EQ(0, in.ReadInt32(value));
  EXPECT_EQ(77, value);
  EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
  EXPECT_EQ(ZEMQUVInputStream::EndOfStream, source.GetLastErrorKind());
  EXPECT_EQ(0u, reports.Count());
}

// An answer of 0 is not how a source signals its end, so it gets a report on top of the IOError
// that plain end of data gives silently. Failing at once also avoids asking forever.
TEST_F(CodedReaderTest, ASourceAnsweringZeroIsABug)
{
  FixedAnswerSource zero(0);
  CIS in(&zero);
  unsigned char b = 3;
  EXPECT_EQ(0, in.ReadByte(b));
  EXPECT_EQ(3, b);
  EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
  EXPECT_EQ((std::vector<std::string>{"The input stream Read method returned 0, there is a bug|"}), reports.Texts());

  // A source claiming more bytes than asked is not trusted either.
  FixedAnswerSource tooMany(100);
  CIS in2(&tooMany);
  double d = 1;
  // The source answers 100 to a request for 8 bytes.
  EXPECT_EQ(0, in2.ReadDouble(d));
  EXPECT_EQ(CIS::IOError, in2.GetLastErrorKind());
}

TEST_F(CodedReaderTest, ByteArrayArguments)
{
  ChunkedSource source({1, 2, 3}, 8);
  CIS in(&source);
  unsigned char buffer[3] = {};
  EXPECT_EQ(1, in.ReadByteArray(nullptr, 0));
  EXPECT_TRUE(source.requests.empty()); // nothing is read for a count of 0
  EXPECT_EQ(0, in.ReadByteArray(buffer, -1));
  EXPECT_EQ(CIS::InvalidInput, in.GetLastErrorKind());
  EXPECT_EQ(0, in.ReadByteArray(nullptr, 1));
  EXPECT_EQ((std::vector<std::string>{"i_aValueSize < 0|", "i_aValueSize > 0 && i_aValue == NULL|"}), reports.Texts());
  // The stream still works after the two refusals: an earlier error does not block later reads,
  // and the refused calls consumed nothing.
  EXPECT_EQ(1, in.ReadByteArray(buffer, 3));
  EXPECT_EQ("01 02 03", Hex(buffer, 3));
}

// Runs each read function over a null source. One report per call shows that compound reads such
// as strings stop at the first check instead of failing again further on.
TEST_F(CodedReaderTest, NullSourceFailsEveryOperation)
{
  CIS in(nullptr);
  EXPECT_EQ((std::vector<std::string>{"_pStream|"}), reports.Texts());
  // The lambdas capture the variables below by reference, so those must live as long as this list
  // is used.
  std::vector<std::function<int()>> reads;
  unsigned char b;
  int i;
  unsigned int u;
  ZEMLONG64 l;
  ZEMULONG64 ul;
  float f;
  double d;
  ZEMUnicodeString s;
  unsigned char* block;
  reads = {[&] { return in.ReadByte(b); },          [&] { return in.ReadByteArray(&b, 1); },
           [&] { return in.ReadInt32(i); },         [&] { return in.ReadUInt32(u); },
           [&] { return in.ReadInt64(l); },         [&] { return in.ReadUInt64(ul); },
           [&] { return in.ReadFloat(f); },         [&] { return in.ReadDouble(d); },
           [&] { return in.ReadVarInt32(i); },      [&] { return in.ReadVarUInt32(u); },
           [&] { return in.ReadVarInt64(l); },      [&] { return in.ReadVarUInt64(ul); },
           [&] { return in.ReadUnicodeString(s); }, [&] { return in.ReadByteBlock(4, 0, block); }};
  for (size_t k = 0; k < reads.size(); ++k) {
    reports.Clear();
    EXPECT_EQ(0, reads[k]()) << k;
    EXPECT_EQ(CIS::InvalidInput, in.GetLastErrorKind()) << k;
    EXPECT_EQ((std::vector<std::string>{"No Stream|"}), reports.Texts()) << k;
  }
}

// ReadByteBlock allocates the block itself and adds the asked number of zero bytes after the data;
// on success the caller owns it and releases it with free.
TEST_F(CodedReaderTest, ByteBlocksGrowWithTheDataAndArePadded)
{
  // Larger than the 16384 bytes allowed for one request below, so the block has to be filled in
  // several steps.
  Bytes data(40000);
  for (size_t k = 0; k < data.size(); ++k)
    data[k] = static_cast<unsigned char>(k * 7);
  ChunkedSource source(data, 1000);
  CIS in(&source);
  unsigned char* block = nullptr;
  ASSERT_EQ(1, in.ReadByteBlock(40000, 2, block));
  ASSERT_NE(nullptr, block);
  EXPECT_EQ(0, std::memcmp(block, data.data(), data.size()));
  EXPECT_EQ(0, block[40000]);
  EXPECT_EQ(0, block[40001]);
  std::free(block);

  // A count far beyond the data: the requests stay bounded by what arrived.
  ChunkedSource shortSource(Bytes(100, 1), 1000);
  CIS in2(&shortSource);
  EXPECT_EQ(0, in2.ReadByteBlock(0x7FFFFFF0, 0, block));
  // block still held the address freed above, so null here shows that a failed call resets the
  // pointer and leaves the caller nothing to free.
  EXPECT_EQ(nullptr, block);
  EXPECT_EQ(CIS::IOError, in2.GetLastErrorKind());
  for (int request : shortSource.requests)
    EXPECT_LE(request, 16384);
}

// --- the reader: strings -----------------------------------------------------

class CodedStringTest : public ZEMQUVReportTest
{
};

// The long text is 30000 letters plus characters of 2, 3 and 4 bytes, 30009 bytes in all. That is
// more than one request may ask for, and the small chunks also split the multi-byte characters
// between answers.
TEST_F(CodedStringTest, StringsReadBackThroughEveryFeed)
{
  std::u16string longText;
  for (int k = 0; k < 30000; ++k)
    longText += static_cast<char16_t>(u'a' + k % 26);
  longText += u"\u00E9\u4E2D\U0001F600";
  const std::vector<ZEMUnicodeString> texts = {"", "abc", ZEMUnicodeString(u"\u00E9t\u00E9"),
                                               ZEMUnicodeString(u"\U0001F600!"), ZEMUnicodeString(longText)};
  ZEMQUVArrayOutputStream array;
  COS out(&array);
  for (const ZEMUnicodeString& t : texts)
    ASSERT_EQ(1, out.WriteUnicodeString(t));
  int size = 0;
  unsigned char* bytes = array.GetArray(size);
  for (int chunk : {0, 1, 7, 4096}) {
    ZEMQUVArrayInputStream memory(bytes, size, ZEMQUVArrayInputStream::Borrow);
    ChunkedSource chunked(Bytes(bytes, bytes + size), chunk ? chunk : 1);
    CIS in(chunk ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory);
    for (const ZEMUnicodeString& t : texts) {
      // The old content must be replaced, also when the string read is empty.
      ZEMUnicodeString read("junk");
      ASSERT_EQ(1, in.ReadUnicodeString(read)) << chunk;
      EXPECT_TRUE(read == t) << chunk;
    }
  }
  EXPECT_EQ(0u, reports.Count());
}

// A bad string leaves the target as it was, yet its declared bytes are consumed, so the next value
// can still be read.
TEST_F(CodedStringTest, MalformedUTF8IsADecodingError)
{
  const std::vector<Bytes> bad = {
      {0x01, 0x80},                   // continuation byte alone
      {0x02, 0xC0, 0x80},             // overlong NUL
      {0x03, 0xE0, 0x80, 0x80},       // overlong 3-byte form
      {0x03, 0xED, 0xA0, 0x80},       // UTF-16 surrogate
      {0x04, 0xF4, 0x90, 0x80, 0x80}, // past U+10FFFF
      {0x01, 0xF5},                   // lead byte past U+10FFFF
      {0x02, 0xE2, 0x82},             // truncated sequence
      {0x02, 0xC3, 0x41},             // bad continuation
  };
  for (const Bytes& b : bad) {
    for (int chunk : {0, 1}) {
      reports.Clear();
      Bytes data = b;
      // Outside the declared count: the cut-off sequence E2 82 must not borrow this byte to
      // complete itself.
      data.push_back('z');
      ZEMQUVArrayInputStream memory(data.data(), static_cast<int>(data.size()), ZEMQUVArrayInputStream::Borrow);
      ChunkedSource chunked(data, 1);
      CIS in(chunk ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory);
      ZEMUnicodeString s("kept");
      EXPECT_EQ(0, in.ReadUnicodeString(s)) << Hex(b);
      EXPECT_EQ(CIS::DecodingError, in.GetLastErrorKind()) << Hex(b);
      EXPECT_EQ((std::vector<std::string>{"Failed to decode UTF-8 data|"}), reports.Texts()) << Hex(b);
      EXPECT_TRUE(s == ZEMUnicodeString("kept"));
      // The declared bytes were consumed: the stream stays in step.
      unsigned char next = 0;
      EXPECT_EQ(1, in.ReadByte(next));
      EXPECT_EQ('z', next);
    }
  }
  // A NUL character is well-formed.
  unsigned char nul[] = {0x01, 0x00};
  ZEMQUVArrayInputStream memory(nul, 2, ZEMQUVArrayInputStream::Borrow);
  CIS in(&memory);
  ZEMUnicodeString s;
  EXPECT_EQ(1, in.ReadUnicodeString(s));
  // A zero byte counts as a character and does not end the string.
  EXPECT_EQ(1, s.GetLengthInChar());
}

// Three counts that cannot be met, each failing at a different stage: as a size, as a varint and
// at the end of the data.
TEST_F(CodedStringTest, CountLimits)
{
  {
    // 2^31: refused before anything is read or allocated.
    unsigned char count[] = {0x80, 0x80, 0x80, 0x80, 0x08, 'a'};
    ZEMQUVArrayInputStream memory(count, 6, ZEMQUVArrayInputStream::Borrow);
    CIS in(&memory);
    ZEMUnicodeString s("kept");
    EXPECT_EQ(0, in.ReadUnicodeString(s));
    // The count is a valid 32-bit varint, 8 << 28, but turns negative as an int and so falls to
    // the size check rather than the decoder.
    EXPECT_EQ(CIS::InvalidInput, in.GetLastErrorKind());
    // The five count bytes are gone and only the 'a' is left.
    EXPECT_EQ(1, memory.GetRemaining());
    EXPECT_EQ((std::vector<std::string>{"i_aValueSize < 0|"}), reports.Texts());
  }
  // Each block compares the whole list, so the previous block's report must go first.
  reports.Clear();
  {
    // More than 32 bits.
    unsigned char count[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
    ZEMQUVArrayInputStream memory(count, 5, ZEMQUVArrayInputStream::Borrow);
    CIS in(&memory);
    ZEMUnicodeString s;
    EXPECT_EQ(0, in.ReadUnicodeString(s));
    EXPECT_EQ(CIS::DecodingError, in.GetLastErrorKind());
    EXPECT_EQ((std::vector<std::string>{kTooBig32}), reports.Texts());
  }
  reports.Clear();
  {
    // 0x7FFFFFFF announced, 3 bytes there: the end of the data, and no
    // request ever asks for the announced size at once.
    ChunkedSource source({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b', 'c'}, 64);
    CIS in(&source);
    ZEMUnicodeString s("kept");
    EXPECT_EQ(0, in.ReadUnicodeString(s));
    EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
    EXPECT_EQ(ZEMQUVInputStream::EndOfStream, source.GetLastErrorKind());
    // FF FF FF FF 07 is 28 one bits plus 7 << 28, or 0x7FFFFFFF. Asking in bounded steps means a
    // false count cannot force a huge allocation up front.
    for (int request : source.requests)
      EXPECT_LE(request, 16384);
    EXPECT_EQ(0u, reports.Count());
  }
}

// --- writer and reader together ----------------------------------------------

TEST(CodedStreams, MemoryAndRecordingSinksAgreeOnARandomSequence)
{
  std::mt19937 random(7);
  // Starts with no room, so the array has to grow repeatedly during the sequence, at points that
  // fall differently within the values.
  ZEMQUVArrayOutputStream array(0);
  RecordingSink sink;
  COS a(&array), r(&sink);
  const std::vector<WriteCase> cases = WriteCases();
  std::vector<size_t> order;
  for (int k = 0; k < 2000; ++k) {
    const size_t c = random() % cases.size();
    // Remembered so that the expected number of Write calls can be added up afterwards.
    order.push_back(c);
    ASSERT_EQ(1, cases[c].write(a));
    ASSERT_EQ(1, cases[c].write(r));
  }
  int size = 0;
  unsigned char* bytes = array.GetArray(size);
  EXPECT_EQ(Hex(sink.All()), Hex(bytes, static_cast<size_t>(size)));
  size_t calls = 0;
  for (size_t c : order)
    calls += static_cast<size_t>(cases[c].calls);
  // An exact match shows that neighbouring writes were neither merged nor split on their way to
  // the sink.
  EXPECT_EQ(calls, sink.calls.size());
}

} // namespace
