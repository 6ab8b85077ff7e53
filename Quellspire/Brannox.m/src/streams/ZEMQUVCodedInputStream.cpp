#include "ZEMQUVCodedInputStream.h"

#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVInputStream.h"
#include "streams/ZEMQUVUTF8.h"

namespace {
inline unsigned int LoadLE32(const unsigned char* i_p)
{
  return static_cast<unsigned int>(i_p[0]) | (static_cast<unsigned int>(i_p[1]) << 8) |
         (static_cast<unsigned int>(i_p[2]) << 16) | (static_cast<unsigned int>(i_p[3]) << 24);
}
inline ZEMULONG64 LoadLE64(const unsigned char* i_p)
{
  return static_cast<ZEMULONG64>(LoadLE32(i_p)) | (static_cast<ZEMULONG64>(LoadLE32(i_p + 4)) << 32);
}
// A block read from a count of the stream itself starts this large and
// doubles as the bytes arrive.
constexpr int kFirstChunk = 16 * 1024;

const char* const kTooBig32 = "The decoding varint was 5 bytes long bug the MS bytes was too big";
} // namespace

ZEMQUVCodedInputStream::ZEMQUVCodedInputStream(ZEMQUVInputStream* i_pStream) : _pStream(i_pStream)
{
  if (!_pStream) {
    Check_Pointer_Failed__("_pStream", __FILE__, __LINE__);
    return;
  }
  // Only the array source itself is parsed in place: a class derived from it
  // may give Read other effects.
  if (typeid(*_pStream) == typeid(ZEMQUVArrayInputStream)) {
    _pArray = static_cast<ZEMQUVArrayInputStream*>(_pStream);
    LendWindow();
  }
}

ZEMQUVCodedInputStream::~ZEMQUVCodedInputStream()
{
  // A window still held means the source is alive and lends it to this
  // reader (it empties the window when it takes it back or dies).
  if (_window.cur) _pArray->DropWindow();
}

void ZEMQUVCodedInputStream::SetError(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    CheckFailure__("NoError can't be set", __FILE__, __LINE__);
    return;
  case IOError:
  case DecodingError:
  case InvalidInput:
  case InternalError:
    _lastError = i_kind;
    return;
  }
  CheckFailure__("Unknown enum value", __FILE__, __LINE__);
  _lastError = InternalError;
}

const char* ZEMQUVCodedInputStream::ErrorKind2String(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    return "NoError";
  case IOError:
    return "IOError";
  case DecodingError:
    return "DecodingError";
  case InvalidInput:
    return "InvalidInput";
  case InternalError:
    return "InternalError";
  }
  CheckFailure__("Invalid input value", __FILE__, __LINE__);
  return "invalid_input";
}

inline int ZEMQUVCodedInputStream::NoStream()
{
  _lastError = InvalidInput;
  CheckFailure__("No Stream", __FILE__, __LINE__);
  return 0;
}

// Called with the window taken back: the source's own position is current.
inline int ZEMQUVCodedInputStream::ReadExactly(unsigned char* o_aBuffer, int i_count)
{
  if (_pArray) {
    ZEMQUVArrayInputStream& a = *_pArray;
    if (i_count <= a._size - a._nextReadingPosition) {
      std::memcpy(o_aBuffer, a._data + a._nextReadingPosition, static_cast<size_t>(i_count));
      a._nextReadingPosition += i_count;
      return 1;
    }
  }
  int done = 0;
  while (done < i_count) {
    const int n = _pArray ? _pArray->ZEMQUVArrayInputStream::Read(o_aBuffer + done, i_count - done)
                          : _pStream->Read(o_aBuffer + done, i_count - done);
    if (n == 0) {
      CheckFailure__("The input stream Read method returned 0, there is a bug", __FILE__, __LINE__);
      _lastError = IOError;
      return 0;
    }
    if (n < 0 || n > i_count - done) {
      // -1 for any reason, the end of the data included; a count past the
      // request cannot be trusted either.
      _lastError = IOError;
      return 0;
    }
    done += n;
  }
  return 1;
}

inline ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::DecodeVarUInt(const unsigned char* i_cur, int i_maxNbBytes)
{
  if (i_maxNbBytes <= 0 || i_maxNbBytes >= 11) {
    _lastError = InvalidInput;
    CheckFailure__("i_maxNbBytes <= 0 || i_maxNbBytes >= 11", __FILE__, __LINE__);
    return Fail();
  }
  // In the window when a well-formed varint ends inside it; everything else
  // (the end of the data, a refused varint, another source) goes byte by
  // byte through Read, from the same position, with the same effects. The
  // window path needs no stack frame of its own.
  ZEMULONG64 value;
  if (const unsigned char* const after = DecodeInWindow(i_cur, value, i_maxNbBytes)) {
    _window.cur = after;
    return {after, {value}};
  }
  return DecodeVarUIntPastWindow(i_maxNbBytes);
}

[[gnu::noinline]] ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::DecodeVarUIntPastWindow(int i_maxNbBytes)
{
  // Without a source there is no window either.
  if (!_pStream) {
    NoStream();
    return Fail();
  }
  ZEMULONG64 value;
  TakeWindow();
  const int ok = DecodeVarUIntFromStream(value, i_maxNbBytes);
  LendWindow();
  return ok ? Done(value) : Fail();
}

// A varint that starts at i_cur, ends inside the window within
// i_maxNbBytes bytes and that DecodeVarUIntFromStream would accept: the
// position after it. Otherwise null; the window is never moved here.
inline const unsigned char* ZEMQUVCodedInputStream::DecodeInWindow(const unsigned char* i_cur, ZEMULONG64& o_value,
                                                                   int i_maxNbBytes)
{
  const unsigned char* const p = i_cur;
  const long available = _window.end - p;
  if (available >= 8) {
    // Eight bytes at once: the first byte with its high bit clear ends the
    // varint; its 7-bit groups are gathered without a loop.
    const ZEMULONG64 w = ZEMQUVCodedBytes::Load64(p);
    const ZEMULONG64 stops = ~w & ZEMQUVCodedBytes::kHighBits;
    if (__builtin_expect(stops != 0, 1)) {
      const int n = __builtin_ctzll(stops) / 8 + 1;
      if (n > i_maxNbBytes) return nullptr;
      o_value = ZEMQUVCodedBytes::Gather7(w & (stops ^ (stops - 1)));
      return p + n;
    }
    // Nine or ten bytes.
    if (i_maxNbBytes < 9 || available < 9) return nullptr;
    const ZEMULONG64 low = ZEMQUVCodedBytes::Gather7(w);
    const unsigned char b8 = p[8];
    if (b8 < 0x80) {
      o_value = low | (static_cast<ZEMULONG64>(b8) << 56);
      return p + 9;
    }
    // The 10th byte of a 64-bit varint must be exactly 0x01.
    if (i_maxNbBytes < 10 || available < 10 || p[9] != 0x01) return nullptr;
    o_value = low | (static_cast<ZEMULONG64>(b8 & 0x7F) << 56) | (ZEMULONG64(1) << 63);
    return p + 10;
  }
  const int limit = available < i_maxNbBytes ? static_cast<int>(available) : i_maxNbBytes;
  ZEMULONG64 value = 0;
  for (int i = 0; i < limit; ++i) {
    const unsigned char b = p[i];
    value |= static_cast<ZEMULONG64>(b & 0x7F) << (7 * i);
    if (!(b & 0x80)) {
      o_value = value;
      return p + i + 1;
    }
  }
  return nullptr;
}

// Byte by byte through Read, with every refusal of the encoding.
inline int ZEMQUVCodedInputStream::DecodeVarUIntFromStream(ZEMULONG64& o_value, int i_maxNbBytes)
{
  ZEMULONG64 value = 0;
  for (int i = 0;; ++i) {
    unsigned char b;
    if (!ReadExactly(&b, 1)) return 0;
    if (!(b & 0x80)) {
      if (i == 9 && b != 0x01) {
        _lastError = DecodingError;
        CheckFailure__("the 10th byte of a 64bits varint is not 0x01", __FILE__, __LINE__);
        return 0;
      }
      o_value = value | (static_cast<ZEMULONG64>(b) << (7 * i));
      return 1;
    }
    if (i == i_maxNbBytes - 1) {
      _lastError = DecodingError;
      CheckFailure__("we have reached the last byte and its MSB is 1", __FILE__, __LINE__);
      return 0;
    }
    value |= static_cast<ZEMULONG64>(b & 0x7F) << (7 * i);
  }
}

inline ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::DecodeVarUInt32(const unsigned char* i_cur)
{
  const Got got = DecodeVarUInt(i_cur, 5);
  if (got.cur != Failed() && got.value > 0xFFFFFFFFu) {
    _lastError = DecodingError;
    CheckFailure__(kTooBig32, __FILE__, __LINE__);
    return Fail();
  }
  return got;
}

const unsigned char* ZEMQUVCodedInputStream::ReadInPlace(int i_count)
{
  if (!_pArray) return nullptr;
  // The source may have taken its window back for a Read of its own.
  if (!_window.cur) LendWindow();
  if (!_window.cur || i_count < 0 || i_count > _window.end - _window.cur) return nullptr;
  const unsigned char* p = _window.cur;
  _window.cur += i_count;
  return p;
}

ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::ReadByteSlow()
{
  if (!_pStream) {
    NoStream();
    return Fail();
  }
  unsigned char b;
  TakeWindow();
  const int ok = ReadExactly(&b, 1);
  LendWindow();
  if (!ok) return Fail();
  return Done(b);
}

int ZEMQUVCodedInputStream::ReadByteArray(unsigned char* i_aValue, int i_aValueSize)
{
  if (!_pStream) return NoStream();
  if (i_aValueSize < 0) {
    _lastError = InvalidInput;
    CheckFailure__("i_aValueSize < 0", __FILE__, __LINE__);
    return 0;
  }
  if (i_aValueSize > 0 && !i_aValue) {
    _lastError = InvalidInput;
    CheckFailure__("i_aValueSize > 0 && i_aValue == NULL", __FILE__, __LINE__);
    return 0;
  }
  if (i_aValueSize == 0) return 1;
  if (i_aValueSize <= _window.end - _window.cur) {
    std::memcpy(i_aValue, _window.cur, static_cast<size_t>(i_aValueSize));
    _window.cur += i_aValueSize;
    return 1;
  }
  TakeWindow();
  const int ok = ReadExactly(i_aValue, i_aValueSize);
  LendWindow();
  return ok;
}

int ZEMQUVCodedInputStream::ReadByteBlock(int i_count, int i_zeroPadding, unsigned char*& o_pBlock)
{
  TakeWindow();
  const int ok = ReadByteBlockFromStream(i_count, i_zeroPadding, o_pBlock);
  LendWindow();
  return ok;
}

inline int ZEMQUVCodedInputStream::ReadByteBlockFromStream(int i_count, int i_zeroPadding, unsigned char*& o_pBlock)
{
  o_pBlock = nullptr;
  if (!_pStream) return NoStream();
  if (i_count < 0 || i_zeroPadding < 0 || i_zeroPadding > 0x7FFFFFFF - i_count) {
    _lastError = InvalidInput;
    CheckFailure__("i_aValueSize < 0", __FILE__, __LINE__);
    return 0;
  }
  // The first block holds what a memory source really has left, else a
  // bounded chunk; it doubles while the data keeps coming.
  int capacity = i_count;
  if (!_pArray || _pArray->_size - _pArray->_nextReadingPosition < i_count)
    capacity = i_count < kFirstChunk ? i_count : kFirstChunk;
  unsigned char* block = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(capacity) + i_zeroPadding + 1));
  if (!block) {
    _lastError = InternalError;
    CheckFailure__("Not enough memory", __FILE__, __LINE__);
    return 0;
  }
  int done = 0;
  while (done < i_count) {
    if (done == capacity) {
      const int grown = capacity > i_count / 2 ? i_count : 2 * capacity;
      unsigned char* bigger =
          static_cast<unsigned char*>(std::realloc(block, static_cast<size_t>(grown) + i_zeroPadding + 1));
      if (!bigger) {
        std::free(block);
        _lastError = InternalError;
        CheckFailure__("Not enough memory", __FILE__, __LINE__);
        return 0;
      }
      block = bigger;
      capacity = grown;
    }
    const int step = capacity - done;
    if (!ReadExactly(block + done, step)) {
      std::free(block);
      return 0;
    }
    done += step;
  }
  if (i_zeroPadding > 0) std::memset(block + i_count, 0, static_cast<size_t>(i_zeroPadding));
  o_pBlock = block;
  return 1;
}

ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::ReadFixed32Slow()
{
  if (!_pStream) {
    NoStream();
    return Fail();
  }
  unsigned char buffer[4];
  TakeWindow();
  const int ok = ReadExactly(buffer, 4);
  LendWindow();
  if (!ok) return Fail();
  return Done(LoadLE32(buffer));
}

ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::ReadFixed64Slow()
{
  if (!_pStream) {
    NoStream();
    return Fail();
  }
  unsigned char buffer[8];
  TakeWindow();
  const int ok = ReadExactly(buffer, 8);
  LendWindow();
  if (!ok) return Fail();
  return Done(LoadLE64(buffer));
}

ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::ReadVarUInt64Slow(const unsigned char* i_cur)
{
  return DecodeVarUInt(i_cur, 10);
}

ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::ReadVarInt64Slow(const unsigned char* i_cur)
{
  Got got = DecodeVarUInt(i_cur, 10);
  if (got.cur != Failed()) got.value = (got.value >> 1) ^ (ZEMULONG64(0) - (got.value & 1));
  return got;
}

ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::ReadVarUInt32Slow(const unsigned char* i_cur)
{
  return DecodeVarUInt32(i_cur);
}

ZEMQUVCodedInputStream::Got ZEMQUVCodedInputStream::ReadVarInt32Slow(const unsigned char* i_cur)
{
  Got got = DecodeVarUInt32(i_cur);
  if (got.cur != Failed()) {
    const unsigned int u = static_cast<unsigned int>(got.value);
    got.value = (u >> 1) ^ (0u - (u & 1u));
  }
  return got;
}

int ZEMQUVCodedInputStream::ReadUnicodeStringSlow(ZEMUnicodeString& o_value)
{
  const Got got = DecodeVarUInt32(_window.cur);
  if (got.cur == Failed()) return 0;
  const ZEMULONG64 count = got.value;
  if (count == 0) {
    o_value.Reset();
    return 1;
  }
  if (count >= 0x80000000u) {
    _lastError = InvalidInput;
    CheckFailure__("i_aValueSize < 0", __FILE__, __LINE__);
    return 0;
  }
  const int n = static_cast<int>(count);
  // Decoded straight into the caller's string, whose storage is reused; a
  // malformed text leaves it as it was.
  bool decoded;
  if (n <= _window.end - _window.cur) {
    // In place: the bytes are all in the window.
    decoded = ZEMQUVUTF8::Decode(_window.cur, static_cast<size_t>(n), o_value.Units());
    _window.cur += n;
  } else {
    unsigned char* block = nullptr;
    if (!ReadByteBlock(n, 0, block)) return 0;
    decoded = ZEMQUVUTF8::Decode(block, static_cast<size_t>(n), o_value.Units());
    std::free(block);
  }
  if (!decoded) {
    CheckFailure__("Failed to decode UTF-8 data", __FILE__, __LINE__);
    _lastError = DecodingError;
    return 0;
  }
  return 1;
}
