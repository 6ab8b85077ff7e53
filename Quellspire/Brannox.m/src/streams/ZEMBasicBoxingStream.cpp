// Binary payloads of the basic boxed values.
#include "ZEMBasicBoxingStream.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "ZEMBoxingOfZEMLONG64.h"
#include "ZEMBoxingOfZEMListValZEMBaseUnknown_var.h"
#include "ZEMBoxingOfZEMMathPoint2Df.h"
#include "ZEMBoxingOfZEMMathPointf.h"
#include "ZEMBoxingOfZEMMathVector2Df.h"
#include "ZEMBoxingOfZEMQUVProperties.h"
#include "ZEMBoxingOfZEMString.h"
#include "ZEMBoxingOfZEMUnicodeString.h"
#include "ZEMBoxingOfdouble.h"
#include "ZEMBoxingOffloat.h"
#include "ZEMBoxingOfint.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVObjectInputStream.h"
#include "ZEMQUVObjectOutputStream.h"

namespace {
// Appended straight to the call text, so the leading space matters: a report reads
// "WriteFloat(value.x) failed for an error that is not an IOError (see message)".
const char* const kNotIOError = " failed for an error that is not an IOError (see message)";

// The end of every write: an IOError fails silently (the sink said why),
// any other kind is reported with the call that failed.
int Wrote(int i_ok, ZEMQUVObjectOutputStream& i_stream, const char* i_call, int i_line)
{
  // The macros below pass their caller's __LINE__, so a report points at the encoder or decoder
  // line that failed and not at this helper. Success returns before the error kind is looked at,
  // so an older error left in the stream has no effect here.
  if (i_ok) return 1;
  const ZEMQUVCodedOutputStream::ErrorKind kind = i_stream.GetLastErrorKind();
  if (kind == ZEMQUVCodedOutputStream::IOError) return 0;
  const std::string text = std::string(i_call) + kNotIOError;
  CheckFailure__(text.c_str(), __FILE__, i_line, ZEMQUVCodedOutputStream::ErrorKind2String(kind));
  return 0;
}

// The same for reads.
int Read(int i_ok, ZEMQUVObjectInputStream& i_stream, const char* i_call, int i_line)
{
  if (i_ok) return 1;
  const ZEMQUVCodedInputStream::ErrorKind kind = i_stream.GetLastErrorKind();
  // The coded reader sets IOError when its source runs out, so a truncated payload ends here
  // without a report. A malformed varint or bad UTF-8 sets DecodingError instead and goes on to
  // the report below.
  if (kind == ZEMQUVCodedInputStream::IOError) return 0;
  const std::string text = std::string(i_call) + kNotIOError;
  CheckFailure__(text.c_str(), __FILE__, i_line, ZEMQUVCodedInputStream::ErrorKind2String(kind));
  return 0;
}

// The call texts are the reports' own, spelled out byte for byte.
#define ZEMQUV_WROTE(stream, call, text) Wrote((stream).call, (stream), text, __LINE__)
// Names stream twice, so pass a plain variable, not an expression with side effects. The read
// itself runs while the arguments are evaluated, before the helper's body asks for
// GetLastErrorKind, so the kind it sees is the one left after this call.
#define ZEMQUV_READ(stream, call, text) Read((stream).call, (stream), text, __LINE__)

// The common start of every encoder: a non-null object that unboxes as T.
#define ZEMQUV_ENCODER_UNBOX(BoxSuffix, ValueT)                                                                        \
  if (!i_pObj) {                                                                                                       \
    Check_Pointer_Failed__("i_pObj", __FILE__, __LINE__);                                                              \
    return 0;                                                                                                          \
  }                                                                                                                    \
  ValueT value;                                                                                                        \
  if (!SUCCEEDED(ZEMBoxingOf##BoxSuffix::Unbox(ZEMBaseUnknown_var(i_pObj), value))) {                                  \
    Check_TRUE_Failed__("SUCCEEDED(ZEMBoxingOf" #BoxSuffix "::Unbox(i_pObj, value))", __FILE__, __LINE__);             \
    return 0;                                                                                                          \
  }

// Returns a std::string by value so that NameText(key).c_str() stays valid to the end of the full
// expression, which covers the whole report call. The pointer must not be kept beyond that.
std::string NameText(const ZEMUnicodeString& i_name)
{
  return i_name.ConvertToUTF8();
}
} // namespace

// --- int ---------------------------------------------------------------------

int ZEMBasicBoxingStream_encode_int(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  // The macro declares value in this scope and returns 0 by itself when the object is null or does
  // not unbox as int, so a refused object has put no byte in the stream. The other encoders rely
  // on the same two effects.
  ZEMQUV_ENCODER_UNBOX(int, int)
  return ZEMQUV_WROTE(io_stream, WriteVarInt32(value), "WriteVarInt32(value)");
}

// io_spObj is assigned only after the whole payload has been read and accepted; on failure the
// caller's handle keeps what it held. Every decoder here follows this rule, so keep the assignment
// last when changing one.
int ZEMBasicBoxingStream_decode_int(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  int value;
  // The varint is zigzag coded: ReadVarInt32Slow turns wire value 3 into (3 >> 1) ^ 0xFFFFFFFF =
  // 0xFFFFFFFE, which is -2, and wire value 4 into 2. A varint above 0xFFFFFFFF is refused there
  // as a DecodingError.
  if (!ZEMQUV_READ(io_stream, ReadVarInt32(value), "ReadVarInt32(value)")) return 0;
  io_spObj = ZEMBoxingOfint::Box(value);
  return 1;
}

// --- ZEMLONG64 ---------------------------------------------------------------

int ZEMBasicBoxingStream_encode_ZEMLONG64(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(ZEMLONG64, ZEMLONG64)
  return ZEMQUV_WROTE(io_stream, WriteVarInt64(value), "WriteVarInt64(value)");
}

int ZEMBasicBoxingStream_decode_ZEMLONG64(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  ZEMLONG64 value;
  // Zigzag again, over 64 bits and up to ten bytes: wire value 1 becomes 0 ^ all ones, which is
  // -1.
  if (!ZEMQUV_READ(io_stream, ReadVarInt64(value), "ReadVarInt64(value)")) return 0;
  io_spObj = ZEMBoxingOfZEMLONG64::Box(value);
  return 1;
}

// --- float, double -----------------------------------------------------------

int ZEMBasicBoxingStream_encode_float(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(float, float)
  return ZEMQUV_WROTE(io_stream, WriteFloat(value), "WriteFloat(value)");
}

// The payload is the bare value with no mark of its type, so the caller has to choose the decoder
// that matches the encoder used.
int ZEMBasicBoxingStream_decode_float(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  float value;
  if (!ZEMQUV_READ(io_stream, ReadFloat(value), "ReadFloat(value)")) return 0;
  io_spObj = ZEMBoxingOffloat::Box(value);
  return 1;
}

int ZEMBasicBoxingStream_encode_double(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(double, double)
  return ZEMQUV_WROTE(io_stream, WriteDouble(value), "WriteDouble(value)");
}

int ZEMBasicBoxingStream_decode_double(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  double value;
  if (!ZEMQUV_READ(io_stream, ReadDouble(value), "ReadDouble(value)")) return 0;
  io_spObj = ZEMBoxingOfdouble::Box(value);
  return 1;
}

// --- points and vectors ------------------------------------------------------

int ZEMBasicBoxingStream_encode_ZEMMathPoint2Df(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  // The coordinates go out as x then y, with no count or version before them. The && stops at the
  // first failure; if y fails, x has already been handed to the stream and is not taken back here.
  ZEMQUV_ENCODER_UNBOX(ZEMMathPoint2Df, ZEMMathPoint2Df)
  return ZEMQUV_WROTE(io_stream, WriteFloat(value.x), "WriteFloat(value.x)") &&
         ZEMQUV_WROTE(io_stream, WriteFloat(value.y), "WriteFloat(value.y)");
}

int ZEMBasicBoxingStream_decode_ZEMMathPoint2Df(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  float x, y;
  // The || skips the second read once the first has failed, and the early return keeps the
  // uninitialised x and y from being boxed. The order must match the encoder, or the coordinates
  // come back swapped.
  if (!ZEMQUV_READ(io_stream, ReadFloat(x), "ReadFloat(x)") || !ZEMQUV_READ(io_stream, ReadFloat(y), "ReadFloat(y)"))
    return 0;
  io_spObj = ZEMBoxingOfZEMMathPoint2Df::Box(ZEMMathPoint2Df(x, y));
  return 1;
}

int ZEMBasicBoxingStream_encode_ZEMMathVector2Df(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(ZEMMathVector2Df, ZEMMathVector2Df)
  return ZEMQUV_WROTE(io_stream, WriteFloat(value.x), "WriteFloat(value.x)") &&
         ZEMQUV_WROTE(io_stream, WriteFloat(value.y), "WriteFloat(value.y)");
}

int ZEMBasicBoxingStream_decode_ZEMMathVector2Df(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  float x, y;
  // These are the same two floats as for ZEMMathPoint2Df, so the bytes cannot tell a vector from a
  // point; only the choice of decoder does.
  if (!ZEMQUV_READ(io_stream, ReadFloat(x), "ReadFloat(x)") || !ZEMQUV_READ(io_stream, ReadFloat(y), "ReadFloat(y)"))
    return 0;
  io_spObj = ZEMBoxingOfZEMMathVector2Df::Box(ZEMMathVector2Df(x, y));
  return 1;
}

int ZEMBasicBoxingStream_encode_ZEMMathPointf(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(ZEMMathPointf, ZEMMathPointf)
  return ZEMQUV_WROTE(io_stream, WriteFloat(value.x), "WriteFloat(value.x)") &&
         ZEMQUV_WROTE(io_stream, WriteFloat(value.y), "WriteFloat(value.y)") &&
         ZEMQUV_WROTE(io_stream, WriteFloat(value.z), "WriteFloat(value.z)");
}

int ZEMBasicBoxingStream_decode_ZEMMathPointf(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  float x, y, z;
  // z comes third, as written. A payload cut after y fails on the last read, and no partly filled
  // point is boxed.
  if (!ZEMQUV_READ(io_stream, ReadFloat(x), "ReadFloat(x)") || !ZEMQUV_READ(io_stream, ReadFloat(y), "ReadFloat(y)") ||
      !ZEMQUV_READ(io_stream, ReadFloat(z), "ReadFloat(z)"))
    return 0;
  io_spObj = ZEMBoxingOfZEMMathPointf::Box(ZEMMathPointf(x, y, z));
  return 1;
}

// --- strings -----------------------------------------------------------------

int ZEMBasicBoxingStream_encode_ZEMUnicodeString(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(ZEMUnicodeString, ZEMUnicodeString)
  return ZEMQUV_WROTE(io_stream, WriteUnicodeString(value), "WriteUnicodeString(value)");
}

int ZEMBasicBoxingStream_decode_ZEMUnicodeString(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  ZEMUnicodeString value;
  // A byte count of 0 is valid and gives an empty string, which is boxed like any other. Malformed
  // UTF-8 comes back as a DecodingError, so the macro reports it.
  if (!ZEMQUV_READ(io_stream, ReadUnicodeString(value), "ReadUnicodeString(value)")) return 0;
  io_spObj = ZEMBoxingOfZEMUnicodeString::Box(value);
  return 1;
}

int ZEMBasicBoxingStream_encode_ZEMString(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(ZEMString, ZEMString)
  // The bytes up to the first zero byte, as stored.
  const char* bytes = value.CastToCharPtr();
  // strlen keeps this in step with the decoder, which refuses a string with a zero byte inside:
  // for the bytes a, b, 0, c the length written is 2 and only a and b follow.
  const unsigned int len = static_cast<unsigned int>(std::strlen(bytes));
  return ZEMQUV_WROTE(io_stream, WriteVarUInt32(len), "WriteVarUInt32(len)") &&
         ZEMQUV_WROTE(io_stream, WriteByteArray((unsigned char*)bytes, len),
                      "WriteByteArray((unsigned char*)bytes, len)");
}

int ZEMBasicBoxingStream_decode_ZEMString(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  unsigned int len;
  if (!ZEMQUV_READ(io_stream, ReadVarUInt32(len), "ReadVarUInt32(len)")) return 0;
  // 0x7FFFFFFF itself is refused too: the block holds one byte more.
  if (len >= 0x7FFFFFFFu) {
    // One byte of padding is added to len, and ReadByteBlock refuses a padding larger than
    // 0x7FFFFFFF - count. So 0x7FFFFFFE still passes its check (1 > 1 is false), while 0x7FFFFFFF
    // would not (1 > 0).
    Check_TRUE_Failed__("len <= 0x7fffffff", __FILE__, __LINE__,
                        "length of the string is bigger than max signed integer");
    return 0;
  }
  // An empty string is its length alone: no bytes follow, so it is boxed without asking for a
  // block.
  if (len == 0) {
    io_spObj = ZEMBoxingOfZEMString::Box(ZEMString());
    return 1;
  }
  // The block grows with the bytes that arrive; one zero byte ends it.
  unsigned char* buffer = nullptr;
  // On failure ReadByteBlock has freed its own block and left buffer null, so this return has
  // nothing to release. On success the block came from malloc and belongs to this function, which
  // must free it on each later path.
  if (!Read(io_stream.ReadByteBlock(static_cast<int>(len), 1, buffer), io_stream,
            "ReadByteArray(buffer.GetData(), len)", __LINE__))
    return 0;
  // The padding byte at buffer[len] bounds this scan even when the data holds no zero. A smaller
  // result means a zero inside the data: a, 0, b with len 3 gives 1 and is refused.
  const size_t found = std::strlen(reinterpret_cast<const char*>(buffer));
  if (found != len) {
    std::free(buffer);
    Check_TRUE_Failed__("strlen((char*)buffer.GetData()) == len", __FILE__, __LINE__,
                        "the read string contains a null character");
    return 0;
  }
  // The length is passed explicitly and fits an int because of the limit checked above. The block
  // is released only after the box has been made from it.
  io_spObj = ZEMBoxingOfZEMString::Box(ZEMString(reinterpret_cast<const char*>(buffer), static_cast<int>(len)));
  std::free(buffer);
  return 1;
}

// --- lists -------------------------------------------------------------------

int ZEMBasicBoxingStream_encode_ZEMListValZEMBaseUnknown_var(ZEMQUVObjectOutputStream& io_stream,
                                                             ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(ZEMListValZEMBaseUnknown_var, ZEMListValZEMBaseUnknown_var)
  if (!ZEMQUV_WROTE(io_stream, WriteVarUInt32(0), "WriteVarUInt32(0)")) return 0;
  // The version is already in the stream at this point, so a refusal from here on leaves a partial
  // payload behind; the caller must treat a 0 result as a broken stream.
  const int len = value.Size();
  if (len < 0) {
    Check_TRUE_Failed__("len >= 0", __FILE__, __LINE__);
    return 0;
  }
  if (!ZEMQUV_WROTE(io_stream, WriteVarUInt32((unsigned int)len), "WriteVarUInt32((unsigned int)len)")) return 0;
  // The list is indexed from 1: with len 3 the loop writes value[1], value[2] and value[3]. The
  // decoder's loop from 0 only counts, and Append restores the same order.
  for (int valueIdx = 1; valueIdx <= len; ++valueIdx)
    if (!ZEMQUV_WROTE(io_stream, WriteObject(value[valueIdx]), "WriteObject(value[valueIdx])")) return 0;
  return 1;
}

int ZEMBasicBoxingStream_decode_ZEMListValZEMBaseUnknown_var(ZEMQUVObjectInputStream& io_stream,
                                                             ZEMBaseUnknown_var& io_spObj)
{
  unsigned int version;
  if (!ZEMQUV_READ(io_stream, ReadVarUInt32(version), "ReadVarUInt32(version)")) return 0;
  // The version is tested before the count is read, because the layout after it is known only for
  // version 0.
  if (version != 0) {
    Check_TRUE_Failed__("version == 0", __FILE__, __LINE__, "Only version 0 is supported");
    return 0;
  }
  unsigned int unsignedLen;
  if (!ZEMQUV_READ(io_stream, ReadVarUInt32(unsignedLen), "ReadVarUInt32(unsignedLen)")) return 0;
  // The encoder takes its count from an int, so a larger one cannot have come from it: 0x7FFFFFFF
  // passes, 0x80000000 is refused.
  if (unsignedLen > 0x7FFFFFFFu) {
    Check_TRUE_Failed__("unsignedLen <= 0x7FFFFFFF", __FILE__, __LINE__, "Invalid length of the list >= 0x80000000");
    return 0;
  }
  // Elements are appended as they arrive: the count alone allocates nothing.
  ZEMListValZEMBaseUnknown_var list;
  for (unsigned int i = 0; i < unsignedLen; ++i) {
    ZEMBaseUnknown_var readObj;
    // A count larger than the data ends here at the first element that cannot be read; the local
    // list is dropped. Unlike the property bag, a null element is not refused but appended as it
    // is.
    if (!ZEMQUV_READ(io_stream, ReadObject(readObj), "ReadObject(readObj)")) return 0;
    list.Append(readObj);
  }
  io_spObj = ZEMBoxingOfZEMListValZEMBaseUnknown_var::Box(list);
  return 1;
}

// --- property bags -----------------------------------------------------------

int ZEMBasicBoxingStream_encode_ZEMQUVProperties(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj)
{
  ZEMQUV_ENCODER_UNBOX(ZEMQUVProperties, ZEMQUVProperties)
  if (!ZEMQUV_WROTE(io_stream, WriteVarUInt32(0), "WriteVarUInt32(0)")) return 0;
  // The names are gathered first because the count has to precede the entries. A bag with two
  // properties is written as 0, 2, key, value, key, value, in the order GetPropertiesList gives.
  ZEMQUVArray<ZEMUnicodeString> keys;
  value.GetPropertiesList(keys);
  const int keysLen = keys.GetLength();
  if (keysLen < 0) {
    Check_TRUE_Failed__("keysLen >= 0", __FILE__, __LINE__);
    return 0;
  }
  if (!ZEMQUV_WROTE(io_stream, WriteVarUInt32((unsigned int)keysLen), "WriteVarUInt32((unsigned int) keysLen)"))
    return 0;
  for (int i = 0; i < keysLen; ++i) {
    const ZEMUnicodeString& key = keys[i];
    // The decoder refuses an empty key, so one is stopped here too. Entries before it have already
    // been written.
    if (key.GetLengthInChar() < 1) {
      Check_TRUE_Failed__("key.GetLengthInChar() >= 1", __FILE__, __LINE__);
      return 0;
    }
    if (!ZEMQUV_WROTE(io_stream, WriteUnicodeString(key), "WriteUnicodeString(key)")) return 0;
    ZEMBaseUnknown_var spPropVal = value.GetProperty(key);
    if (!ZEMQUV_WROTE(io_stream, WriteObject(spPropVal), "WriteObject(spPropVal)")) return 0;
  }
  return 1;
}

int ZEMBasicBoxingStream_decode_ZEMQUVProperties(ZEMQUVObjectInputStream& io_stream, ZEMBaseUnknown_var& io_spObj)
{
  unsigned int version;
  if (!ZEMQUV_READ(io_stream, ReadVarUInt32(version), "ReadVarUInt32(version)")) return 0;
  if (version != 0) {
    Check_TRUE_Failed__("version == 0", __FILE__, __LINE__, "stream version not supported");
    return 0;
  }
  unsigned int len;
  if (!ZEMQUV_READ(io_stream, ReadVarUInt32(len), "ReadVarUInt32(len)")) return 0;
  if (len > 0x7FFFFFFFu) {
    Check_TRUE_Failed__("len <= 0x7fffffff", __FILE__, __LINE__,
                        "length of the dico is bigger than max signed integer");
    return 0;
  }
  // Filled locally and boxed only at the end, so a refused key or value never exposes a half-read
  // bag to the caller.
  ZEMQUVProperties dico;
  for (unsigned int i = 0; i < len; ++i) {
    ZEMUnicodeString key;
    if (!ZEMQUV_READ(io_stream, ReadUnicodeString(key), "ReadUnicodeString(key)")) return 0;
    if (key.GetLengthInChar() < 1) {
      Check_TRUE_Failed__("key.GetLengthInChar() >= 1", __FILE__, __LINE__, "Invalid key length in stream");
      return 0;
    }
    // A non-null property means the key was already read, so a repeated key is refused instead of
    // replacing the earlier value. This test depends on the null check below: a stored null would
    // look like an absent key and let the duplicate through.
    if (!dico.GetProperty(key).IsNull()) {
      Check_TRUE_Failed__("dico.GetProperty(key) == NULL_var", __FILE__, __LINE__, NameText(key).c_str());
      return 0;
    }
    ZEMBaseUnknown_var spValue;
    if (!ZEMQUV_READ(io_stream, ReadObject(spValue), "ReadObject(spValue)")) return 0;
    // A bag never holds null: a value that decodes to null refuses the bag.
    if (spValue.IsNull()) {
      Check_TRUE_Failed__("spValue != NULL_var", __FILE__, __LINE__, NameText(key).c_str());
      return 0;
    }
    dico.SetProperty(key, spValue);
  }
  io_spObj = ZEMBoxingOfZEMQUVProperties::Box(dico);
  return 1;
}
