/*
 * Reads objects stored as records of a type name, a varint payload size and the payload.
 * ReadObject asks the provider for a decoder by type name and runs it on a second stream of the
 * same class that sees only the payload. A decoder may call ReadObject on that stream for nested
 * objects, so the depth grows by one per level. Errors of the inner stream are translated into
 * errors of this one.
 */
#include "ZEMQUVSHdrObjInputStream.h"

#include <cstdlib>
#include <string>

#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVCheck.h"

ZEMQUVSHdrObjInputStream::ZEMQUVSHdrObjInputStream(ZEMQUVInputStream* i_pStream,
                                                   ZEMQUVObjectDecoderProvider* i_pDecoderProvider)
    : ZEMQUVSHdrObjInputStream(i_pStream, i_pDecoderProvider, 0)
{
}

ZEMQUVSHdrObjInputStream::ZEMQUVSHdrObjInputStream(ZEMQUVInputStream* i_pStream,
                                                   ZEMQUVObjectDecoderProvider* i_pDecoderProvider, int i_depth)
    : ZEMQUVObjectInputStream(i_pStream), _pDecoderProvider(i_pDecoderProvider), _depth(i_depth)
{
  if (!_pDecoderProvider) {
    Check_Pointer_Failed__("_pDecoderProvider", __FILE__, __LINE__);
    return;
  }
  // The stream holds its own reference for its lifetime; the destructor releases it. Nested
  // streams take one each as well.
  _pDecoderProvider->AddRef();
}

ZEMQUVSHdrObjInputStream::~ZEMQUVSHdrObjInputStream()
{
  if (_pDecoderProvider) _pDecoderProvider->Release();
}

namespace {
// The payload of one record: in place in the source's buffer, or a block of its own.
struct Payload
{
  const unsigned char* data = nullptr;
  // Stays null when the data lies in the source's buffer, and free(nullptr) does nothing. Copying
  // is disabled because two copies would free the same block.
  unsigned char* owned = nullptr;
  Payload() = default;
  Payload(const Payload&) = delete;
  Payload& operator=(const Payload&) = delete;
  ~Payload() { std::free(owned); }
};
} // namespace

int ZEMQUVSHdrObjInputStream::ReadObject(ZEMBaseUnknown_var& io_spObj)
{
  if (!_pDecoderProvider) {
    SetError(InvalidInput);
    CheckFailure__("i_pDecoderProvider is NULL", __FILE__, __LINE__);
    return 0;
  }
  // Each level uses stack for this call and the decoder's, so nesting is bounded, and tested
  // before a byte of the record is read.
  if (_depth >= kMaxNesting) {
    SetError(DecodingError);
    CheckFailure__("Records are nested too deeply", __FILE__, __LINE__, "the limit is 64 levels");
    return 0;
  }
  ZEMUnicodeString streamedType;
  if (!ReadUnicodeString(streamedType)) return 0;
  if (streamedType.IsNull()) {
    SetError(DecodingError);
    CheckFailure__("Empty streamed type", __FILE__, __LINE__);
    return 0;
  }
  unsigned int size = 0;
  if (!ReadVarUInt32(size)) return 0;
  // From 0x80000000 on, the size would turn negative as an int.
  if (size >= 0x80000000u) {
    SetError(DecodingError);
    CheckFailure__("value data size is too big", __FILE__, __LINE__);
    return 0;
  }
  const int valueDataSize = static_cast<int>(size);

  // A payload already in memory is read where it lies; otherwise it is read
  // into a block that grows with the bytes that arrive.
  Payload payload;
  // An empty payload leaves data null, and the decoder then gets a stream of length 0.
  if (valueDataSize > 0) {
    payload.data = ReadInPlace(valueDataSize);
    if (!payload.data) {
      if (!ReadByteBlock(valueDataSize, 0, payload.owned)) return 0;
      payload.data = payload.owned;
    }
  }

  ZEMInterfaceVar<ZEMQUVObjectDecoder> spDecoder =
      ZEMInterfaceVar<ZEMQUVObjectDecoder>::Adopt(_pDecoderProvider->GetDecoder(streamedType));
  if (!spDecoder) {
    SetError(DecodingError);
    CheckFailure__("No decoder found for streamed type (seem message)", __FILE__, __LINE__,
                   streamedType.ConvertToUTF8().c_str());
    return 0;
  }

  // The inner stream borrows the bytes, so payload must outlive it; being declared earlier, it is
  // destroyed later. The decoder can't read past its record into the next one.
  ZEMQUVArrayInputStream ais(const_cast<unsigned char*>(payload.data), valueDataSize, ZEMQUVArrayInputStream::Borrow);
  ZEMQUVSHdrObjInputStream ois(&ais, _pDecoderProvider, _depth + 1);
  if (spDecoder->ReadObject(ois, io_spObj)) return 1;

  const char* decoderClass = spDecoder->IsA();
  const ErrorKind kind = ois.GetLastErrorKind();
  // The decoder failed without leaving an error on its stream, so there is no kind to pass on.
  if (kind == NoError) {
    const std::string text = std::string("Decoder ") + decoderClass + " failed to unstream the object.";
    CheckFailure__(text.c_str(), __FILE__, __LINE__);
    SetError(DecodingError);
    return 0;
  }
  const std::string text = std::string("Failure while unstreaming object with decoder ") + decoderClass +
                           ", error is " + ErrorKind2String(kind);
  CheckFailure__(text.c_str(), __FILE__, __LINE__);
  // The inner stream reads from memory, so its IOError means that the decoder asked for more than
  // the record holds, for example 8 bytes from a payload of 5. That is a fault in the data, not in
  // the source.
  if (kind == IOError) {
    // The payload was too short.
    if (ais.GetLastErrorKind() != ZEMQUVInputStream::EndOfStream)
      Check_TRUE_Failed__("ois.GetLastErrorKind() != IOError || ois.GetLastErrorKind() == IOError && "
                          "ais.GetLastErrorKind() == ZEMQUVInputStream::EndOfStream",
                          __FILE__, __LINE__,
                          "ZEMQUVArrayInputStream can't produce another IOError than EndOfStream in this case");
    SetError(DecodingError);
  } else {
    SetError(kind);
  }
  return 0;
}
