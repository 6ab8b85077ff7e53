// The binary codecs of the basic boxed values: payloads, round trips,
// refusals and error reports.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BasicKit.h"
#include "ZEMBoxingOfbool.h"
#include "ZEMQUVTestSupport.h"

using namespace streamtest;

namespace {

// Pins down the binary form of the basic boxed values and the exact reports the codecs give when
// they fail. Some tests go through the kit, which wraps a value in a record of type name, payload
// size and payload; others call one encode or decode function directly on a stream, where no frame
// hides the codec's own error. Reports gather in the fixture's list, innermost first, and are
// compared as "condition or message|detail". Tests that run many cases therefore clear the list
// before each one. DeepEquals and PayloadOf do the comparing for the round trips and the byte
// checks.
typedef ZEMQUVCodedInputStream CIS;

// The payload of a record written by the kit (the record's frame removed).
Bytes PayloadOf(const Bytes& i_record)
{
  // The record opens with one byte for the length of the type name, then the name. For 03 69 6E 74
  // 01 02 ("int") that puts p at 1 + 3 = 4, on the payload size. An empty record makes at() throw,
  // so callers check first that the write succeeded.
  size_t p = 1 + i_record.at(0);
  size_t size = 0;
  int shift = 0;
  // The size is a varint: seven bits a byte, lowest group first, with the high bit set on all but
  // the last byte. C8 01 gives 0x48 + (1 << 7) = 200.
  while (i_record.at(p) & 0x80) {
    size |= static_cast<size_t>(i_record[p++] & 0x7F) << shift;
    shift += 7;
  }
  size |= static_cast<size_t>(i_record[p++]) << shift;
  // The size must cover exactly the rest of the record, so both trailing bytes and a short payload
  // fail the calling test.
  EXPECT_EQ(i_record.size(), p + size);
  return Bytes(i_record.begin() + static_cast<long>(p), i_record.end());
}

// Boxes the items in the order given; without items it makes an empty list, not a null pointer.
ZEMBaseUnknown_var List(std::initializer_list<ZEMBaseUnknown_var> i_items)
{
  ZEMListValZEMBaseUnknown_var list;
  for (const ZEMBaseUnknown_var& v : i_items)
    list.Append(v);
  return ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(list);
}

// Equal values, looking into lists and bags: the platform list compares its
// elements by identity, so decoded lists hold equal but other boxes.
bool DeepEquals(const ZEMBaseUnknown_var& a, const ZEMBaseUnknown_var& b)
{
  // A list matches only another list of the same size, element by element and in order. The
  // platform list counts from 1, hence the loop bounds.
  ZEMListValZEMBaseUnknown_var la, lb;
  if (ZEMBoxingOfZEMListValZEMBaseUnknown_var::Unbox(a, la) == S_OK) {
    if (ZEMBoxingOfZEMListValZEMBaseUnknown_var::Unbox(b, lb) != S_OK || la.Size() != lb.Size()) return false;
    for (int i = 1; i <= la.Size(); ++i)
      if (!DeepEquals(la[i], lb[i])) return false;
    return true;
  }
  ZEMQUVProperties pa, pb;
  if (ZEMBoxingOfZEMQUVProperties::Unbox(a, pa) == S_OK) {
    if (ZEMBoxingOfZEMQUVProperties::Unbox(b, pb) != S_OK) return false;
    // Equal counts, plus a lookup in b of each name found in a, make the comparison independent of
    // the order in which the two bags list their names.
    ZEMQUVArray<ZEMUnicodeString> na, nb;
    pa.GetPropertiesList(na);
    pb.GetPropertiesList(nb);
    if (na.GetLength() != nb.GetLength()) return false;
    for (int i = 0; i < na.GetLength(); ++i)
      if (!DeepEquals(pa.GetProperty(na[i]), pb.GetProperty(na[i]))) return false;
    return true;
  }
  // Anything else is left to the value's own Equals. A value without ZEMIQUVValues counts as
  // unequal, even to itself, so a null that slips through a round trip cannot pass as a match.
  ZEMIQUVValues_var va(a);
  return va && va->Equals(b);
}

// Joins the recorded reports of the base class with a kit that holds the encoder and decoder
// tables. gtest builds a new fixture for each test.
class BasicCodecTest : public ZEMQUVReportTest
{
protected:
  BasicKit kit;

  // Decodes i_payload under i_type through a record; answers the object or null.
  ZEMBaseUnknown_var Decode(const char* i_type, const Bytes& i_payload, CIS::ErrorKind* o_kind = nullptr)
  {
    // The result of Read is not passed on: a failure shows as a null object, with the reason in
    // o_kind when the caller asks for it.
    ZEMBaseUnknown_var obj;
    kit.Read(Record(i_type, i_payload), obj, 0, o_kind);
    return obj;
  }
};

// Compares the encoded bytes themselves. A round trip alone would not notice a format change made
// to encoder and decoder together, yet such a change would make data written earlier unreadable.
TEST_F(BasicCodecTest, Payloads)
{
  ZEMQUVProperties bag;
  bag.SetProperty("k", ZEMBoxingOfint::Box(1));
  // Integers are zigzag varints: -1 becomes 1, and 300 becomes 600, whose low seven bits 0x58 with
  // the continuation bit give D8, followed by 600 >> 7 = 04. Floats and doubles are little-endian.
  // A list is version 00, a count, then a full record for each element, so 03 69 6E 74 01 02
  // inside it is "int", size 1, value 1. A bag puts each name, with its length, before the value's
  // record.
  struct Case
  {
    ZEMBaseUnknown_var value;
    const char* payload;
  } cases[] = {
      {ZEMBoxingOfint::Box(-1), "01"},
      {ZEMBoxingOfint::Box(300), "D8 04"},
      {ZEMBoxingOfZEMLONG64::Box(std::numeric_limits<ZEMLONG64>::min()), "FF FF FF FF FF FF FF FF FF 01"},
      {ZEMBoxingOffloat::Box(1.0f), "00 00 80 3F"},
      {ZEMBoxingOfdouble::Box(-2.0), "00 00 00 00 00 00 00 C0"},
      {ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(1, 2)), "00 00 80 3F 00 00 00 40"},
      {ZEMBoxingOfZEMMathVector2Df::Box(ZEMMathVector2Df(2, 1)), "00 00 00 40 00 00 80 3F"},
      {ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf(0, 1, -1)), "00 00 00 00 00 00 80 3F 00 00 80 BF"},
      {ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString("")), "00"},
      {ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString(u"\u00E9")), "02 C3 A9"},
      {ZEMBoxingOfZEMString::Box(ZEMString("AB")), "02 41 42"},
      {ZEMBoxingOfZEMString::Box(ZEMString(std::string("A\0B", 3))), "01 41"}, // up to the first zero byte
      {List({}), "00 00"},
      {List({ZEMBoxingOfint::Box(1)}), "00 01 03 69 6E 74 01 02"},
      {ZEMBoxingOfZEMQUVProperties::Box(bag), "00 01 01 6B 03 69 6E 74 01 02"},
  };
  for (const Case& c : cases) {
    // Starts at 0, so the check below passes only if Write sets it.
    int ok = 0;
    Bytes record = kit.Write(c.value, &ok);
    // ASSERT rather than EXPECT: a failed write gives an empty record, which PayloadOf cannot take
    // apart.
    ASSERT_EQ(1, ok) << c.payload;
    EXPECT_EQ(c.payload, Hex(PayloadOf(record)));
  }
  // Success must also be quiet: none of the cases above may leave a report.
  EXPECT_EQ(0u, reports.Count());
}

// Writes each value once and reads it back under several feed sizes, because a decoder that works
// on a whole buffer may still fail where a value is split between two pieces.
TEST_F(BasicCodecTest, RoundTripsThroughEveryFeed)
{
  // The outer bag holds a list, and that list holds this bag, so the codecs must call themselves
  // through both kinds of container.
  ZEMQUVProperties inner;
  inner.SetProperty("n", ZEMBoxingOfZEMLONG64::Box(-1234567890123LL));
  ZEMQUVProperties bag;
  // Mixes one-, two- and four-byte UTF-8 sequences. The last character lies outside the basic
  // plane and takes a surrogate pair in UTF-16, so a conversion that works unit by unit would
  // break it.
  bag.SetProperty("text", ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString(u"h\u00E9\U0001F600")));
  bag.SetProperty("list", List({ZEMBoxingOfdouble::Box(0.5), ZEMBoxingOfZEMQUVProperties::Box(inner)}));
  bag.SetProperty("narrow", ZEMBoxingOfZEMString::Box(ZEMString("bytes")));
  // Favours the ends of each range and the empty forms: the integer limits, negative zero,
  // infinity, empty strings, and an empty list and bag.
  const std::vector<ZEMBaseUnknown_var> values = {
      ZEMBoxingOfint::Box(std::numeric_limits<int>::min()),
      ZEMBoxingOfint::Box(std::numeric_limits<int>::max()),
      ZEMBoxingOfZEMLONG64::Box(std::numeric_limits<ZEMLONG64>::max()),
      ZEMBoxingOffloat::Box(-0.0f),
      ZEMBoxingOffloat::Box(std::numeric_limits<float>::infinity()),
      ZEMBoxingOfdouble::Box(1e-300),
      ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(-3.5f, 7.25f)),
      ZEMBoxingOfZEMMathVector2Df::Box(ZEMMathVector2Df(1e10f, -1e-10f)),
      ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf(1, 2, 3)),
      ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString("")),
      ZEMBoxingOfZEMString::Box(ZEMString("")),
      List({ZEMBoxingOfint::Box(3), List({}), ZEMBoxingOfZEMString::Box(ZEMString("x"))}),
      ZEMBoxingOfZEMQUVProperties::Box(ZEMQUVProperties()),
      ZEMBoxingOfZEMQUVProperties::Box(bag),
  };
  for (const ZEMBaseUnknown_var& v : values) {
    int ok = 0;
    const Bytes record = kit.Write(v, &ok);
    ASSERT_EQ(1, ok);
    // Pieces of 1 and 3 bytes cannot hold a four-byte float or an eight-byte double whole, while
    // 64 takes the short records at once.
    for (int chunk : {0, 1, 3, 64}) {
      // A new pointer for each feed, so an object left from the previous round cannot stand in for
      // a failed read.
      ZEMBaseUnknown_var back;
      ASSERT_EQ(1, kit.Read(record, back, chunk)) << Hex(record);
      ZEMIQUVValues_var values(back);
      ASSERT_TRUE(values);
      // The type is compared as well as the value, so an int that came back in a box of another
      // number type would be noticed.
      EXPECT_STREQ(ZEMIQUVValues_var(v)->GetType(), values->GetType());
      EXPECT_TRUE(DeepEquals(v, back)) << Hex(record) << " chunk " << chunk;
    }
  }
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(BasicCodecTest, EncodersUnboxTheirOwnType)
{
  // int also takes a bool box, as its Unbox does.
  ZEMQUVArrayOutputStream array;
  // The encoder is called without a record around it, so the first byte in the array is already
  // payload.
  ZEMQUVSHdrObjOutputStream out(&array, kit.encoders);
  EXPECT_EQ(1, ZEMBasicBoxingStream_encode_int(out, ZEMBoxingOfbool::Box(true)));
  // True unboxes as 1, and zigzag turns 1 into 2.
  EXPECT_EQ(2, array.GetArray()[0]);

  // A float box is refused by the double encoder; nothing is written.
  ZEMQUVArrayOutputStream array2;
  ZEMQUVSHdrObjOutputStream out2(&array2, kit.encoders);
  // Unlike the int encoder, which takes a bool, the double encoder does not widen a float. A
  // failed Unbox must end the encoder before its first write, which the size of 0 below confirms
  // for both calls.
  EXPECT_EQ(0, ZEMBasicBoxingStream_encode_double(out2, ZEMBoxingOffloat::Box(1.0f)));
  EXPECT_EQ(0, ZEMBasicBoxingStream_encode_int(out2, nullptr));
  EXPECT_EQ(0, array2.GetSize());
  // The two refusals come from different checks: a wrong type fails the Unbox condition, while a
  // null object is caught earlier by a pointer check and never reaches Unbox.
  EXPECT_EQ((std::vector<std::string>{"SUCCEEDED(ZEMBoxingOfdouble::Unbox(i_pObj, value))|", "i_pObj|"}),
            reports.Texts());
  EXPECT_EQ(ZEMQUVCheckKind::True, reports.Reports()[0].kind);
  EXPECT_EQ(ZEMQUVCheckKind::Pointer, reports.Reports()[1].kind);
}

// The report text contains the box type, so an encoder copied from another with the wrong type
// left in its check fails here.
TEST_F(BasicCodecTest, EveryEncoderNamesItsUnboxCheck)
{
  const std::vector<std::pair<ZEMQUVWriteObjectFunc, const char*>> encoders = {
      {&ZEMBasicBoxingStream_encode_int, "int"},
      {&ZEMBasicBoxingStream_encode_float, "float"},
      {&ZEMBasicBoxingStream_encode_double, "double"},
      {&ZEMBasicBoxingStream_encode_ZEMLONG64, "ZEMLONG64"},
      {&ZEMBasicBoxingStream_encode_ZEMString, "ZEMString"},
      {&ZEMBasicBoxingStream_encode_ZEMUnicodeString, "ZEMUnicodeString"},
      {&ZEMBasicBoxingStream_encode_ZEMMathPoint2Df, "ZEMMathPoint2Df"},
      {&ZEMBasicBoxingStream_encode_ZEMMathPointf, "ZEMMathPointf"},
      {&ZEMBasicBoxingStream_encode_ZEMMathVector2Df, "ZEMMathVector2Df"},
      {&ZEMBasicBoxingStream_encode_ZEMListValZEMBaseUnknown_var, "ZEMListValZEMBaseUnknown_var"},
      {&ZEMBasicBoxingStream_encode_ZEMQUVProperties, "ZEMQUVProperties"},
  };
  // A point box is foreign to all the encoders but its own, even to the vector encoder, whose
  // value has the same two floats. The point encoder gets an int box instead.
  ZEMBaseUnknown_var foreign = ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df());
  for (const auto& e : encoders) {
    // The comparison below takes the whole list, so reports of the previous encoder have to go
    // first.
    reports.Clear();
    ZEMQUVArrayOutputStream array;
    ZEMQUVSHdrObjOutputStream out(&array, kit.encoders);
    ZEMBaseUnknown_var obj = std::string(e.second) == "ZEMMathPoint2Df" ? ZEMBoxingOfint::Box(4) : foreign;
    EXPECT_EQ(0, e.first(out, obj));
    EXPECT_EQ((std::vector<std::string>{std::string("SUCCEEDED(ZEMBoxingOf") + e.second + "::Unbox(i_pObj, value))|"}),
              reports.Texts());
  }
}

TEST_F(BasicCodecTest, WriteFailuresAreSilentForIOErrorsOnly)
{
  // An IOError from the sink: 0, no report.
  RecordingSink failing(0);
  ZEMQUVSHdrObjOutputStream out(&failing, kit.encoders);
  EXPECT_EQ(0, ZEMBasicBoxingStream_encode_ZEMMathPointf(out, ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf())));
  EXPECT_EQ(1u, failing.calls.size()); // stopped at the first failed write
  EXPECT_EQ(0u, reports.Count());

  // Any other kind names the call that failed.
  ZEMListValZEMBaseUnknown_var list;
  // The first element can be encoded and the second cannot, so the failure comes after part of the
  // list has been written. The record must still come back empty.
  list.Append(ZEMBoxingOfint::Box(1));
  list.Append(ZEMBoxingOfbool::Box(true)); // no encoder for bool boxes
  // Starts at 1, so the 0 checked below must come from Write.
  int ok = 1;
  EXPECT_TRUE(kit.Write(ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(list), &ok).empty());
  EXPECT_EQ(0, ok);
  // The chain runs from the cause outwards: the stream finds no encoder, the list codec names its
  // failed call, and the stream reports the list's encoder.
  EXPECT_EQ((std::vector<std::string>{
                "No encoder found for object type (see message)|ZEMBoxingOfbool",
                "WriteObject(value[valueIdx]) failed for an error that is not an IOError (see message)|InvalidInput",
                "Failure while streaming object with encoder ZEMQUVFunctionObjectEncoder, error is InvalidInput|"}),
            reports.Texts());
}

TEST_F(BasicCodecTest, BagEncoderRefusesAnEmptyName)
{
  ZEMQUVProperties bag;
  bag.SetProperty("", ZEMBoxingOfint::Box(1));
  // Drops whatever building the bag may have reported, so that the first entry checked below
  // belongs to the encoder.
  reports.Clear();
  int ok = 1;
  EXPECT_TRUE(kit.Write(ZEMBoxingOfZEMQUVProperties::Box(bag), &ok).empty());
  EXPECT_EQ(0, ok);
  ASSERT_FALSE(reports.Texts().empty());
  EXPECT_EQ("key.GetLengthInChar() >= 1|", reports.Texts()[0]);
}

// A decoder that succeeds without producing an object.
int DecodeNothing(ZEMQUVObjectInputStream&, ZEMBaseUnknown_var&)
{
  // The object is left as the caller passed it. Containers differ in what they make of the
  // resulting null: a list keeps it, a bag refuses it.
  return 1;
}

// Feeds damaged or excessive payloads. Each one must give no object, the kind DecodingError, and a
// first report that names the rule that was broken.
TEST_F(BasicCodecTest, Refusals)
{
  kit.decoders->AddFuncDecoder("nothing", &DecodeNothing);
  // The payload 02 is the zigzag form of 1. It serves as a valid value, so that in the bag cases
  // only the name can be at fault.
  const Bytes intOne = Record("int", {0x02});
  const Bytes nothing = Record("nothing", {});
  // The long counts are varints: 80 80 80 80 08 is 8 << 28 = 2^31, and FF FF FF FF 07 is
  // 0x7FFFFFFF. Narrow strings refuse both, while a list refuses only the first, as shown after
  // the loop. In "bag with a name twice", 00 is the version and 02 the count, followed by 'a' with
  // its value two times.
  struct Case
  {
    const char* name;
    const char* type;
    Bytes payload;
    std::string report;            // the codec's own report, first of the chain
    // Selects the expected last report. When the codec itself says no, the stream only notes that
    // the decoder failed; when a stream call inside the codec failed, the stream adds its error
    // kind.
    bool refusedByTheCodec = true; // else the stream refused, and said so
  } cases[] = {
      {"string with a zero byte",
       "ZEMString",
       {0x02, 0x41, 0x00},
       "strlen((char*)buffer.GetData()) == len|the read string contains a null character"},
      {"string of 2^31",
       "ZEMString",
       {0x80, 0x80, 0x80, 0x80, 0x08},
       "len <= 0x7fffffff|length of the string is bigger than max signed integer"},
      {"string of 0x7FFFFFFF",
       "ZEMString",
       {0xFF, 0xFF, 0xFF, 0xFF, 0x07},
       "len <= 0x7fffffff|length of the string is bigger than max signed integer"},
      {"list version 1",
       "ZEMListValZEMBaseUnknown_var",
       {0x01, 0xFF, 0xFF},
       "version == 0|Only version 0 is supported"},
      {"list of 2^31",
       "ZEMListValZEMBaseUnknown_var",
       {0x00, 0x80, 0x80, 0x80, 0x80, 0x08},
       "unsignedLen <= 0x7FFFFFFF|Invalid length of the list >= 0x80000000"},
      {"bag version 2", "ZEMQUVProperties", {0x02}, "version == 0|stream version not supported"},
      {"bag of 2^31",
       "ZEMQUVProperties",
       {0x00, 0x80, 0x80, 0x80, 0x80, 0x08},
       "len <= 0x7fffffff|length of the dico is bigger than max signed integer"},
      {"bag with an empty name", "ZEMQUVProperties", Concat({0x00, 0x01, 0x00}, intOne),
       "key.GetLengthInChar() >= 1|Invalid key length in stream"},
      {"bag with a name twice", "ZEMQUVProperties",
       Concat(Concat({0x00, 0x02, 0x01, 'a'}, intOne), Concat({0x01, 'a'}, intOne)),
       "dico.GetProperty(key) == NULL_var|a"},
      {"bag with a null value", "ZEMQUVProperties", Concat({0x00, 0x01, 0x01, 'a'}, nothing), "spValue != NULL_var|a"},
      {"bag with a bad name", "ZEMQUVProperties", {0x00, 0x01, 0x01, 0xFF}, "Failed to decode UTF-8 data|", false},
  };
  for (const Case& c : cases) {
    reports.Clear();
    // Preset to NoError, so a read that never reports its kind fails the check below.
    CIS::ErrorKind kind = CIS::NoError;
    EXPECT_TRUE(Decode(c.type, c.payload, &kind).IsNull()) << c.name;
    EXPECT_EQ(CIS::DecodingError, kind) << c.name;
    ASSERT_FALSE(reports.Texts().empty()) << c.name;
    // Only the ends of the chain are compared: the first entry holds the cause, the last the outer
    // stream's summary. What lies between differs from case to case.
    EXPECT_EQ(c.report, reports.Texts()[0]) << c.name;
    EXPECT_EQ(
        c.refusedByTheCodec
            ? "Decoder ZEMQUVFunctionObjectDecoder failed to unstream the object.|"
            : "Failure while unstreaming object with decoder ZEMQUVFunctionObjectDecoder, error is DecodingError|",
        reports.Texts().back())
        << c.name;
  }
  // The list bound is 0x7FFFFFFF itself; such a list simply runs out of data.
  reports.Clear();
  CIS::ErrorKind kind;
  EXPECT_TRUE(Decode("ZEMListValZEMBaseUnknown_var", {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}, &kind).IsNull());
  // Two levels are visible here: the decoder ran into the end of its payload, an IOError, which
  // the single report names, while the caller of the record read sees DecodingError. The list
  // codec adds nothing, since codecs stay silent on IOErrors.
  EXPECT_EQ(CIS::DecodingError, kind);
  EXPECT_EQ((std::vector<std::string>{
                "Failure while unstreaming object with decoder ZEMQUVFunctionObjectDecoder, error is IOError|"}),
            reports.Texts());
}

// A null element must keep its place; dropping it would shift the elements behind it. The payload
// is version 00, count 02, a "nothing" record without payload, then an int record.
TEST_F(BasicCodecTest, AListKeepsANullElement)
{
  kit.decoders->AddFuncDecoder("nothing", &DecodeNothing);
  ZEMBaseUnknown_var list = Decode("ZEMListValZEMBaseUnknown_var",
                                   Concat(Concat({0x00, 0x02}, Record("nothing", {})), Record("int", {0x04})));
  ZEMListValZEMBaseUnknown_var items;
  ASSERT_EQ(S_OK, ZEMBoxingOfZEMListValZEMBaseUnknown_var::Unbox(list, items));
  ASSERT_EQ(2, items.Size());
  // Elements count from 1, so items[1] is the null one and items[2] the int, whose byte 04 stands
  // for 2.
  EXPECT_TRUE(items[1].IsNull());
  EXPECT_FALSE(items[2].IsNull());
}

TEST_F(BasicCodecTest, EmptyStrings)
{
  // Both strings start as "x", so the IsNull checks pass only if Unbox really replaced the
  // content. The payload 00 is a length of zero with nothing after it.
  ZEMString narrow("x");
  ASSERT_EQ(S_OK, ZEMBoxingOfZEMString::Unbox(Decode("ZEMString", {0x00}), narrow));
  EXPECT_TRUE(narrow.IsNull());
  ZEMUnicodeString wide("x");
  ASSERT_EQ(S_OK, ZEMBoxingOfZEMUnicodeString::Unbox(Decode("ZEMUnicodeString", {0x00}), wide));
  EXPECT_TRUE(wide.IsNull());
}

// Calls the decoders without a record, so running out of data shows as a plain IOError on their
// own stream. They must pass it up without a report, as truncated input is the source's failure
// and not a broken format.
TEST_F(BasicCodecTest, ShortPayloadsFailSilentlyInTheCodec)
{
  // Each payload stops at a different point: 80 promises another varint byte, a point has x but no
  // y, a string announces 3 bytes and holds 1, the list ends after its version, and the bag ends
  // between the length of a name and the name itself.
  struct Case
  {
    ZEMQUVReadObjectFunc decode;
    Bytes payload;
  } cases[] = {
      {&ZEMBasicBoxingStream_decode_int, {0x80}},
      {&ZEMBasicBoxingStream_decode_ZEMLONG64, {}},
      {&ZEMBasicBoxingStream_decode_float, {0x00, 0x00}},
      {&ZEMBasicBoxingStream_decode_double, {0, 0, 0, 0}},
      {&ZEMBasicBoxingStream_decode_ZEMMathPoint2Df, {0, 0, 0x80, 0x3F}},
      {&ZEMBasicBoxingStream_decode_ZEMMathVector2Df, {0, 0, 0x80, 0x3F, 0}},
      {&ZEMBasicBoxingStream_decode_ZEMMathPointf, {0, 0, 0, 0, 0, 0, 0, 0}},
      {&ZEMBasicBoxingStream_decode_ZEMUnicodeString, {0x03, 'a'}},
      {&ZEMBasicBoxingStream_decode_ZEMString, {0x03, 'a'}},
      {&ZEMBasicBoxingStream_decode_ZEMListValZEMBaseUnknown_var, {0x00}},
      {&ZEMBasicBoxingStream_decode_ZEMQUVProperties, {0x00, 0x01, 0x01}},
  };
  for (const Case& c : cases) {
    reports.Clear();
    // The input stream borrows the bytes instead of copying them, so this copy has to stay alive
    // for as long as the stream does; it is declared first for that reason.
    Bytes copy = c.payload;
    ZEMQUVArrayInputStream memory(copy.data(), static_cast<int>(copy.size()), ZEMQUVArrayInputStream::Borrow);
    ZEMQUVSHdrObjInputStream in(&memory, kit.decoders);
    // A recognisable value to start with. Decoders may assign the result only after all their
    // reads succeeded, even when some of the parts were already there.
    ZEMBaseUnknown_var obj = ZEMBoxingOfint::Box(-7);
    EXPECT_EQ(0, c.decode(in, obj)) << Hex(c.payload);
    EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
    EXPECT_EQ(0u, reports.Count()) << Hex(c.payload);
    int kept = 0;
    ZEMBoxingOfint::Unbox(obj, kept);
    EXPECT_EQ(-7, kept); // the caller's pointer is unchanged
  }
}

TEST_F(BasicCodecTest, AHugeNarrowStringCountAllocatesWithTheData)
{
  // 0x7FFFFFF0 bytes announced, 3 there, served by a source that is not in memory.
  ChunkedSource source({0xF0, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b', 'c'}, 4096);
  // 0x7FFFFFF0 lies just below the length limit, so the decoder does not refuse the count and goes
  // on to read the characters.
  ZEMQUVSHdrObjInputStream in(&source, kit.decoders);
  ZEMBaseUnknown_var obj;
  EXPECT_EQ(0, ZEMBasicBoxingStream_decode_ZEMString(in, obj));
  EXPECT_EQ(CIS::IOError, in.GetLastErrorKind());
  EXPECT_TRUE(obj.IsNull());
  // The limit of 16384 bytes a request shows that the decoder asks for the text in pieces. Asking
  // for the announced length at once would mean reserving about 2 GB for three bytes.
  for (int request : source.requests)
    EXPECT_LE(request, 16384);
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(BasicCodecTest, TheFirstCallOfEachCodecNamedOnAStreamWithoutBytes)
{
  // Without a byte stream the first write or read fails with InvalidInput,
  // which each codec reports with the call that failed.
  const std::vector<std::pair<ZEMQUVWriteObjectFunc, std::pair<ZEMBaseUnknown_var, const char*>>> encoders = {
      {&ZEMBasicBoxingStream_encode_int, {ZEMBoxingOfint::Box(5), "WriteVarInt32(value)"}},
      {&ZEMBasicBoxingStream_encode_ZEMLONG64, {ZEMBoxingOfZEMLONG64::Box(5), "WriteVarInt64(value)"}},
      {&ZEMBasicBoxingStream_encode_float, {ZEMBoxingOffloat::Box(5), "WriteFloat(value)"}},
      {&ZEMBasicBoxingStream_encode_double, {ZEMBoxingOfdouble::Box(5), "WriteDouble(value)"}},
      {&ZEMBasicBoxingStream_encode_ZEMMathPoint2Df,
       {ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df()), "WriteFloat(value.x)"}},
      {&ZEMBasicBoxingStream_encode_ZEMMathVector2Df,
       {ZEMBoxingOfZEMMathVector2Df::Box(ZEMMathVector2Df()), "WriteFloat(value.x)"}},
      {&ZEMBasicBoxingStream_encode_ZEMMathPointf,
       {ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf()), "WriteFloat(value.x)"}},
      {&ZEMBasicBoxingStream_encode_ZEMUnicodeString,
       {ZEMBoxingOfZEMUnicodeString::Box(ZEMUnicodeString("u")), "WriteUnicodeString(value)"}},
      {&ZEMBasicBoxingStream_encode_ZEMString, {ZEMBoxingOfZEMString::Box(ZEMString("s")), "WriteVarUInt32(len)"}},
      {&ZEMBasicBoxingStream_encode_ZEMListValZEMBaseUnknown_var, {List({}), "WriteVarUInt32(0)"}},
      {&ZEMBasicBoxingStream_encode_ZEMQUVProperties,
       {ZEMBoxingOfZEMQUVProperties::Box(ZEMQUVProperties()), "WriteVarUInt32(0)"}},
  };
  for (const auto& e : encoders) {
    ZEMQUVSHdrObjOutputStream out(nullptr, kit.encoders);
    // Cleared after the stream is made, so "No stream" is known to come from the write and not
    // from the constructor.
    reports.Clear();
    EXPECT_EQ(0, e.first(out, e.second.first));
    EXPECT_EQ((std::vector<std::string>{"No stream|", std::string(e.second.second) +
                                                          " failed for an error that is not an IOError (see "
                                                          "message)|InvalidInput"}),
              reports.Texts());
  }
  // The texts repeat the call as written in the codec, down to the variable name: the float
  // readers use x where the writers use value.x. Renaming such a local therefore changes the
  // report and this table. The stream's own message is also spelled differently here, "No Stream"
  // for reading and "No stream" for writing.
  const std::vector<std::pair<ZEMQUVReadObjectFunc, const char*>> decoders = {
      {&ZEMBasicBoxingStream_decode_int, "ReadVarInt32(value)"},
      {&ZEMBasicBoxingStream_decode_ZEMLONG64, "ReadVarInt64(value)"},
      {&ZEMBasicBoxingStream_decode_float, "ReadFloat(value)"},
      {&ZEMBasicBoxingStream_decode_double, "ReadDouble(value)"},
      {&ZEMBasicBoxingStream_decode_ZEMMathPoint2Df, "ReadFloat(x)"},
      {&ZEMBasicBoxingStream_decode_ZEMMathVector2Df, "ReadFloat(x)"},
      {&ZEMBasicBoxingStream_decode_ZEMMathPointf, "ReadFloat(x)"},
      {&ZEMBasicBoxingStream_decode_ZEMUnicodeString, "ReadUnicodeString(value)"},
      {&ZEMBasicBoxingStream_decode_ZEMString, "ReadVarUInt32(len)"},
      {&ZEMBasicBoxingStream_decode_ZEMListValZEMBaseUnknown_var, "ReadVarUInt32(version)"},
      {&ZEMBasicBoxingStream_decode_ZEMQUVProperties, "ReadVarUInt32(version)"},
  };
  for (const auto& d : decoders) {
    ZEMQUVSHdrObjInputStream in(nullptr, kit.decoders);
    reports.Clear();
    ZEMBaseUnknown_var obj;
    EXPECT_EQ(0, d.first(in, obj));
    // A decoder that could not make its first read must leave the pointer null.
    EXPECT_TRUE(obj.IsNull());
    EXPECT_EQ((std::vector<std::string>{"No Stream|", std::string(d.second) +
                                                          " failed for an error that is not an IOError (see "
                                                          "message)|InvalidInput"}),
              reports.Texts());
  }
}

TEST_F(BasicCodecTest, ReadFailuresOtherThanIOErrorNameTheCall)
{
  CIS::ErrorKind kind;
  reports.Clear();
  // The list is sound up to its only element, whose record names a type without a decoder. The
  // cause is therefore the first report, and the list codec adds the call in which it surfaced.
  EXPECT_TRUE(Decode("ZEMListValZEMBaseUnknown_var", Concat({0x00, 0x01}, Record("what", {})), &kind).IsNull());
  EXPECT_EQ((std::vector<std::string>{
                "No decoder found for streamed type (seem message)|what",
                "ReadObject(readObj) failed for an error that is not an IOError (see message)|DecodingError",
                "Failure while unstreaming object with decoder ZEMQUVFunctionObjectDecoder, error is DecodingError|"}),
            reports.Texts());
  reports.Clear();
  // Five varint bytes carry 35 bits, but after the first four only 4 of the 32 bits are left. The
  // last byte may thus be at most 0F, and 7F is refused as a format error rather than cut off.
  EXPECT_TRUE(Decode("int", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, &kind).IsNull());
  EXPECT_EQ((std::vector<std::string>{
                "The decoding varint was 5 bytes long bug the MS bytes was too big|",
                "ReadVarInt32(value) failed for an error that is not an IOError (see message)|DecodingError",
                "Failure while unstreaming object with decoder ZEMQUVFunctionObjectDecoder, error is DecodingError|"}),
            reports.Texts());
  reports.Clear();
  // The same unknown type, now as the value of the name 'k'. The bag codec's report stands in the
  // middle of the three, between the missing decoder and the outer stream's summary, and names
  // spValue where the list names readObj.
  EXPECT_TRUE(Decode("ZEMQUVProperties", Concat({0x00, 0x01, 0x01, 'k'}, Record("what", {})), &kind).IsNull());
  ASSERT_EQ(3u, reports.Count());
  EXPECT_EQ("ReadObject(spValue) failed for an error that is not an IOError (see message)|DecodingError",
            reports.Texts()[1]);
}

} // namespace
