/*
 * Registers the encode and decode functions of eleven basic types in a pair of providers and
 * drives object streams with them in memory. BasicKit fills both providers in its constructor, so
 * Write and Read can be called in any order and as often as a test likes. Write turns an object
 * into bytes, and Read turns such bytes back into an object, from one block or in small chunks.
 * Record builds the same kind of bytes by hand, without any encoder, so a test can choose the type
 * name and payload freely.
 */
#pragma once
// Providers holding every basic codec under its type name, and helpers that
// write objects to bytes and read them back.
#include <string>

#include "StreamTestUtil.h"
#include "ZEMBasicBoxingStream.h"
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
#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVSHdrObjInputStream.h"
#include "ZEMQUVSHdrObjOutputStream.h"
#include "ZEMQUVStaticDecoderProvider.h"
#include "ZEMQUVStaticEncoderProvider.h"

namespace streamtest {

typedef ZEMInterfaceVar<ZEMQUVStaticEncoderProvider> EncoderProvider_var;
typedef ZEMInterfaceVar<ZEMQUVStaticDecoderProvider> DecoderProvider_var;

struct BasicKit
{
  EncoderProvider_var encoders = EncoderProvider_var::Adopt(new ZEMQUVStaticEncoderProvider);
  DecoderProvider_var decoders = DecoderProvider_var::Adopt(new ZEMQUVStaticDecoderProvider);

  BasicKit()
  {
// One name yields the boxing class, the registered string and both functions, so the two providers
// cannot disagree on a type. For int, the key is "int" and the functions end in _int.
#define STREAMTEST_REGISTER(T)                                                                                         \
  encoders->AddFuncEncoder(ZEMBoxingOf##T::MetaObject(), #T, &ZEMBasicBoxingStream_encode_##T);                        \
  decoders->AddFuncDecoder(#T, &ZEMBasicBoxingStream_decode_##T);
    STREAMTEST_REGISTER(int)
    STREAMTEST_REGISTER(float)
    STREAMTEST_REGISTER(double)
    STREAMTEST_REGISTER(ZEMLONG64)
    STREAMTEST_REGISTER(ZEMString)
    STREAMTEST_REGISTER(ZEMUnicodeString)
    STREAMTEST_REGISTER(ZEMMathPoint2Df)
    STREAMTEST_REGISTER(ZEMMathPointf)
    STREAMTEST_REGISTER(ZEMMathVector2Df)
    STREAMTEST_REGISTER(ZEMListValZEMBaseUnknown_var)
    STREAMTEST_REGISTER(ZEMQUVProperties)
#undef STREAMTEST_REGISTER
  }

  // The record of i_pObj; o_ok the WriteObject answer.
  Bytes Write(ZEMBaseUnknown* i_pObj, int* o_ok = nullptr) const
  {
    ZEMQUVArrayOutputStream array(0);
    ZEMQUVSHdrObjOutputStream out(&array, encoders);
    const int ok = out.WriteObject(i_pObj);
    if (o_ok) *o_ok = ok;
    int size = 0;
    unsigned char* bytes = array.GetArray(size);
    // GetArray answers null when nothing was written, which becomes an empty vector. The bytes are
    // copied out before the local stream goes away.
    return bytes ? Bytes(bytes, bytes + size) : Bytes();
  }

  // Reads one record from memory (i_chunk 0) or from a chunked source.
  int Read(const Bytes& i_bytes, ZEMBaseUnknown_var& o_obj, int i_chunk = 0,
           ZEMQUVCodedInputStream::ErrorKind* o_kind = nullptr) const
  {
    // The memory stream wants a non-const pointer and only borrows it, so the bytes are copied
    // into a local declared before the streams and thus outliving them.
    Bytes copy = i_bytes;
    ZEMQUVArrayInputStream memory(copy.data(), static_cast<int>(copy.size()), ZEMQUVArrayInputStream::Borrow);
    // Both sources are built on each call, but only one is read. The chunk size of 1 merely fills
    // the argument when the memory source is chosen.
    ChunkedSource chunked(copy, i_chunk > 0 ? i_chunk : 1);
    ZEMQUVSHdrObjInputStream in(i_chunk > 0 ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory, decoders);
    const int ok = in.ReadObject(o_obj);
    if (o_kind) *o_kind = in.GetLastErrorKind();
    return ok;
  }
};

// The record of a payload under a streamed type.
inline Bytes Record(const std::string& i_type, const Bytes& i_payload)
{
  Bytes out;
  // One byte for the name length and up to five for the payload length, enough for 35 bits.
  out.reserve(1 + i_type.size() + 5 + i_payload.size());
  // The name length gets a single byte, so a name must not be longer than that byte can express.
  out.push_back(static_cast<unsigned char>(i_type.size()));
  out.insert(out.end(), i_type.begin(), i_type.end());
  size_t n = i_payload.size();
  // Payload length goes out in groups of seven bits, lowest first, with the high bit set on all
  // but the last byte. A length of 300 gives AC 02, while 127 still fits in the single byte 7F.
  while (n > 127) {
    out.push_back(static_cast<unsigned char>(n | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<unsigned char>(n));
  out.insert(out.end(), i_payload.begin(), i_payload.end());
  return out;
}

} // namespace streamtest
