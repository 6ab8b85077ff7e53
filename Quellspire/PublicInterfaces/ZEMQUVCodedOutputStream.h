#pragma once
// Writes the binary encoding of the serialisation kit to a byte sink:
// fixed-width little-endian integers, IEEE floating values, base-128 varints
// (ZigZag for signed values), UTF-8 strings prefixed by their byte count and
// raw byte runs. The bytes of one primitive reach the sink in one Write call
// (a string makes two: its count, then its bytes). Every operation answers 1
// on success and 0 on failure, with the last error kind saying why; the last
// error is never reset.
#include "ExportedByBrannox.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ZEMQUVOutputStream;
class ZEMQUVArrayOutputStream;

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
  ZEMQUVCodedOutputStream(const ZEMQUVCodedOutputStream&) = delete;
  ZEMQUVCodedOutputStream& operator=(const ZEMQUVCodedOutputStream&) = delete;

  int WriteByte(unsigned char i_value);
  // The bytes, without prefix; a count of 0 still reaches the sink.
  int WriteByteArray(const unsigned char* i_aValue, int i_aValueSize);
  int WriteInt32(int i_value);
  int WriteUInt32(unsigned int i_value);
  int WriteInt64(ZEMLONG64 i_value);
  int WriteUInt64(ZEMULONG64 i_value);
  int WriteFloat(float i_value);
  int WriteDouble(double i_value);
  int WriteVarInt32(int i_value);
  int WriteVarUInt32(unsigned int i_value);
  int WriteVarInt64(ZEMLONG64 i_value);
  int WriteVarUInt64(ZEMULONG64 i_value);
  // Varint byte count of the UTF-8 form, then the UTF-8 bytes.
  int WriteUnicodeString(const ZEMUnicodeString& i_value);

  ErrorKind GetLastErrorKind() const { return _lastError; }
  static const char* ErrorKind2String(ErrorKind i_kind);

protected:
  // Stores a kind; NoError is refused and an unknown value becomes InternalError.
  void SetError(ErrorKind i_kind);

private:
  // Fills o_aBuffer (10 bytes at least) with the varint of i_value; o_count its length.
  int EncodeVarUInt64(ZEMULONG64 i_value, unsigned char* o_aBuffer, int& o_count);
  int WriteVarint(ZEMULONG64 i_value, int i_maxBytes);
  int WriteFixed32(unsigned int i_value);
  int WriteFixed64(ZEMULONG64 i_value);
  // Hands one primitive's bytes to the sink.
  int Put(const unsigned char* i_aData, int i_count);
  int NoStream();

  ZEMQUVOutputStream* _pStream;
  ErrorKind _lastError = NoError;
  // Set when the sink is exactly a ZEMQUVArrayOutputStream: bytes are then
  // appended in place, with the effects of its Write, without a virtual call.
  ZEMQUVArrayOutputStream* _pArray = nullptr;
};
