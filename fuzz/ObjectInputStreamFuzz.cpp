// Fuzz target of the object record reader with every basic decoder
// registered under its type name. The first byte chooses how the bytes are
// served: from memory (parsed in place) or by a source that answers in
// chunks of that many bytes (read through copies). Records are read until
// the first failure. Every object read must write out again and read back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
#include "ZEMQUVCheck.h"
#include "ZEMQUVSHdrObjInputStream.h"
#include "ZEMQUVSHdrObjOutputStream.h"
#include "ZEMQUVStaticDecoderProvider.h"
#include "ZEMQUVStaticEncoderProvider.h"

namespace {

// Reports are expected on bad input; keep them off standard error.
void Quiet(ZEMQUVCheckKind, const char*, const char*, int, const char*) {}

// Serves the bytes at most _chunk at a time.
class ChunkedSource : public ZEMQUVInputStream
{
public:
  ChunkedSource(const uint8_t* i_data, size_t i_size, int i_chunk) : _data(i_data), _size(i_size), _chunk(i_chunk) {}
  int Read(unsigned char* o_buffer, int i_count) override
  {
    if (i_count <= 0) return 0;
    if (_pos >= _size) {
      SetError(EndOfStream);
      return -1;
    }
    const size_t n = std::min({static_cast<size_t>(i_count), static_cast<size_t>(_chunk), _size - _pos});
    std::memcpy(o_buffer, _data + _pos, n);
    _pos += n;
    return static_cast<int>(n);
  }

private:
  const uint8_t* _data;
  size_t _size;
  int _chunk;
  size_t _pos = 0;
};

struct Kit
{
  ZEMInterfaceVar<ZEMQUVStaticEncoderProvider> encoders =
      ZEMInterfaceVar<ZEMQUVStaticEncoderProvider>::Adopt(new ZEMQUVStaticEncoderProvider);
  ZEMInterfaceVar<ZEMQUVStaticDecoderProvider> decoders =
      ZEMInterfaceVar<ZEMQUVStaticDecoderProvider>::Adopt(new ZEMQUVStaticDecoderProvider);
  Kit()
  {
    ZEMQUVSetCheckHandler(&Quiet);
#define FUZZ_REGISTER(T)                                                                                               \
  encoders->AddFuncEncoder(ZEMBoxingOf##T::MetaObject(), #T, &ZEMBasicBoxingStream_encode_##T);                        \
  decoders->AddFuncDecoder(#T, &ZEMBasicBoxingStream_decode_##T);
    FUZZ_REGISTER(int)
    FUZZ_REGISTER(float)
    FUZZ_REGISTER(double)
    FUZZ_REGISTER(ZEMLONG64)
    FUZZ_REGISTER(ZEMString)
    FUZZ_REGISTER(ZEMUnicodeString)
    FUZZ_REGISTER(ZEMMathPoint2Df)
    FUZZ_REGISTER(ZEMMathPointf)
    FUZZ_REGISTER(ZEMMathVector2Df)
    FUZZ_REGISTER(ZEMListValZEMBaseUnknown_var)
    FUZZ_REGISTER(ZEMQUVProperties)
#undef FUZZ_REGISTER
  }
};

const Kit& TheKit()
{
  static const Kit s_kit;
  return s_kit;
}

// An object that was read writes out again (unless it holds a null list
// element, which no encoder takes) and reads back.
void CheckRoundTrip(const Kit& i_kit, const ZEMBaseUnknown_var& i_obj)
{
  ZEMQUVArrayOutputStream array(0);
  ZEMQUVSHdrObjOutputStream out(&array, i_kit.encoders);
  if (!out.WriteObject(i_obj)) {
    if (out.GetLastErrorKind() == ZEMQUVCodedOutputStream::InvalidInput) return; // a null element
    std::fprintf(stderr, "an object read could not be written again\n");
    std::abort();
  }
  int size = 0;
  unsigned char* bytes = array.GetArray(size);
  ZEMQUVArrayInputStream again(bytes, size, ZEMQUVArrayInputStream::Borrow);
  ZEMQUVSHdrObjInputStream in(&again, i_kit.decoders);
  ZEMBaseUnknown_var back;
  if (!in.ReadObject(back) || back.IsNull() || again.GetRemaining() != 0) {
    std::fprintf(stderr, "an object written again could not be read back\n");
    std::abort();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* i_data, size_t i_size)
{
  const Kit& kit = TheKit();
  if (i_size == 0 || i_size > 0x7FFFFFFF) return 0;
  const int chunk = i_data[0] % 8; // 0: memory
  const uint8_t* data = i_data + 1;
  const size_t size = i_size - 1;

  ZEMQUVArrayInputStream memory(const_cast<uint8_t*>(data), static_cast<int>(size), ZEMQUVArrayInputStream::Borrow);
  ChunkedSource chunked(data, size, chunk ? chunk : 1);
  ZEMQUVInputStream* source = chunk ? static_cast<ZEMQUVInputStream*>(&chunked) : &memory;
  ZEMQUVSHdrObjInputStream in(source, kit.decoders);
  for (;;) {
    ZEMBaseUnknown_var obj;
    if (!in.ReadObject(obj)) break;
    if (obj.IsNull()) {
      std::fprintf(stderr, "a record read as success without an object\n");
      std::abort();
    }
    CheckRoundTrip(kit, obj);
  }
  return 0;
}
