#pragma once
// Reads the binary encoding written by ZEMQUVCodedOutputStream from a byte
// source. Each operation reads exactly the bytes it needs; every failure of
// the source, the end of the data included, becomes IOError (the source's
// own kind tells them apart). Every operation answers 1 on success and 0 on
// failure, leaving its output unchanged; the last error is never reset.
//
// Over a ZEMQUVArrayInputStream the reader parses in place: the source lends
// it its unread bytes (a window), and the values that lie whole in it are
// read inline, here, with the effects of the source's Read; everything else
// goes through the out-of-line paths with the same results.
#include <cstdint>
#include <cstring>

#include "ExportedByBrannox.h"
#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVCodedBytes.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ZEMQUVInputStream;

class ExportedByBrannox ZEMQUVCodedInputStream
{
public:
  enum ErrorKind
  {
    NoError = 0,
    IOError = 1,
    DecodingError = 2,
    InvalidInput = 3,
    InternalError = 4
  };

  // The source is not owned; a null source is reported and every operation then fails.
  explicit ZEMQUVCodedInputStream(ZEMQUVInputStream* i_pStream);
  // Gives the source's window back, so that its position counts every byte read.
  ~ZEMQUVCodedInputStream();
  ZEMQUVCodedInputStream(const ZEMQUVCodedInputStream&) = delete;
  ZEMQUVCodedInputStream& operator=(const ZEMQUVCodedInputStream&) = delete;

  int ReadByte(unsigned char& o_value)
  {
    const unsigned char* const cur = _window.cur;
    if (__builtin_expect(cur < _window.end, 1)) {
      o_value = *cur;
      _window.cur = cur + 1;
      return 1;
    }
    return Take(ReadByteSlow(), o_value);
  }
  // Exactly i_aValueSize bytes into i_aValue; a count of 0 reads nothing.
  int ReadByteArray(unsigned char* i_aValue, int i_aValueSize);
  int ReadInt32(int& o_value)
  {
    unsigned int bits;
    if (!ReadUInt32(bits)) return 0;
    o_value = static_cast<int>(bits);
    return 1;
  }
  int ReadUInt32(unsigned int& o_value)
  {
    const unsigned char* const cur = _window.cur;
    if (__builtin_expect(ZEMQUVCodedBytes::HasRoom(cur, _window.end, 4), 1)) {
      o_value = ZEMQUVCodedBytes::Load32(cur);
      _window.cur = cur + 4;
      return 1;
    }
    return Take(ReadFixed32Slow(), o_value);
  }
  int ReadInt64(ZEMLONG64& o_value)
  {
    ZEMULONG64 bits;
    if (!ReadUInt64(bits)) return 0;
    o_value = static_cast<ZEMLONG64>(bits);
    return 1;
  }
  int ReadUInt64(ZEMULONG64& o_value)
  {
    const unsigned char* const cur = _window.cur;
    if (__builtin_expect(ZEMQUVCodedBytes::HasRoom(cur, _window.end, 8), 1)) {
      o_value = ZEMQUVCodedBytes::Load64(cur);
      _window.cur = cur + 8;
      return 1;
    }
    return Take(ReadFixed64Slow(), o_value);
  }
  int ReadFloat(float& o_value)
  {
    unsigned int bits;
    if (!ReadUInt32(bits)) return 0;
    std::memcpy(&o_value, &bits, 4);
    return 1;
  }
  int ReadDouble(double& o_value)
  {
    ZEMULONG64 bits;
    if (!ReadUInt64(bits)) return 0;
    std::memcpy(&o_value, &bits, 8);
    return 1;
  }
  // Varints: one byte inline, two and three bytes inline on the cold
  // branch (their call out of line would cost more than their decoding),
  // anything longer out of line.
  int ReadVarInt32(int& o_value)
  {
    ZEMULONG64 raw;
    if (ReadShortVarint(raw)) {
      const unsigned int u = static_cast<unsigned int>(raw);
      o_value = static_cast<int>((u >> 1) ^ (0u - (u & 1u)));
      return 1;
    }
    return Take(ReadVarInt32Slow(_window.cur), o_value);
  }
  int ReadVarUInt32(unsigned int& o_value)
  {
    ZEMULONG64 raw;
    if (ReadShortVarint(raw)) {
      o_value = static_cast<unsigned int>(raw);
      return 1;
    }
    return Take(ReadVarUInt32Slow(_window.cur), o_value);
  }
  int ReadVarInt64(ZEMLONG64& o_value)
  {
    ZEMULONG64 raw;
    if (ReadShortVarint(raw)) {
      o_value = static_cast<ZEMLONG64>((raw >> 1) ^ (ZEMULONG64(0) - (raw & 1)));
      return 1;
    }
    return Take(ReadVarInt64Slow(_window.cur), o_value);
  }
  int ReadVarUInt64(ZEMULONG64& o_value)
  {
    ZEMULONG64 raw;
    if (ReadShortVarint(raw)) {
      o_value = raw;
      return 1;
    }
    return Take(ReadVarUInt64Slow(_window.cur), o_value);
  }
  int ReadUnicodeString(ZEMUnicodeString& o_value)
  {
    // Inline for a short ASCII text lying whole in the window: a one-byte
    // count of 1 to 127, then that many bytes below 0x80.
    const unsigned char* const cur = _window.cur;
    if (cur < _window.end) {
      const unsigned int n = *cur;
      if (n - 1 < 0x7F && static_cast<long>(n) < _window.end - cur && ZEMQUVCodedBytes::IsASCII(cur + 1, n)) {
        std::u16string& units = o_value.Units();
        units.resize(n);
        ZEMQUVCodedBytes::WidenASCII(cur + 1, n, units.data());
        _window.cur = cur + 1 + n;
        return 1;
      }
    }
    return ReadUnicodeStringSlow(o_value);
  }

  // Reads exactly i_count bytes into a new block of i_count + i_zeroPadding
  // bytes (the padding zeroed), made with malloc and handed to the caller
  // (free it with free). The block grows with the bytes that arrive, so a
  // count taken from the stream itself never makes an allocation much larger
  // than the data really there. Failures as ReadByteArray; a block that
  // cannot be allocated is InternalError with "Not enough memory". On
  // failure o_pBlock is null.
  int ReadByteBlock(int i_count, int i_zeroPadding, unsigned char*& o_pBlock);

  ErrorKind GetLastErrorKind() const { return _lastError; }
  static const char* ErrorKind2String(ErrorKind i_kind);

protected:
  // Stores a kind; NoError is refused and an unknown value becomes InternalError.
  void SetError(ErrorKind i_kind);
  // When the source is an in-memory array holding at least i_count more
  // bytes: consumes them and answers where they lie in its buffer (valid
  // while the source lives). Otherwise null, and nothing is consumed.
  const unsigned char* ReadInPlace(int i_count);

private:
  // What an out-of-line read answers, in two registers: the window's
  // position after it (also stored in _window) and the value read, its bits
  // as the caller's type holds them. A failed read answers Failed() and the
  // position in place of the value. Handing all of it back, instead of
  // writing through a reference to the caller's variable or leaving the
  // position in memory only, lets a loop of inline reads keep the position
  // and the value in registers on every path.
  struct Got
  {
    const unsigned char* cur;
    union
    {
      ZEMULONG64 value;
      const unsigned char* failedAt;
    };
  };
  // No window's position: no buffer ends at the last address.
  static const unsigned char* Failed() { return reinterpret_cast<const unsigned char*>(~std::uintptr_t(0)); }
  template <class T>
  int Take(Got i_got, T& o_value)
  {
    if (__builtin_expect(i_got.cur == Failed(), 0)) {
      _window.cur = i_got.failedAt;
      // The output is left as it was. Said to the compiler, so that a
      // caller's variable read only after a success is not taken for one
      // that may be read uninitialised (it may be, here, and that is fine).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
      __asm__("" : "+r"(o_value));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
      return 0;
    }
    _window.cur = i_got.cur;
    o_value = static_cast<T>(i_got.value);
    return 1;
  }
  Got Done(ZEMULONG64 i_value) const { return {_window.cur, {i_value}}; }
  Got Fail() const
  {
    Got got;
    got.cur = Failed();
    got.failedAt = _window.cur;
    return got;
  }
  // A varint of two or three bytes starting at i_cur, whose first byte is
  // known not to end it, when at least three bytes are left in the window:
  // its value and the position after it. Otherwise null (the out-of-line
  // path reads it). Any such varint is read alike by every width: it holds
  // 21 bits at most.
  static const unsigned char* DecodeShortVarint(const unsigned char* i_cur, const unsigned char* i_end,
                                                ZEMULONG64& o_value)
  {
    if (!ZEMQUVCodedBytes::HasRoom(i_cur, i_end, 3)) return nullptr;
    const ZEMULONG64 b0 = i_cur[0] & 0x7F;
    const ZEMULONG64 b1 = i_cur[1];
    if (b1 < 0x80) {
      o_value = b0 | (b1 << 7);
      return i_cur + 2;
    }
    const ZEMULONG64 b2 = i_cur[2];
    if (b2 < 0x80) {
      o_value = b0 | ((b1 & 0x7F) << 7) | (b2 << 14);
      return i_cur + 3;
    }
    return nullptr;
  }
  // Reads the raw varint at the window's position when it is one byte, or
  // two or three bytes lying whole in the window; otherwise false, and
  // nothing is read (the out-of-line path reads it from the same position).
  bool ReadShortVarint(ZEMULONG64& o_raw)
  {
    const unsigned char* const cur = _window.cur;
    const unsigned char* const end = _window.end;
    if (__builtin_expect(cur < end && *cur < 0x80, 1)) {
      o_raw = *cur;
      _window.cur = cur + 1;
      return true;
    }
    if (const unsigned char* const after = DecodeShortVarint(cur, end, o_raw)) {
      _window.cur = after;
      return true;
    }
    return false;
  }
  // The out-of-line paths: a varint of more than three bytes, a value cut
  // by the end of the window or too close to it for the inline reads, no
  // window. The results and effects are those of
  // reading through the source's Read. The varint paths take the window's
  // position as the caller holds it (equal to _window.cur), so that a run
  // of long varints never waits for it to come back from memory.
  Got ReadByteSlow();
  Got ReadFixed32Slow();
  Got ReadFixed64Slow();
  int ReadUnicodeStringSlow(ZEMUnicodeString& o_value);
  Got ReadVarInt32Slow(const unsigned char* i_cur);
  Got ReadVarUInt32Slow(const unsigned char* i_cur);
  Got ReadVarInt64Slow(const unsigned char* i_cur);
  Got ReadVarUInt64Slow(const unsigned char* i_cur);

  // Reads a varint of at most i_maxNbBytes bytes (1 to 10); i_cur is
  // _window.cur.
  Got DecodeVarUInt(const unsigned char* i_cur, int i_maxNbBytes);
  Got DecodeVarUIntPastWindow(int i_maxNbBytes);
  int DecodeVarUIntFromStream(ZEMULONG64& o_value, int i_maxNbBytes);
  const unsigned char* DecodeInWindow(const unsigned char* i_cur, ZEMULONG64& o_value, int i_maxNbBytes);
  int ReadByteBlockFromStream(int i_count, int i_zeroPadding, unsigned char*& o_pBlock);
  Got DecodeVarUInt32(const unsigned char* i_cur);
  // Reads exactly i_count bytes through the source's Read.
  int ReadExactly(unsigned char* o_aBuffer, int i_count);
  int NoStream();
  void TakeWindow()
  {
    if (_pArray) _pArray->DropWindow();
  }
  void LendWindow()
  {
    if (_pArray) _pArray->LendWindow(_window);
  }

  ZEMQUVInputStream* _pStream;
  ErrorKind _lastError = NoError;
  // Set when the source is exactly a ZEMQUVArrayInputStream: its bytes are
  // then parsed in place, with the effects of its Read, without a virtual call.
  ZEMQUVArrayInputStream* _pArray = nullptr;
  // The unread bytes of _pArray while the source lends them; empty otherwise
  // (then every read takes the out-of-line path).
  ZEMQUVArrayInputStream::Window _window;
};
