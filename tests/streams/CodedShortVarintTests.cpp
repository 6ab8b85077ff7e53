// Two- and three-byte varints are read inline when three bytes are left in
// the array's window, out of line otherwise. Both paths must give what the
// byte-by-byte source path gives, for every width, at every distance from
// the window's end, and a failed read must leave the output as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StreamTestUtil.h"
#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVCodedInputStream.h"
#include "ZEMQUVTestSupport.h"

using namespace streamtest;

namespace {

typedef ZEMQUVCodedInputStream CIS;

// One read of one width; the output starts at 7 and is answered as text.
struct Width
{
  const char* name;
  std::function<int(CIS&, std::string&)> read;
};

template <class T, int (CIS::*Read)(T&)>
int ReadAs(CIS& io_in, std::string& o_text)
{
  T value = 7;
  const int ok = (io_in.*Read)(value);
  o_text = std::to_string(value);
  return ok;
}

const std::vector<Width>& Widths()
{
  static const std::vector<Width> widths = {
      {"VarUInt64", ReadAs<ZEMULONG64, &CIS::ReadVarUInt64>},
      {"VarInt64", ReadAs<ZEMLONG64, &CIS::ReadVarInt64>},
      {"VarUInt32", ReadAs<unsigned int, &CIS::ReadVarUInt32>},
      {"VarInt32", ReadAs<int, &CIS::ReadVarInt32>},
  };
  return widths;
}

class CodedShortVarintTest : public ZEMQUVReportTest
{
};

// Each encoding followed by 0 to 4 bytes of an unfinished varint: the
// first read sees its varint with fewer, exactly or more than three bytes
// left; the second read runs into the end of the data.
TEST_F(CodedShortVarintTest, ReadsAgreeWithTheSourcePathAtEveryDistanceFromTheEnd)
{
  const std::vector<Bytes> encodings = {
      {0x80, 0x01},       // 128
      {0xFF, 0x7F},       // 16383
      {0x80, 0x00},       // 0, overlong
      {0xA5, 0x3C},       // odd and even groups
      {0x80, 0x80, 0x01}, // 16384
      {0xFF, 0xFF, 0x7F}, // the largest of three bytes
      {0x80, 0x80, 0x00}, // 0, overlong
      {0xFE, 0x81, 0x40}, // mixed groups
      {0x80},             // cut after one byte
      {0x80, 0x80},       // cut after two bytes
      {0xFF, 0xFF, 0xFF, 0x01}, // four bytes: past the inline reads
  };
  for (const Bytes& e : encodings) {
    for (int tail = 0; tail <= 4; ++tail) {
      const Bytes data = Concat(e, Bytes(static_cast<size_t>(tail), 0x81));
      for (const Width& width : Widths()) {
        ZEMQUVArrayInputStream memory(const_cast<unsigned char*>(data.data()), static_cast<int>(data.size()),
                                      ZEMQUVArrayInputStream::Borrow);
        ChunkedSource chunked(data, 1);
        CIS fast(&memory), slow(&chunked);
        for (int read = 0; read < 2; ++read) {
          std::string a, b;
          const int okFast = width.read(fast, a);
          const int okSlow = width.read(slow, b);
          const std::string where = Hex(e) + " tail " + std::to_string(tail) + " " + width.name + " read " +
                                    std::to_string(read);
          ASSERT_EQ(okSlow, okFast) << where;
          ASSERT_EQ(b, a) << where;
          ASSERT_EQ(slow.GetLastErrorKind(), fast.GetLastErrorKind()) << where;
          ASSERT_EQ(chunked.Position(), data.size() - static_cast<size_t>(memory.GetRemaining())) << where;
        }
      }
    }
  }
}

// Back-to-back varints of two and three bytes up to the very last byte:
// the last ones lie where fewer than three bytes remain. Every value
// arrives, the source ends at its last byte and the next read fails with
// IOError and leaves its output.
TEST_F(CodedShortVarintTest, ARunEndingAtTheLastByteReadsEveryValue)
{
  std::vector<ZEMULONG64> values;
  for (ZEMULONG64 v = 128; v < (1u << 21); v = v * 3 + 1)
    values.push_back(v);
  values.push_back(300);
  values.push_back(1u << 14);
  Bytes data;
  for (ZEMULONG64 v : values) {
    for (; v > 127; v >>= 7)
      data.push_back(static_cast<unsigned char>(v | 0x80));
    data.push_back(static_cast<unsigned char>(v));
  }
  ZEMQUVArrayInputStream memory(data.data(), static_cast<int>(data.size()), ZEMQUVArrayInputStream::Borrow);
  {
    CIS in(&memory);
    for (size_t i = 0; i < values.size(); ++i) {
      ZEMLONG64 v = 0;
      ASSERT_EQ(1, in.ReadVarInt64(v)) << i;
      const ZEMULONG64 u = values[i];
      EXPECT_EQ(static_cast<ZEMLONG64>((u >> 1) ^ (0 - (u & 1))), v) << i;
    }
    EXPECT_EQ(0, memory.GetRemaining());
    ZEMLONG64 kept = -5;
    EXPECT_EQ(0, in.ReadVarInt64(kept));
    EXPECT_EQ(-5, kept);
    EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
  }
  EXPECT_EQ(0, memory.GetRemaining());
}

} // namespace
