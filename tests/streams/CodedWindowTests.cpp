// The coded streams over memory arrays write and read inline in a window
// the array lends them. These suites cross that path with the sink and
// source paths: the same operations at every offset of the window's end,
// with arrays of several sizes, cut at every byte, and with the window
// handed back and forth between holders.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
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

typedef ZEMQUVCodedInputStream CIS;
typedef ZEMQUVCodedOutputStream COS;

// The shortest varint, written the plain way.
Bytes Varint(ZEMULONG64 v)
{
  Bytes out;
  while (v > 127) {
    out.push_back(static_cast<unsigned char>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<unsigned char>(v));
  return out;
}

// Values at both ends of every varint width, 1 to 10 bytes.
std::vector<ZEMULONG64> EdgeValues()
{
  std::vector<ZEMULONG64> values = {0, ~0ULL};
  for (int k = 1; k < 10; ++k) {
    values.push_back((1ULL << (7 * k)) - 1);
    values.push_back(1ULL << (7 * k));
  }
  values.push_back(1ULL << 63);
  return values;
}

std::u16string Units(size_t i_count, char16_t i_first)
{
  std::u16string s;
  for (size_t i = 0; i < i_count; ++i)
    s.push_back(static_cast<char16_t>(i_first + i % 26));
  return s;
}

// One operation, written and then read back with its check.
struct Op
{
  std::string name;
  std::function<int(COS&)> write;
  std::function<int(CIS&, std::string&)> read; // o_text: what was read, printable
};

std::vector<Op> Ops()
{
  std::vector<Op> ops;
  for (ZEMULONG64 v : EdgeValues()) {
    ops.push_back({"VarUInt64 " + std::to_string(v), [v](COS& s) { return s.WriteVarUInt64(v); },
                   [](CIS& s, std::string& o) {
                     ZEMULONG64 r = 7;
                     const int ok = s.ReadVarUInt64(r);
                     o = std::to_string(r);
                     return ok;
                   }});
    const ZEMLONG64 sv = static_cast<ZEMLONG64>(v);
    ops.push_back({"VarInt64 " + std::to_string(sv), [sv](COS& s) { return s.WriteVarInt64(sv); },
                   [](CIS& s, std::string& o) {
                     ZEMLONG64 r = 7;
                     const int ok = s.ReadVarInt64(r);
                     o = std::to_string(r);
                     return ok;
                   }});
    const unsigned int u = static_cast<unsigned int>(v);
    ops.push_back({"VarUInt32 " + std::to_string(u), [u](COS& s) { return s.WriteVarUInt32(u); },
                   [](CIS& s, std::string& o) {
                     unsigned int r = 7;
                     const int ok = s.ReadVarUInt32(r);
                     o = std::to_string(r);
                     return ok;
                   }});
    const int i = static_cast<int>(u);
    ops.push_back({"VarInt32 " + std::to_string(i), [i](COS& s) { return s.WriteVarInt32(i); },
                   [](CIS& s, std::string& o) {
                     int r = 7;
                     const int ok = s.ReadVarInt32(r);
                     o = std::to_string(r);
                     return ok;
                   }});
  }
  ops.push_back({"Byte", [](COS& s) { return s.WriteByte(0xE5); },
                 [](CIS& s, std::string& o) {
                   unsigned char r = 7;
                   const int ok = s.ReadByte(r);
                   o = std::to_string(r);
                   return ok;
                 }});
  ops.push_back({"UInt32", [](COS& s) { return s.WriteUInt32(0x01020304u); },
                 [](CIS& s, std::string& o) {
                   unsigned int r = 7;
                   const int ok = s.ReadUInt32(r);
                   o = std::to_string(r);
                   return ok;
                 }});
  ops.push_back({"Int32", [](COS& s) { return s.WriteInt32(-2); },
                 [](CIS& s, std::string& o) {
                   int r = 7;
                   const int ok = s.ReadInt32(r);
                   o = std::to_string(r);
                   return ok;
                 }});
  ops.push_back({"UInt64", [](COS& s) { return s.WriteUInt64(0x0102030405060708ULL); },
                 [](CIS& s, std::string& o) {
                   ZEMULONG64 r = 7;
                   const int ok = s.ReadUInt64(r);
                   o = std::to_string(r);
                   return ok;
                 }});
  ops.push_back({"Int64", [](COS& s) { return s.WriteInt64(LLONG_MIN); },
                 [](CIS& s, std::string& o) {
                   ZEMLONG64 r = 7;
                   const int ok = s.ReadInt64(r);
                   o = std::to_string(r);
                   return ok;
                 }});
  ops.push_back({"Float", [](COS& s) { return s.WriteFloat(-1.5f); },
                 [](CIS& s, std::string& o) {
                   float r = 7;
                   const int ok = s.ReadFloat(r);
                   o = std::to_string(r);
                   return ok;
                 }});
  ops.push_back({"Double", [](COS& s) { return s.WriteDouble(2.25); },
                 [](CIS& s, std::string& o) {
                   double r = 7;
                   const int ok = s.ReadDouble(r);
                   o = std::to_string(r);
                   return ok;
                 }});
  ops.push_back({"ByteArray", [](COS& s) {
                   const unsigned char b[] = {9, 8, 7, 6, 5};
                   return s.WriteByteArray(b, 5);
                 },
                 [](CIS& s, std::string& o) {
                   unsigned char b[5] = {};
                   const int ok = s.ReadByteArray(b, 5);
                   o = Hex(b, 5);
                   return ok;
                 }});
  // Strings: empty, every short ASCII length around the 8-unit runs, the
  // longest and the first two-byte count, and texts that are not ASCII.
  std::vector<std::u16string> texts = {u"", u"\u00E9", u"ab\U0001F600", Units(9, u'a') + u"\u0100"};
  for (size_t n : {1, 2, 7, 8, 9, 15, 16, 17, 24, 31, 127, 128, 300})
    texts.push_back(Units(n, u'A'));
  for (const std::u16string& t : texts) {
    ops.push_back({"String of " + std::to_string(t.size()), [t](COS& s) { return s.WriteUnicodeString(ZEMUnicodeString(t)); },
                   [](CIS& s, std::string& o) {
                     ZEMUnicodeString r("old");
                     const int ok = s.ReadUnicodeString(r);
                     o = r.ConvertToUTF8();
                     return ok;
                   }});
  }
  return ops;
}

class CodedWindowTest : public ZEMQUVReportTest
{
};

// Every operation written through the array (inline while it fits, out of
// line at the window's end) gives the bytes the recording sink receives,
// whatever the array's first size and wherever its end falls in the value.
TEST_F(CodedWindowTest, InlineWritesGiveTheSinkBytesAtEveryOffset)
{
  const std::vector<Op> ops = Ops();
  for (int initial : {0, 1, 3, 8, 9, 10, 11, 17, 64, 100000}) {
    for (int padding = 0; padding <= 11; ++padding) {
      const std::string where = "initial " + std::to_string(initial) + " padding " + std::to_string(padding);
      RecordingSink sink;
      COS reference(&sink);
      ZEMQUVArrayOutputStream array(initial);
      COS out(&array);
      const Bytes pad(static_cast<size_t>(padding), 0x55);
      ASSERT_EQ(1, reference.WriteByteArray(pad.data(), padding));
      ASSERT_EQ(1, out.WriteByteArray(pad.data(), padding));
      for (const Op& op : ops) {
        ASSERT_EQ(1, op.write(reference)) << op.name;
        ASSERT_EQ(1, op.write(out)) << op.name << " " << where;
        // The array's size is current between operations.
        ASSERT_EQ(static_cast<int>(sink.All().size()), array.GetSize()) << op.name << " " << where;
      }
      int size = 0;
      const unsigned char* bytes = array.GetArray(size);
      ASSERT_EQ(Hex(sink.All()), Hex(bytes, static_cast<size_t>(size))) << where;
      EXPECT_EQ(COS::NoError, out.GetLastErrorKind());
      EXPECT_EQ(ZEMQUVOutputStream::NoError, array.GetLastErrorKind());
    }
  }
  EXPECT_EQ(0u, reports.Count());
}

// Reading the operations back, cut after every byte: the array source
// (inline while a value lies whole in the window) and a source answering
// one byte at a time agree on every result, output, error kind and on how
// many bytes were consumed.
TEST_F(CodedWindowTest, InlineReadsAgreeWithTheSourcePathAtEveryCut)
{
  const std::vector<Op> ops = Ops();
  ZEMQUVArrayOutputStream array;
  {
    COS out(&array);
    for (const Op& op : ops)
      ASSERT_EQ(1, op.write(out));
  }
  const Bytes all(array.GetArray(), array.GetArray() + array.GetSize());
  std::vector<size_t> cuts;
  for (size_t keep = 0; keep <= all.size(); keep += keep < 64 || all.size() - keep < 64 ? 1 : 13)
    cuts.push_back(keep);
  cuts.push_back(all.size());
  for (size_t keep : cuts) {
    Bytes data(all.begin(), all.begin() + static_cast<long>(keep));
    ZEMQUVArrayInputStream memory(data.data(), static_cast<int>(data.size()), ZEMQUVArrayInputStream::Borrow);
    ChunkedSource chunked(data, 1);
    CIS fast(&memory);
    CIS slow(&chunked);
    for (const Op& op : ops) {
      std::string a, b;
      const int okFast = op.read(fast, a);
      const int okSlow = op.read(slow, b);
      const std::string where = op.name + " kept " + std::to_string(keep);
      ASSERT_EQ(okSlow, okFast) << where;
      ASSERT_EQ(b, a) << where;
      ASSERT_EQ(slow.GetLastErrorKind(), fast.GetLastErrorKind()) << where;
      ASSERT_EQ(chunked.GetLastErrorKind(), memory.GetLastErrorKind()) << where;
      ASSERT_EQ(chunked.Position(), data.size() - static_cast<size_t>(memory.GetRemaining())) << where;
      if (!okFast) break;
    }
    if (keep < all.size()) {
      EXPECT_EQ(CIS::IOError, fast.GetLastErrorKind()) << keep;
      EXPECT_EQ(ZEMQUVInputStream::EndOfStream, memory.GetLastErrorKind()) << keep;
    } else {
      EXPECT_EQ(CIS::NoError, fast.GetLastErrorKind());
    }
  }
  EXPECT_EQ(0u, reports.Count());
}

// Varints read in place with 0 to 12 bytes after them (fewer or more than
// the word the reader takes at once), refused ones included.
TEST_F(CodedWindowTest, VarintsWithEveryTailLength)
{
  std::mt19937_64 random(7);
  std::vector<Bytes> encodings;
  for (ZEMULONG64 v : EdgeValues())
    encodings.push_back(Varint(v));
  for (int i = 0; i < 50; ++i)
    encodings.push_back(Varint(random() >> (random() % 64)));
  encodings.push_back({0x80, 0x00});                                                   // overlong
  encodings.push_back(Concat(Bytes(9, 0xFF), {0x00}));                                 // 10th byte 0
  encodings.push_back(Concat(Bytes(9, 0xFF), {0x02}));                                 // 10th byte 2
  encodings.push_back(Bytes(10, 0xFF));                                                // MSB on the 10th
  encodings.push_back(Concat(Bytes(8, 0x80), {0x7F}));                                 // nine bytes
  encodings.push_back({0xFF, 0xFF, 0xFF, 0xFF, 0x1F});                                 // too big for 32 bits
  encodings.push_back({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});                           // six bytes
  for (const Bytes& e : encodings) {
    for (int tail = 0; tail <= 12; ++tail) {
      Bytes data = Concat(e, Bytes(static_cast<size_t>(tail), 0x81));
      for (int width = 0; width < 2; ++width) {
        ZEMQUVArrayInputStream memory(data.data(), static_cast<int>(data.size()), ZEMQUVArrayInputStream::Borrow);
        ChunkedSource chunked(data, 1);
        CIS fast(&memory), slow(&chunked);
        std::vector<std::string> fastReports, slowReports;
        ZEMULONG64 a = 3, b = 3;
        int okFast, okSlow;
        reports.Clear();
        if (width == 0) {
          okFast = fast.ReadVarUInt64(a);
          fastReports = reports.Texts();
          reports.Clear();
          okSlow = slow.ReadVarUInt64(b);
        } else {
          unsigned int x = 3, y = 3;
          okFast = fast.ReadVarUInt32(x);
          fastReports = reports.Texts();
          reports.Clear();
          okSlow = slow.ReadVarUInt32(y);
          a = x;
          b = y;
        }
        slowReports = reports.Texts();
        const std::string where = Hex(e) + " tail " + std::to_string(tail) + (width ? " 32" : " 64");
        ASSERT_EQ(okSlow, okFast) << where;
        ASSERT_EQ(b, a) << where;
        ASSERT_EQ(slowReports, fastReports) << where;
        ASSERT_EQ(slow.GetLastErrorKind(), fast.GetLastErrorKind()) << where;
        ASSERT_EQ(chunked.Position(), data.size() - static_cast<size_t>(memory.GetRemaining())) << where;
      }
    }
  }
}

// The window moves between holders: two writers over one array, and direct
// writes of the array between theirs, all land in call order; the array
// can die before its writer.
TEST_F(CodedWindowTest, WritersShareTheirArray)
{
  ZEMQUVArrayOutputStream array(4);
  COS first(&array), second(&array);
  RecordingSink sink;
  COS reference(&sink);
  const unsigned char raw[] = {0xAB, 0xCD};
  for (int i = 0; i < 40; ++i) {
    COS& writer = i % 3 ? first : second;
    ASSERT_EQ(1, writer.WriteVarUInt64(ZEMULONG64(1) << (i % 64)));
    ASSERT_EQ(1, reference.WriteVarUInt64(ZEMULONG64(1) << (i % 64)));
    if (i % 5 == 0) {
      ASSERT_EQ(1, array.Write(raw, 2));
      ASSERT_EQ(1, reference.WriteByteArray(raw, 2));
    }
    ASSERT_EQ(1, writer.WriteUnicodeString("xyz"));
    ASSERT_EQ(1, reference.WriteUnicodeString("xyz"));
    ASSERT_EQ(static_cast<int>(sink.All().size()), array.GetSize()) << i;
  }
  EXPECT_EQ(Hex(sink.All()), Hex(array.GetArray(), static_cast<size_t>(array.GetSize())));

  auto owned = std::make_unique<ZEMQUVArrayOutputStream>(16);
  {
    COS writer(owned.get());
    ASSERT_EQ(1, writer.WriteUInt32(1));
    owned.reset(); // the writer still holds a window, and is never used again
  }
  EXPECT_EQ(0u, reports.Count());
}

// The same for readers: direct reads of the source between coded reads,
// two readers over one source, in-place reads after a direct read, and a
// source that dies before its reader.
TEST_F(CodedWindowTest, ReadersShareTheirSource)
{
  Bytes data;
  for (int i = 0; i < 64; ++i)
    data.push_back(static_cast<unsigned char>(i));
  ZEMQUVArrayInputStream source(data.data(), static_cast<int>(data.size()), ZEMQUVArrayInputStream::Borrow);
  CIS first(&source), second(&source);
  unsigned char b = 0;
  unsigned int u = 0;
  ASSERT_EQ(1, first.ReadByte(b));
  EXPECT_EQ(0, b);
  ASSERT_EQ(1, second.ReadUInt32(u));
  EXPECT_EQ(0x04030201u, u);
  ASSERT_EQ(1, first.ReadByte(b));
  EXPECT_EQ(5, b);
  EXPECT_EQ(58, source.GetRemaining());
  unsigned char two[2] = {};
  ASSERT_EQ(2, source.Read(two, 2));
  EXPECT_EQ(6, two[0]);
  ASSERT_EQ(1, second.ReadByte(b));
  EXPECT_EQ(8, b);
  ZEMULONG64 v = 0;
  ASSERT_EQ(1, first.ReadVarUInt64(v));
  EXPECT_EQ(9u, v);
  EXPECT_EQ(54, source.GetRemaining());

  auto owned = std::make_unique<ZEMQUVArrayInputStream>(data.data(), 8, ZEMQUVArrayInputStream::Copy);
  {
    CIS reader(owned.get());
    ASSERT_EQ(1, reader.ReadByte(b));
    owned.reset();
  }
  EXPECT_EQ(0u, reports.Count());
}

// A source built over refused arguments reads from an empty buffer: the
// reader has no window and fails as before.
TEST_F(CodedWindowTest, AnEmptySourceLendsNothing)
{
  ZEMQUVArrayInputStream empty(nullptr, 0, ZEMQUVArrayInputStream::Copy);
  CIS in(&empty);
  ZEMULONG64 v = 5;
  EXPECT_EQ(0, in.ReadVarUInt64(v));
  EXPECT_EQ(5u, v);
  EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
  EXPECT_EQ(ZEMQUVInputStream::EndOfStream, empty.GetLastErrorKind());
  unsigned char b;
  EXPECT_EQ(1, in.ReadByteArray(&b, 0));
}

} // namespace
