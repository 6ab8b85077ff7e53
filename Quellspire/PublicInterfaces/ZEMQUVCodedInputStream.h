#pragma once
// Reads the binary encoding written by ZEMQUVCodedOutputStream from a byte
// source. Each operation reads exactly the bytes it needs; every failure of
// the source, the end of the data included, becomes IOError (the source's
// own kind tells them apart). Every operation answers 1 on success and 0 on
// failure, leaving its output unchanged; the last error is never reset.
#include "ExportedByBrannox.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

class ZEMQUVInputStream;
class ZEMQUVArrayInputStream;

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
  ZEMQUVCodedInputStream(const ZEMQUVCodedInputStream&) = delete;
  ZEMQUVCodedInputStream& operator=(const ZEMQUVCodedInputStream&) = delete;

  int ReadByte(unsigned char& o_value);
  // Exactly i_aValueSize bytes into i_aValue; a count of 0 reads nothing.
  int ReadByteArray(unsigned char* i_aValue, int i_aValueSize);
  int ReadInt32(int& o_value);
  int ReadUInt32(unsigned int& o_value);
  int ReadInt64(ZEMLONG64& o_value);
  int ReadUInt64(ZEMULONG64& o_value);
  int ReadFloat(float& o_value);
  int ReadDouble(double& o_value);
  int ReadVarInt32(int& o_value);
  int ReadVarUInt32(unsigned int& o_value);
  int ReadVarInt64(ZEMLONG64& o_value);
  int ReadVarUInt64(ZEMULONG64& o_value);
  int ReadUnicodeString(ZEMUnicodeString& o_value);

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
  // Reads a varint of at most i_maxNbBytes bytes (1 to 10).
  int DecodeVarUInt(ZEMULONG64& o_value, int i_maxNbBytes);
  int DecodeVarUIntFromStream(ZEMULONG64& o_value, int i_maxNbBytes);
  int DecodeVarUInt32(ZEMULONG64& o_value);
  int ReadFixed32(unsigned int& o_value);
  int ReadFixed64(ZEMULONG64& o_value);
  // Reads exactly i_count bytes through the source's Read.
  int ReadExactly(unsigned char* o_aBuffer, int i_count);
  int NoStream();

  ZEMQUVInputStream* _pStream;
  ErrorKind _lastError = NoError;
  // Set when the source is exactly a ZEMQUVArrayInputStream: its bytes are
  // then parsed in place, with the effects of its Read, without a virtual call.
  ZEMQUVArrayInputStream* _pArray = nullptr;
};
