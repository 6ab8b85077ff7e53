// Object record streams, function codecs and the static providers.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "BasicKit.h"
#include "ZEMQUVFunctionObjectDecoder.h"
#include "ZEMQUVFunctionObjectEncoder.h"
#include "ZEMQUVTestSupport.h"

using namespace streamtest;

namespace {

typedef ZEMQUVCodedInputStream CIS;
typedef ZEMQUVCodedOutputStream COS;

// Unwraps an int box and writes it as one varint; the tests register it for int boxes. The varint
// is zigzag coded, as the expected bytes show: 1 becomes 02, -1 becomes 01.
int WriteOneVarint(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  int value = 0;
  ZEMBoxingOfint::Unbox(ZEMBaseUnknown_var(i_pObj), value);
  return io_stream.WriteVarInt32(value);
}
// io_spObj is set only after the varint has been read, so a failed read leaves it as it was.
int ReadOneVarint(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  int value = 0;
  if (!io_stream.ReadVarInt32(value)) return 0;
  io_spObj = ZEMBoxingOfint::Box(value);
  return 1;
}
// Returns 0 without touching the stream, so the stream holds no error of its own. The record
// writer then has no error kind to pass on and answers InternalError.
int FailSilently(ZEMQUVObjectOutputStream&, ZEMBaseUnknown*)
{
  return 0;
}
// The reading counterpart: failure with no error set on the stream, which the record reader turns
// into DecodingError.
int ReadFailSilently(ZEMQUVObjectInputStream&, ZEMBaseUnknown_var&)
{
  return 0;
}
// Fails inside a nested WriteObject, so the payload stream itself carries the error, InvalidInput
// when no encoder is registered for the null class.
int WriteNull(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown*)
{
  return io_stream.WriteObject(nullptr);
}
int WriteTooMuch(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown*)
{
  // The memory sink refuses a total past 0x7FFFFFFF bytes before touching them.
  static const unsigned char b = 0;
  // The single byte comes first so that the total passes the limit by one: 1 + 0x7FFFFFFF =
  // 0x80000000. b is one byte long, so the length given is only harmless because the refusal
  // precedes any copying.
  return io_stream.WriteByte(1) && io_stream.WriteByteArray(&b, INT_MAX);
}
// Needs two varints. Given a payload with just one, the second read meets the end of the payload,
// even if the source has more records behind it.
int ReadTwoVarints(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  int a, b;
  if (!io_stream.ReadVarInt32(a) || !io_stream.ReadVarInt32(b)) return 0;
  io_spObj = ZEMBoxingOfint::Box(a + b);
  return 1;
}
// Reads a whole record out of the payload and hands its object on unchanged, so any number of
// "nested" wrappers around an int record yields that int box.
int ReadNested(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  return io_stream.ReadObject(io_spObj);
}

// Codecs that count their destruction.
int s_destroyed = 0;
// The destructor is protected, so a codec dies only through its last Release. s_destroyed
// therefore shows exactly when the final reference was dropped.
class CountedDecoder : public ZEMQUVFunctionObjectDecoder
{
public:
  explicit CountedDecoder(const char* i_type) : ZEMQUVFunctionObjectDecoder(i_type, &ReadOneVarint) {}

protected:
  ~CountedDecoder() override { ++s_destroyed; }
};
class CountedEncoder : public ZEMQUVFunctionObjectEncoder
{
public:
  CountedEncoder(const ZEMMetaClass* i_pClass, const char* i_type)
      : ZEMQUVFunctionObjectEncoder(i_pClass, i_type, &WriteOneVarint)
  {
  }

protected:
  ~CountedEncoder() override { ++s_destroyed; }
};

class ObjectStreamTest : public ZEMQUVReportTest
{
protected:
  // The counter is shared by the tests of this process, while the providers below are new for each
  // test. Without the reset, codecs destroyed in an earlier test would be counted here.
  void SetUp() override { s_destroyed = 0; }

  // Adopt takes over the reference that the new object starts with. An extra one would keep the
  // provider and its codecs alive after the variable is cleared.
  EncoderProvider_var encoders = EncoderProvider_var::Adopt(new ZEMQUVStaticEncoderProvider);
  DecoderProvider_var decoders = DecoderProvider_var::Adopt(new ZEMQUVStaticDecoderProvider);

  // Each call uses its own sink and stream, so the error of one write can't show up in the next.
  // The bytes are copied out before the sink goes away.
  Bytes WriteWith(ZEMBaseUnknown* i_pObj, int& o_ok, COS::ErrorKind& o_kind)
  {
    ZEMQUVArrayOutputStream array;
    ZEMQUVSHdrObjOutputStream out(&array, encoders);
    o_ok = out.WriteObject(i_pObj);
    o_kind = out.GetLastErrorKind();
    int size = 0;
    unsigned char* bytes = array.GetArray(size);
    // A null array, as after a refused write, becomes an empty vector.
    return bytes ? Bytes(bytes, bytes + size) : Bytes();
  }
};

// --- writing -----------------------------------------------------------------

TEST_F(ObjectStreamTest, AnIntBoxRecord)
{
  encoders->AddFuncEncoder(ZEMBoxingOfint::MetaObject(), "int", &WriteOneVarint);
  int ok;
  COS::ErrorKind kind;
  // A record is the type's byte count, the type, the payload size and the payload: 03, "int", 01,
  // then 02 for the value 1.
  EXPECT_EQ("03 69 6E 74 01 02", Hex(WriteWith(ZEMBoxingOfint::Box(1), ok, kind)));
  EXPECT_EQ(1, ok);
  // 300 zigzags to 600, which is 4 * 128 + 88. The low seven bits with the continuation bit give
  // D8, the rest gives 04, so the payload size is 2.
  EXPECT_EQ("03 69 6E 74 02 D8 04", Hex(WriteWith(ZEMBoxingOfint::Box(300), ok, kind)));
  EXPECT_EQ(0u, reports.Count());
}

// The size stands before the payload, so the payload has to be encoded in memory before the sink
// sees anything. The order of the sink's calls is then that of the record.
TEST_F(ObjectStreamTest, TheFrameIsWrittenInThreeCallsAfterThePayload)
{
  encoders->AddFuncEncoder(ZEMBoxingOfint::MetaObject(), "int", &WriteOneVarint);
  RecordingSink sink;
  ZEMQUVSHdrObjOutputStream out(&sink, encoders);
  ASSERT_EQ(1, out.WriteObject(ZEMBoxingOfint::Box(-1)));
  ASSERT_EQ(4u, sink.calls.size()); // type count, type bytes, size, payload
  EXPECT_EQ("03", Hex(sink.calls[0]));
  EXPECT_EQ("69 6E 74", Hex(sink.calls[1]));
  EXPECT_EQ("01", Hex(sink.calls[2]));
  EXPECT_EQ("01", Hex(sink.calls[3]));

  // The sink accepts two calls and fails the third, which it still records. That is why three
  // calls are expected below, and the payload isn't among them.
  RecordingSink failing(2); // the size is refused
  ZEMQUVSHdrObjOutputStream out2(&failing, encoders);
  EXPECT_EQ(0, out2.WriteObject(ZEMBoxingOfint::Box(-1)));
  EXPECT_EQ(COS::IOError, out2.GetLastErrorKind());
  EXPECT_EQ(3u, failing.calls.size()); // nothing after the failed call
  // A failing sink is told through the error kind alone; no report is made.
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(ObjectStreamTest, OnlyTheExactClassHasAnEncoder)
{
  // The only encoder belongs to another class, so the lookup for the int box finds nothing and the
  // write ends before any byte is produced.
  encoders->AddFuncEncoder(ZEMIQUVValues::MetaObject(), "values", &WriteOneVarint);
  int ok;
  COS::ErrorKind kind;
  EXPECT_TRUE(WriteWith(ZEMBoxingOfint::Box(5), ok, kind).empty());
  EXPECT_EQ(0, ok);
  EXPECT_EQ(COS::InvalidInput, kind);
  EXPECT_EQ((std::vector<std::string>{"No encoder found for object type (see message)|ZEMBoxingOfint"}),
            reports.Texts());

  // A null object is looked up under a null class.
  reports.Clear();
  EXPECT_TRUE(WriteWith(nullptr, ok, kind).empty());
  EXPECT_EQ((std::vector<std::string>{"No encoder found for object type (see message)|NULL"}), reports.Texts());
  // With an entry for the null class the lookup succeeds, and the report changes from a missing
  // encoder to a failing one. A null object thus reaches its encoder like any other.
  encoders->AddFuncEncoder(nullptr, "nothing", &FailSilently);
  reports.Clear();
  WriteWith(nullptr, ok, kind);
  EXPECT_EQ((std::vector<std::string>{"Encoder ZEMQUVFunctionObjectEncoder failed to stream the object.|"}),
            reports.Texts());
  EXPECT_EQ(COS::InternalError, kind);
}

// Encoders write to a buffer, not to the sink, so the sink stays untouched even after WriteTooMuch
// has put out its first byte.
TEST_F(ObjectStreamTest, EncoderFailuresLeaveNothingBehind)
{
  struct Case
  {
    ZEMQUVWriteObjectFunc function;
    // The kind seen by the caller. An InvalidInput from within the payload is passed on, but an
    // IOError becomes InternalError: the payload goes to memory, so the caller's sink had no part
    // in it.
    COS::ErrorKind kind;
    std::vector<std::string> reports;
  } cases[] = {
      {&FailSilently, COS::InternalError, {"Encoder ZEMQUVFunctionObjectEncoder failed to stream the object.|"}},
      {&WriteNull,
       COS::InvalidInput,
       {"No encoder found for object type (see message)|NULL",
        "Failure while streaming object with encoder ZEMQUVFunctionObjectEncoder, error is InvalidInput|"}},
      {&WriteTooMuch,
       COS::InternalError,
       {"The array would exceed 0x7FFFFFFF bytes|",
        "Failure while streaming object with encoder ZEMQUVFunctionObjectEncoder, error is IOError|",
        "oos.GetLastErrorKind() != IOError|ZEMQUVArrayOutputStream can't produce an IOError"}},
  };
  for (const Case& c : cases) {
    // Needed on every round: a provider keeps the first encoder of a class, so without clearing it
    // the next function would be refused and the first one tested again.
    encoders->Clear();
    encoders->AddFuncEncoder(ZEMBoxingOfint::MetaObject(), "int", c.function);
    reports.Clear();
    RecordingSink sink;
    ZEMQUVSHdrObjOutputStream out(&sink, encoders);
    EXPECT_EQ(0, out.WriteObject(ZEMBoxingOfint::Box(9)));
    EXPECT_EQ(c.kind, out.GetLastErrorKind());
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(c.reports, reports.Texts());
  }
}

TEST_F(ObjectStreamTest, AnEmptyStreamedTypeIsWrittenButNotRead)
{
  // The writer accepts an empty type and puts out 00 as its count, directly followed by size 01
  // and payload 02.
  encoders->AddFuncEncoder(ZEMBoxingOfint::MetaObject(), "", &WriteOneVarint);
  decoders->AddFuncDecoder("", &ReadOneVarint);
  int ok;
  COS::ErrorKind kind;
  const Bytes record = WriteWith(ZEMBoxingOfint::Box(1), ok, kind);
  EXPECT_EQ(1, ok);
  EXPECT_EQ("00 01 02", Hex(record));
  Bytes copy = record;
  // A borrowing stream reads the vector's own bytes, so the vector must outlive it and stay
  // unchanged while it is read.
  ZEMQUVArrayInputStream memory(copy.data(), static_cast<int>(copy.size()), ZEMQUVArrayInputStream::Borrow);
  ZEMQUVSHdrObjInputStream in(&memory, decoders);
  ZEMBaseUnknown_var obj;
  // A decoder is registered under the empty name, yet it isn't reached: the reader rejects the
  // count 0 first.
  EXPECT_EQ(0, in.ReadObject(obj));
  EXPECT_EQ(CIS::DecodingError, in.GetLastErrorKind());
  EXPECT_EQ((std::vector<std::string>{"Empty streamed type|"}), reports.Texts());
}

TEST_F(ObjectStreamTest, NullProviders)
{
  ZEMQUVArrayOutputStream array;
  ZEMQUVSHdrObjOutputStream out(&array, nullptr);
  // The writer is in error from construction on, before any write is tried.
  EXPECT_EQ(COS::InvalidInput, out.GetLastErrorKind());
  EXPECT_EQ(0, out.WriteObject(ZEMBoxingOfint::Box(1)));
  unsigned char byte = 0;
  ZEMQUVArrayInputStream source(&byte, 1, ZEMQUVArrayInputStream::Borrow);
  ZEMQUVSHdrObjInputStream in(&source, nullptr);
  // Unlike the writer, the reader only reports at construction; its error kind is set by the first
  // ReadObject.
  EXPECT_EQ(CIS::NoError, in.GetLastErrorKind());
  ZEMBaseUnknown_var obj;
  EXPECT_EQ(0, in.ReadObject(obj));
  EXPECT_EQ(CIS::InvalidInput, in.GetLastErrorKind());
  // The constructor and the operation name the provider differently.
  EXPECT_EQ((std::vector<std::string>{"i_pEncoderProvider is NULL|", "_pEncoderProvider is NULL|", "_pDecoderProvider|",
                                      "i_pDecoderProvider is NULL|"}),
            reports.Texts());
  EXPECT_EQ(ZEMQUVCheckKind::Pointer, reports.Reports()[2].kind);
  EXPECT_EQ(0, array.GetSize());
}

TEST_F(ObjectStreamTest, StreamsHoldTheirProvider)
{
  // The count is compared with its earlier value, so the test doesn't depend on how many
  // references exist beforehand.
  const int before = encoders->GetRefCount();
  {
    ZEMQUVArrayOutputStream array;
    ZEMQUVSHdrObjOutputStream out(&array, encoders);
    EXPECT_EQ(before + 1, encoders->GetRefCount());
  }
  EXPECT_EQ(before, encoders->GetRefCount());
}

// --- reading -----------------------------------------------------------------

TEST_F(ObjectStreamTest, ReadingFrames)
{
  decoders->AddFuncDecoder("int", &ReadOneVarint);
  const Bytes two = Concat(Record("int", {0x02}), Record("int", {0xD8, 0x04}));
  // Chunk 0 stands for the memory stream; 1 and 3 are the sizes in which the chunked source hands
  // out data, so that fields are split across reads.
  for (int chunk : {0, 1, 3}) {
    Bytes copy = two;
    ZEMQUVArrayInputStream memory(copy.data(), static_cast<int>(copy.size()), ZEMQUVArrayInputStream::Borrow);
    // Built on each round, used or not, so chunk 0 is replaced by a valid size.
    ChunkedSource chunked(copy, chunk ? chunk : 1);
    // The cast gives both branches the common base type; two pointers to unrelated derived classes
    // wouldn't compile in a conditional expression.
    ZEMQUVSHdrObjInputStream in(chunk ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory, decoders);
    ZEMBaseUnknown_var a, b, c;
    ASSERT_EQ(1, in.ReadObject(a));
    ASSERT_EQ(1, in.ReadObject(b));
    int va = 0, vb = 0;
    ZEMBoxingOfint::Unbox(a, va);
    ZEMBoxingOfint::Unbox(b, vb);
    EXPECT_EQ(1, va);
    EXPECT_EQ(300, vb);
    EXPECT_EQ(0, in.ReadObject(c)); // no end marker: the end of the data
    EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
  }
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(ObjectStreamTest, FrameErrors)
{
  decoders->AddFuncDecoder("int", &ReadOneVarint);
  decoders->AddFuncDecoder("two", &ReadTwoVarints);
  decoders->AddFuncDecoder("silent", &ReadFailSilently);
  decoders->AddFuncDecoder("nested", &ReadNested);
  // Some rows turn on a number. In "size too big", 80 80 80 80 08 is 8 << 28 = 0x80000000, one
  // above the largest int. In "payload cut", five bytes are announced and one is there. In "bad
  // string", C3 opens a two-byte UTF-8 sequence, but 28 can't continue it.
  struct Case
  {
    const char* name;
    Bytes bytes;
    // IOError is kept for a source that ends too early. A decoder that runs out of its own payload
    // gives DecodingError, since the record is at fault and not the source.
    CIS::ErrorKind kind;
    // Reports are listed in the order made, so for nested records the innermost failure comes
    // first.
    std::vector<std::string> reports;
  } cases[] = {
      {"empty type", {0x00, 0xFF, 0xFF}, CIS::DecodingError, {"Empty streamed type|"}},
      {"size too big",
       {0x03, 'i', 'n', 't', 0x80, 0x80, 0x80, 0x80, 0x08},
       CIS::DecodingError,
       {"value data size is too big|"}},
      {"payload cut", {0x03, 'i', 'n', 't', 0x05, 0x01}, CIS::IOError, {}},
      {"unknown type",
       Record("what", {0x01}),
       CIS::DecodingError,
       {"No decoder found for streamed type (seem message)|what"}},
      {"decoder reads past its payload",
       Record("two", {0x02}),
       CIS::DecodingError,
       {"Failure while unstreaming object with decoder ZEMQUVFunctionObjectDecoder, error is IOError|"}},
      {"silent decoder",
       Record("silent", {}),
       CIS::DecodingError,
       {"Decoder ZEMQUVFunctionObjectDecoder failed to unstream the object.|"}},
      {"nested unknown type",
       Record("nested", Record("what", {})),
       CIS::DecodingError,
       {"No decoder found for streamed type (seem message)|what",
        "Failure while unstreaming object with decoder ZEMQUVFunctionObjectDecoder, error is DecodingError|"}},
      {"bad string", {0x02, 0xC3, 0x28, 0x00}, CIS::DecodingError, {"Failed to decode UTF-8 data|"}},
  };
  for (const Case& c : cases) {
    for (int chunk : {0, 1}) {
      reports.Clear();
      Bytes copy = c.bytes;
      ZEMQUVArrayInputStream memory(copy.data(), static_cast<int>(copy.size()), ZEMQUVArrayInputStream::Borrow);
      ChunkedSource chunked(copy, 1);
      ZEMQUVSHdrObjInputStream in(chunk ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory, decoders);
      // The variable starts with a box of 42 to show that a failed read leaves the caller's object
      // in place.
      ZEMBaseUnknown_var obj = ZEMBoxingOfint::Box(42);
      EXPECT_EQ(0, in.ReadObject(obj)) << c.name;
      EXPECT_EQ(c.kind, in.GetLastErrorKind()) << c.name;
      EXPECT_EQ(c.reports, reports.Texts()) << c.name;
      int kept = 0;
      ZEMBoxingOfint::Unbox(obj, kept);
      EXPECT_EQ(42, kept) << c.name;
      // Of the bytes 00 FF FF only the count has been consumed, so 2 remain. The memory stream
      // tells what is left, the chunked source how far it has got.
      if (std::string(c.name) == "empty type") {
        // Refused before the size is read.
        EXPECT_EQ(2, chunk ? static_cast<int>(copy.size() - chunked.Position()) : memory.GetRemaining());
      }
    }
  }
}

TEST_F(ObjectStreamTest, AnUnknownRecordIsSkippedWhole)
{
  decoders->AddFuncDecoder("int", &ReadOneVarint);
  // The payload of the unknown record is consumed although nothing decodes it. If its three bytes
  // stayed behind, the next read would take 01 for a type count.
  Bytes bytes = Concat(Record("what", {0x01, 0x02, 0x03}), Record("int", {0x08}));
  ZEMQUVArrayInputStream memory(bytes.data(), static_cast<int>(bytes.size()), ZEMQUVArrayInputStream::Borrow);
  ZEMQUVSHdrObjInputStream in(&memory, decoders);
  ZEMBaseUnknown_var obj;
  EXPECT_EQ(0, in.ReadObject(obj));
  // A decoding error doesn't block the stream: the following record is read normally, and 08 gives
  // 4.
  ASSERT_EQ(1, in.ReadObject(obj));
  int v = 0;
  ZEMBoxingOfint::Unbox(obj, v);
  EXPECT_EQ(4, v);
}

TEST_F(ObjectStreamTest, ADecoderMayLeavePartOfItsPayload)
{
  decoders->AddFuncDecoder("int", &ReadOneVarint);
  // The first decoder takes 04 and leaves 77 77. The stream moves on by the announced size, not by
  // what the decoder used, so the second record starts in the right place and 06 gives 3.
  Bytes bytes = Concat(Record("int", {0x04, 0x77, 0x77}), Record("int", {0x06}));
  ZEMQUVArrayInputStream memory(bytes.data(), static_cast<int>(bytes.size()), ZEMQUVArrayInputStream::Borrow);
  ZEMQUVSHdrObjInputStream in(&memory, decoders);
  ZEMBaseUnknown_var a, b;
  ASSERT_EQ(1, in.ReadObject(a));
  ASSERT_EQ(1, in.ReadObject(b));
  int v = 0;
  ZEMBoxingOfint::Unbox(b, v);
  EXPECT_EQ(3, v);
}

TEST_F(ObjectStreamTest, AHugeAnnouncedPayloadAllocatesWithTheData)
{
  // FF FF FF FF 07 is 0x7FFFFFFF, the largest size the reader accepts. The read therefore gets
  // past the size check and fails only when the source ends.
  decoders->AddFuncDecoder("int", &ReadOneVarint);
  // 0x7FFFFFFF bytes announced, 2 there.
  ChunkedSource source({0x03, 'i', 'n', 't', 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x01, 0x02}, 4096);
  ZEMQUVSHdrObjInputStream in(&source, decoders);
  ZEMBaseUnknown_var obj;
  EXPECT_EQ(0, in.ReadObject(obj));
  EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
  // The announced size can't be believed until the data arrives, so the payload is asked for in
  // pieces of at most 16384 bytes and memory grows with what really comes.
  for (int request : source.requests)
    EXPECT_LE(request, 16384);
  EXPECT_EQ(0u, reports.Count());
}

// Records nested i_levels deep through the "nested" decoder, an int at the bottom.
Bytes Nested(int i_levels)
{
  // The int record counts as well, so the result holds i_levels + 1 records. It is built from the
  // inside out, each step making the record so far the payload of the next.
  Bytes record = Record("int", {0x02});
  for (int k = 0; k < i_levels; ++k)
    record = Record("nested", record);
  return record;
}

TEST_F(ObjectStreamTest, NestingIsLimitedTo64Levels)
{
  decoders->AddFuncDecoder("int", &ReadOneVarint);
  decoders->AddFuncDecoder("nested", &ReadNested);
  BasicKit kit;
  ZEMBaseUnknown_var obj;
  {
    Bytes ok = Nested(63); // 64 records in all
    ZEMQUVArrayInputStream memory(ok.data(), static_cast<int>(ok.size()), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVSHdrObjInputStream in(&memory, decoders);
    ASSERT_EQ(1, in.ReadObject(obj));
    EXPECT_EQ(0u, reports.Count());
  }
  // 64 wrappers make 65 records, the first count refused. 5000 shows that the depth of the data
  // doesn't matter: reading stops at the 65th record, so the recursion stays bounded.
  for (int levels : {64, 5000}) {
    reports.Clear();
    Bytes deep = Nested(levels);
    ZEMQUVArrayInputStream memory(deep.data(), static_cast<int>(deep.size()), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVSHdrObjInputStream in(&memory, decoders);
    EXPECT_EQ(0, in.ReadObject(obj));
    EXPECT_EQ(CIS::DecodingError, in.GetLastErrorKind());
    ASSERT_FALSE(reports.Texts().empty());
    EXPECT_EQ("Records are nested too deeply|the limit is 64 levels", reports.Texts()[0]);
    // The same count holds for both depths: 1 refusal and 64 enclosing records.
    EXPECT_EQ(65u, reports.Count()); // the refusal, then one failure per enclosing record
  }
}

// --- providers and function codecs -------------------------------------------

TEST_F(ObjectStreamTest, TheFirstCodecOfANameStays)
{
  CountedDecoder* first = new CountedDecoder("t");
  // The second argument 1 hands the caller's reference to the provider, whether or not the codec
  // is accepted.
  EXPECT_EQ(1, decoders->AddDecoder(first, 1));
  EXPECT_EQ(0, s_destroyed);
  EXPECT_EQ(0, decoders->AddDecoder(new CountedDecoder("t"), 1));
  EXPECT_EQ(1, s_destroyed); // the refused one, released for the caller
  EXPECT_EQ((std::vector<std::string>{"_decoders.Get(streamedType) == NULL|There is already an decoder for class t"}),
            reports.Texts());

  CountedDecoder* kept = new CountedDecoder("t");
  // With 0 the caller keeps its reference, so the refused codec survives until the Release below.
  EXPECT_EQ(0, decoders->AddDecoder(kept, 0));
  EXPECT_EQ(1, s_destroyed);
  kept->Release();
  EXPECT_EQ(2, s_destroyed);

  // GetDecoder returns a raw pointer that carries a reference. Both results have to be released,
  // or Clear wouldn't drop the last reference and the count of 3 would fail.
  ZEMQUVObjectDecoder* found = decoders->GetDecoder("t");
  EXPECT_EQ(first, found);
  const int refs = found->GetRefCount();
  ZEMQUVObjectDecoder* again = decoders->GetDecoder("t");
  EXPECT_EQ(refs + 1, found->GetRefCount()); // a new reference per call
  again->Release();
  found->Release();
  EXPECT_EQ(nullptr, decoders->GetDecoder("T")); // exact names only

  decoders->Clear();
  EXPECT_EQ(3, s_destroyed);
  EXPECT_EQ(nullptr, decoders->GetDecoder("t"));
}

TEST_F(ObjectStreamTest, EncodersAreKeyedByClass)
{
  EXPECT_EQ(1, encoders->AddEncoder(new CountedEncoder(ZEMBoxingOfint::MetaObject(), "a"), 1));
  EXPECT_EQ(0, encoders->AddEncoder(new CountedEncoder(ZEMBoxingOfint::MetaObject(), "b"), 1));
  // The null class is a key like any other: its first encoder is accepted and its second refused.
  EXPECT_EQ(1, encoders->AddEncoder(new CountedEncoder(nullptr, "c"), 1));
  EXPECT_EQ(0, encoders->AddEncoder(new CountedEncoder(nullptr, "d"), 1));
  EXPECT_EQ(2, s_destroyed);
  EXPECT_EQ((std::vector<std::string>{
                "_encoders.Get(pEncodedClass) == NULL|There is already an encoder for class ZEMBoxingOfint",
                "_encoders.Get(pEncodedClass) == NULL|There is already an encoder for class NULL"}),
            reports.Texts());
  // Adopt fits here because the returned pointer already carries a reference for the caller.
  ZEMInterfaceVar<ZEMQUVObjectEncoder> found =
      ZEMInterfaceVar<ZEMQUVObjectEncoder>::Adopt(encoders->GetEncoder(ZEMBoxingOfint::MetaObject()));
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->GetStreamedType() == ZEMUnicodeString("a"));
  EXPECT_EQ(nullptr, encoders->GetEncoder(ZEMBoxingOfdouble::MetaObject()));
  // Must come before the provider is dropped: this reference would keep encoder "a" alive and the
  // count at 3.
  found = nullptr;
  // Two encoders were destroyed when refused; the two still registered go now, which makes 4.
  encoders = nullptr; // the provider's destructor releases the rest
  EXPECT_EQ(4, s_destroyed);
}

TEST_F(ObjectStreamTest, NullCodecsAndFunctions)
{
  EXPECT_EQ(0, encoders->AddEncoder(nullptr, 1));
  EXPECT_EQ(0, decoders->AddDecoder(nullptr, 1));
  EXPECT_EQ((std::vector<std::string>{"i_pEncoder|", "i_pDecoder|"}), reports.Texts());
  reports.Clear();

  // A null function is registered all the same, and fails when used.
  EXPECT_EQ(1, encoders->AddFuncEncoder(ZEMBoxingOfint::MetaObject(), "int", nullptr));
  EXPECT_EQ(1, decoders->AddFuncDecoder("int", nullptr));
  EXPECT_EQ((std::vector<std::string>{"i_pWriteObjectFunc != NULL|", "_pWriteObjectFunc != NULL|",
                                      "i_pReadObjectFunc != NULL|", "_pReadObjectFunc != NULL|"}),
            reports.Texts());
  reports.Clear();
  int ok;
  COS::ErrorKind kind;
  // The codec's own check reports the null function and fails without a stream error, so the
  // writer adds the same report as for FailSilently. Reading below runs the same way.
  EXPECT_TRUE(WriteWith(ZEMBoxingOfint::Box(1), ok, kind).empty());
  EXPECT_EQ((std::vector<std::string>{"_pWriteObjectFunc != NULL|",
                                      "Encoder ZEMQUVFunctionObjectEncoder failed to stream the object.|"}),
            reports.Texts());
  reports.Clear();
  Bytes bytes = Record("int", {0x02});
  ZEMQUVArrayInputStream memory(bytes.data(), static_cast<int>(bytes.size()), ZEMQUVArrayInputStream::Borrow);
  ZEMQUVSHdrObjInputStream in(&memory, decoders);
  ZEMBaseUnknown_var obj;
  EXPECT_EQ(0, in.ReadObject(obj));
  EXPECT_EQ((std::vector<std::string>{"_pReadObjectFunc != NULL|",
                                      "Decoder ZEMQUVFunctionObjectDecoder failed to unstream the object.|"}),
            reports.Texts());
}

TEST_F(ObjectStreamTest, CodecsAreComponentsOfTheirOwnClasses)
{
  ZEMInterfaceVar<ZEMQUVFunctionObjectEncoder> e = ZEMInterfaceVar<ZEMQUVFunctionObjectEncoder>::Adopt(
      new ZEMQUVFunctionObjectEncoder(ZEMBoxingOfint::MetaObject(), "int", &WriteOneVarint));
  EXPECT_STREQ("ZEMQUVFunctionObjectEncoder", e->IsA());
  EXPECT_TRUE(e->IsAKindOf("ZEMQUVObjectEncoder"));
  // Class objects are compared by address, so this expects the very pointer given to the
  // constructor.
  EXPECT_EQ(ZEMBoxingOfint::MetaObject(), e->GetObjectType());
  EXPECT_TRUE(encoders->IsAKindOf("ZEMQUVObjectEncoderProvider"));
  EXPECT_TRUE(decoders->IsAKindOf("ZEMQUVObjectDecoderProvider"));
  EXPECT_STREQ("ZEMQUVStaticDecoderProvider", decoders->IsA());
}

} // namespace
