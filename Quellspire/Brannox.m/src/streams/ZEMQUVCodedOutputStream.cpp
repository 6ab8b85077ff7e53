/*
 * Writes bytes, little-endian fixed-width integers, varints and length-prefixed UTF-8 strings to
 * an output stream. When the sink is exactly a ZEMQUVArrayOutputStream, the writer also holds a
 * window into that array and can fill it directly; other sinks get their bytes through Write. The
 * slow paths here run in a fixed order: TakeWindow, then a write that works on the array's own
 * size, then LendWindow. They hand back a Step pairing the new window position with the 1 or 0
 * result. Failures are kept in _lastError.
 */
#include "ZEMQUVCodedOutputStream.h"

#include <cstring>
#include <memory>
#include <new>
#include <typeinfo>

#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVOutputStream.h"
#include "streams/ZEMQUVUTF8.h"

namespace {
// Shifting out single bytes makes the result independent of the host's byte order and of o_p's
// alignment: 0x01020304 is stored as 04 03 02 01.
inline void StoreLE32(unsigned char* o_p, unsigned int i_value)
{
  o_p[0] = static_cast<unsigned char>(i_value);
  o_p[1] = static_cast<unsigned char>(i_value >> 8);
  o_p[2] = static_cast<unsigned char>(i_value >> 16);
  o_p[3] = static_cast<unsigned char>(i_value >> 24);
}
inline void StoreLE64(unsigned char* o_p, ZEMULONG64 i_value)
{
  StoreLE32(o_p, static_cast<unsigned int>(i_value));
  StoreLE32(o_p + 4, static_cast<unsigned int>(i_value >> 32));
}
// The shortest varint of i_value; answers its length (at most 10).
inline int Encode(ZEMULONG64 i_value, unsigned char* o_p)
{
  int n = 0;
  while (i_value > 127) {
    // The cast keeps the low eight bits, so this stores seven bits of value plus the continuation
    // flag. 300 gives AC 02: 0x2C with the flag set, then 300 >> 7 = 2. A 64-bit value needs at
    // most ten bytes, and the caller must provide that room.
    o_p[n++] = static_cast<unsigned char>(i_value | 0x80);
    i_value >>= 7;
  }
  o_p[n++] = static_cast<unsigned char>(i_value);
  return n;
}
// UTF-8 forms up to this size are made on the stack.
constexpr size_t kStackUTF8 = 256;
} // namespace

// The stream is kept as a plain pointer and is not deleted in the destructor. A null stream is
// reported here, and later writes then fail through NoStream.
ZEMQUVCodedOutputStream::ZEMQUVCodedOutputStream(ZEMQUVOutputStream* i_pStream) : _pStream(i_pStream)
{
  if (!_pStream) {
    Check_Pointer_Failed__("i_pStream", __FILE__, __LINE__);
    return;
  }
  // Only the array sink itself is written in place: a class derived from it
  // may give Write other effects.
  if (typeid(*_pStream) == typeid(ZEMQUVArrayOutputStream)) {
    _pArray = static_cast<ZEMQUVArrayOutputStream*>(_pStream);
    LendWindow();
  }
}

ZEMQUVCodedOutputStream::~ZEMQUVCodedOutputStream()
{
  // A window still held means the array is alive and lends it to this
  // writer (it empties the window when it takes it back or dies).
  if (_window.cur) _pArray->DropWindow();
}

void ZEMQUVCodedOutputStream::SetError(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    CheckFailure__("NoError can't be set", __FILE__, __LINE__);
    return;
  case IOError:
  case InvalidInput:
  case InternalError:
    _lastError = i_kind;
    return;
  }
  CheckFailure__("Unknown enum value", __FILE__, __LINE__);
  _lastError = InternalError;
}

const char* ZEMQUVCodedOutputStream::ErrorKind2String(ErrorKind i_kind)
{
  switch (i_kind) {
  case NoError:
    return "NoError";
  case IOError:
    return "IOError";
  case InvalidInput:
    return "InvalidInput";
  case InternalError:
    return "InternalError";
  }
  CheckFailure__("Invalid input value", __FILE__, __LINE__);
  return "invalid_input";
}

inline int ZEMQUVCodedOutputStream::NoStream()
{
  _lastError = InvalidInput;
  CheckFailure__("No stream", __FILE__, __LINE__);
  return 0;
}

// Sends the bytes to the sink and turns a refusal into IOError, whatever error the sink recorded
// itself. The array branch appends at _size, so the window must have been taken back first.
// Comparing i_count with the remaining space, not _size + i_count with the capacity, avoids
// integer overflow.
inline int ZEMQUVCodedOutputStream::Put(const unsigned char* i_aData, int i_count)
{
  if (_pArray) {
    ZEMQUVArrayOutputStream& a = *_pArray;
    if (i_count > 0 && i_count <= a._allocatedSize - a._size) {
      std::memcpy(a._array + a._size, i_aData, static_cast<size_t>(i_count));
      a._size += i_count;
      return 1;
    }
    // Reached when the array is too full or i_count is not positive. The qualified name skips
    // virtual dispatch, which is sound because the constructor matched the exact type.
    if (a.ZEMQUVArrayOutputStream::Write(i_aData, i_count)) return 1;
  } else if (_pStream->Write(i_aData, i_count)) {
    return 1;
  }
  _lastError = IOError;
  return 0;
}

inline int ZEMQUVCodedOutputStream::EncodeVarUInt64(ZEMULONG64 i_value, unsigned char* o_aBuffer, int& o_count)
{
  int n = 0;
  while (i_value > 127) {
    // Nine rounds shift out 63 of the 64 bits, so what is left fits the tenth and last byte. The
    // test keeps a flagged byte from taking that final place in the caller's buffer.
    if (n >= 9) {
      _lastError = InternalError;
      CheckFailure__("Internal error", __FILE__, __LINE__);
      return 0;
    }
    o_aBuffer[n++] = static_cast<unsigned char>(i_value | 0x80);
    i_value >>= 7;
  }
  o_aBuffer[n++] = static_cast<unsigned char>(i_value);
  o_count = n;
  return 1;
}

// Expects the window to be taken back already, since both branches append at the array's _size.
// i_maxBytes is the longest form the caller accepts, such as 5 for a 32-bit value: 32 bits in
// groups of seven need five bytes.
inline int ZEMQUVCodedOutputStream::WriteVarint(ZEMULONG64 i_value, int i_maxBytes)
{
  if (!_pStream) return NoStream();
  if (_pArray && _pArray->_allocatedSize - _pArray->_size >= 10) {
    // In place: the array has room for the longest varint.
    ZEMQUVArrayOutputStream& a = *_pArray;
    a._size += Encode(i_value, a._array + a._size);
    return 1;
  }
  unsigned char buffer[10];
  int count = 0;
  if (!EncodeVarUInt64(i_value, buffer, count)) return 0;
  if (count > i_maxBytes) {
    _lastError = InternalError;
    CheckFailure__("Result is too long", __FILE__, __LINE__);
    return 0;
  }
  return Put(buffer, count);
}

// Without a stream the Step carries a null position and 0. Otherwise the position is read after
// LendWindow, because Put may have made the array grow and the old pointer may no longer hold.
ZEMQUVCodedOutputStream::Step ZEMQUVCodedOutputStream::WriteByteSlow(unsigned char i_value)
{
  if (!_pStream) return {nullptr, NoStream()};
  TakeWindow();
  const int ok = Put(&i_value, 1);
  LendWindow();
  return {_window.cur, ok};
}

int ZEMQUVCodedOutputStream::WriteByteArray(const unsigned char* i_aValue, int i_aValueSize)
{
  if (!_pStream) return NoStream();
  if (i_aValueSize < 0) {
    _lastError = InvalidInput;
    CheckFailure__("i_aValueSize < 0", __FILE__, __LINE__);
    return 0;
  }
  if (i_aValueSize > 0 && !i_aValue) {
    _lastError = InvalidInput;
    CheckFailure__("i_aValue > 0 && i_aValue == NULL", __FILE__, __LINE__);
    return 0;
  }
  // A block that fits goes straight into the window and only moves the cursor, leaving the array's
  // own size alone. An empty block fails this test and goes through Put, so a null pointer is
  // accepted with size 0.
  if (i_aValueSize > 0 && i_aValueSize <= _window.end - _window.cur) {
    std::memcpy(_window.cur, i_aValue, static_cast<size_t>(i_aValueSize));
    _window.cur += i_aValueSize;
    return 1;
  }
  TakeWindow();
  const int ok = Put(i_aValue, i_aValueSize);
  LendWindow();
  return ok;
}

ZEMQUVCodedOutputStream::Step ZEMQUVCodedOutputStream::WriteFixed32Slow(unsigned int i_value)
{
  if (!_pStream) return {nullptr, NoStream()};
  unsigned char buffer[4];
  StoreLE32(buffer, i_value);
  TakeWindow();
  const int ok = Put(buffer, 4);
  LendWindow();
  return {_window.cur, ok};
}

ZEMQUVCodedOutputStream::Step ZEMQUVCodedOutputStream::WriteFixed64Slow(ZEMULONG64 i_value)
{
  if (!_pStream) return {nullptr, NoStream()};
  unsigned char buffer[8];
  StoreLE64(buffer, i_value);
  TakeWindow();
  const int ok = Put(buffer, 8);
  LendWindow();
  return {_window.cur, ok};
}

ZEMQUVCodedOutputStream::Step ZEMQUVCodedOutputStream::WriteVarintSlow(ZEMULONG64 i_value, int i_maxBytes)
{
  TakeWindow();
  const int ok = WriteVarint(i_value, i_maxBytes);
  LendWindow();
  return {_window.cur, ok};
}

ZEMQUVCodedOutputStream::Step ZEMQUVCodedOutputStream::WriteUnicodeStringSlow(const ZEMUnicodeString& i_value)
{
  const std::u16string& units = i_value.Units();
  // ASCII text in one pass: its UTF-8 form is as long as it is, so the
  // count is known at once and the units are narrowed straight into the
  // window; any other unit sends the text down the general path, which
  // rewrites the bytes.
  const long room = _window.end - _window.cur;
  // The extra kVarintRoom covers the length prefix and the wider store behind it. On success the
  // new end is returned in the Step while _window.cur is left as it was; on a non-ASCII unit the
  // unmoved cursor is what lets the general path start again from the same place.
  if (static_cast<long>(units.size()) + ZEMQUVCodedBytes::kVarintRoom <= room) {
    const unsigned int count = static_cast<unsigned int>(units.size());
    unsigned char* const p = _window.cur;
    // The count first: its word store reaches past its own bytes.
    unsigned char* const bytes = ZEMQUVCodedBytes::PutVarint32(p, count);
    if (ZEMQUVCodedBytes::NarrowASCII(units.data(), count, bytes)) return {bytes + count, 1};
  }
  TakeWindow();
  const int ok = WriteUnicodeStringThroughSink(i_value);
  LendWindow();
  return {_window.cur, ok};
}

// The UTF-8 length is computed before anything is written because the prefix counts bytes, not
// UTF-16 units: the single unit U+00E9 is written as 02 C3 A9. The caller must have taken the
// window back.
int ZEMQUVCodedOutputStream::WriteUnicodeStringThroughSink(const ZEMUnicodeString& i_value)
{
  if (!_pStream) return NoStream();
  const std::u16string& units = i_value.Units();
  const size_t length = ZEMQUVUTF8::EncodedLength(units.data(), units.size());
  if (length > 0xFFFFFFFFu) {
    _lastError = InternalError;
    CheckFailure__("A string is longer than 0xFFFFFFFF", __FILE__, __LINE__);
    return 0;
  }
  // The byte count travels as an int from here on, so lengths from 0x80000000 to 0xFFFFFFFF are
  // refused although a 32-bit prefix could express them.
  if (length >= 0x80000000u) {
    _lastError = InvalidInput;
    CheckFailure__("i_aValueSize < 0", __FILE__, __LINE__);
    return 0;
  }
  const int count = static_cast<int>(length);
  if (!WriteVarint(static_cast<unsigned int>(count), 5)) return 0;

  if (_pArray && count > 0) {
    // In place: grow the array as its Write would, then encode into it.
    ZEMQUVArrayOutputStream& a = *_pArray;
    if (count > a._allocatedSize - a._size && !a.Reserve(count)) {
      _lastError = IOError;
      return 0;
    }
    ZEMQUVUTF8::Encode(units.data(), units.size(), length, a._array + a._size);
    a._size += count;
    return 1;
  }
  // For other sinks, and for an empty string, the text is encoded into a temporary block. Up to
  // 256 bytes stay on the stack; 257 or more take a heap block that heapBytes frees on return.
  unsigned char stackBytes[kStackUTF8];
  std::unique_ptr<unsigned char[]> heapBytes;
  unsigned char* bytes = stackBytes;
  if (length > kStackUTF8) {
    heapBytes.reset(new (std::nothrow) unsigned char[length]);
    if (!heapBytes) {
      _lastError = InternalError;
      CheckFailure__("Not enough memory", __FILE__, __LINE__);
      return 0;
    }
    bytes = heapBytes.get();
  }
  ZEMQUVUTF8::Encode(units.data(), units.size(), length, bytes);
  return Put(bytes, count);
}
