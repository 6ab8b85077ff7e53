#pragma once
// Writes the binary encoding of the serialisation kit to a byte sink:
// fixed-width little-endian integers, IEEE floating values, base-128 varints
// (ZigZag for signed values), UTF-8 strings prefixed by their byte count and
// raw byte runs. The bytes of one primitive reach the sink in one Write call
// (a string makes two: its count, then its bytes). Every operation answers 1
// on success and 0 on failure, with the last error kind saying why; the last
// error is never reset.
//
// Over a ZEMQUVArrayOutputStream the writer appends in place: the array
// lends it the free part of its storage (a window), and the writes that fit
// are made inline, here, with the effects of the array's Write; everything
// else goes through the out-of-line paths with the same results.
#include <cstring>

#include "ExportedByBrannox.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCodedBytes.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ZEMQUVOutputStream;

class ExportedByBrannox ZEMQUVCodedOutputStream
{
public:
  enum ErrorKind
  {
    NoError = 0,
    IOError = 1,
    InvalidInput = 2,
    InternalError = 3
  };

  // The sink is not owned; a null sink is reported and every operation then fails.
  explicit ZEMQUVCodedOutputStream(ZEMQUVOutputStream* i_pStream);
  // Gives the array's window back, so that its size counts every byte written.
  ~ZEMQUVCodedOutputStream();
  ZEMQUVCodedOutputStream(const ZEMQUVCodedOutputStream&) = delete;
  ZEMQUVCodedOutputStream& operator=(const ZEMQUVCodedOutputStream&) = delete;

  int WriteByte(unsigned char i_value)
  {
    return WriteInWindow([i_value](unsigned char* p) { return ZEMQUVCodedBytes::PutByte(p, i_value); },
                         [this, i_value] { return WriteByteSlow(i_value); });
  }
  // The bytes, without prefix; a count of 0 still reaches the sink.
  int WriteByteArray(const unsigned char* i_aValue, int i_aValueSize);
  int WriteInt32(int i_value) { return WriteFixed32(static_cast<unsigned int>(i_value)); }
  int WriteUInt32(unsigned int i_value) { return WriteFixed32(i_value); }
  int WriteInt64(ZEMLONG64 i_value) { return WriteFixed64(static_cast<ZEMULONG64>(i_value)); }
  int WriteUInt64(ZEMULONG64 i_value) { return WriteFixed64(i_value); }
  int WriteFloat(float i_value)
  {
    unsigned int bits;
    std::memcpy(&bits, &i_value, 4);
    return WriteFixed32(bits);
  }
  int WriteDouble(double i_value)
  {
    ZEMULONG64 bits;
    std::memcpy(&bits, &i_value, 8);
    return WriteFixed64(bits);
  }
  int WriteVarInt32(int i_value) { return WriteVarint32(ZEMQUVCodedBytes::ZigZag32(i_value)); }
  int WriteVarUInt32(unsigned int i_value) { return WriteVarint32(i_value); }
  int WriteVarInt64(ZEMLONG64 i_value) { return WriteVarint64(ZEMQUVCodedBytes::ZigZag64(i_value)); }
  int WriteVarUInt64(ZEMULONG64 i_value) { return WriteVarint64(i_value); }
  // Varint byte count of the UTF-8 form, then the UTF-8 bytes.
  int WriteUnicodeString(const ZEMUnicodeString& i_value)
  {
    // Inline for a short ASCII text: its count is its length, one byte,
    // stored first (as a word reaching past it), then the units narrowed
    // behind it; any other text goes out of line, which writes it again.
    const std::u16string& units = i_value.Units();
    const std::size_t n = units.size();
    unsigned char* const cur = _window.cur;
    if (n < 0x80 && ZEMQUVCodedBytes::HasRoom(cur, _window.end, n + 8)) {
      ZEMQUVCodedBytes::Store64(cur, n);
      if (ZEMQUVCodedBytes::NarrowASCII(units.data(), n, cur + 1)) {
        _window.cur = cur + 1 + n;
        return 1;
      }
    }
    return Resume(WriteUnicodeStringSlow(i_value));
  }

  ErrorKind GetLastErrorKind() const { return _lastError; }
  static const char* ErrorKind2String(ErrorKind i_kind);

protected:
  // Stores a kind; NoError is refused and an unknown value becomes InternalError.
  void SetError(ErrorKind i_kind);

private:
  // One value written inline while the window has room for the longest of
  // them (its limit), else through the out-of-line path.
  template <class Put, class Slow> int WriteInWindow(Put i_put, Slow i_slow)
  {
    unsigned char* const cur = _window.cur;
    if (__builtin_expect(cur < _window.limit, 1)) {
      _window.cur = i_put(cur);
      return 1;
    }
    return Resume(i_slow());
  }
  int WriteFixed32(unsigned int i_value)
  {
    return WriteInWindow([i_value](unsigned char* p) { return ZEMQUVCodedBytes::PutFixed32(p, i_value); },
                         [this, i_value] { return WriteFixed32Slow(i_value); });
  }
  int WriteFixed64(ZEMULONG64 i_value)
  {
    return WriteInWindow([i_value](unsigned char* p) { return ZEMQUVCodedBytes::PutFixed64(p, i_value); },
                         [this, i_value] { return WriteFixed64Slow(i_value); });
  }
  int WriteVarint32(unsigned int i_value)
  {
    return WriteInWindow([i_value](unsigned char* p) { return ZEMQUVCodedBytes::PutVarint32(p, i_value); },
                         [this, i_value] { return WriteVarintSlow(i_value, 5); });
  }
  int WriteVarint64(ZEMULONG64 i_value)
  {
    return WriteInWindow([i_value](unsigned char* p) { return ZEMQUVCodedBytes::PutVarint64(p, i_value); },
                         [this, i_value] { return WriteVarintSlow(i_value, 10); });
  }

  // What an out-of-line path answers: the window's position after it and
  // its result. Handing the position back in a register, instead of leaving
  // it in memory only, lets a loop of inline writes keep it in a register on
  // every path.
  struct Step
  {
    unsigned char* cur;
    int ok;
  };
  int Resume(Step i_step)
  {
    _window.cur = i_step.cur;
    return i_step.ok;
  }
  // The out-of-line paths: no window or too little room in it. Each takes
  // the window back, writes as the sink's Write would and lends it again.
  Step WriteByteSlow(unsigned char i_value);
  Step WriteFixed32Slow(unsigned int i_value);
  Step WriteFixed64Slow(ZEMULONG64 i_value);
  Step WriteVarintSlow(ZEMULONG64 i_value, int i_maxBytes);
  Step WriteUnicodeStringSlow(const ZEMUnicodeString& i_value);
  int WriteUnicodeStringThroughSink(const ZEMUnicodeString& i_value);

  // Fills o_aBuffer (10 bytes at least) with the varint of i_value; o_count its length.
  int EncodeVarUInt64(ZEMULONG64 i_value, unsigned char* o_aBuffer, int& o_count);
  int WriteVarint(ZEMULONG64 i_value, int i_maxBytes);
  // Hands one primitive's bytes to the sink.
  int Put(const unsigned char* i_aData, int i_count);
  int NoStream();
  void TakeWindow()
  {
    if (_pArray) _pArray->DropWindow();
  }
  void LendWindow()
  {
    if (_pArray) _pArray->LendWindow(_window);
  }

  ZEMQUVOutputStream* _pStream;
  ErrorKind _lastError = NoError;
  // Set when the sink is exactly a ZEMQUVArrayOutputStream: bytes are then
  // appended in place, with the effects of its Write, without a virtual call.
  ZEMQUVArrayOutputStream* _pArray = nullptr;
  // The free part of _pArray's storage while the array lends it; empty
  // otherwise (then every write takes the out-of-line path).
  ZEMQUVArrayOutputStream::Window _window;
  static_assert(ZEMQUVArrayOutputStream::Window::kFastRoom >= ZEMQUVCodedBytes::kVarintRoom,
                "below the window's limit every fixed value and varint fits");
};
