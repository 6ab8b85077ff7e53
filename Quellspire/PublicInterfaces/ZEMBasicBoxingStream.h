#pragma once
// Binary payload writers and readers of basic boxed values, with the function
// types that ZEMQUVStaticEncoderProvider::AddFuncEncoder and
// ZEMQUVStaticDecoderProvider::AddFuncDecoder take. The application registers
// them under streamed type names of its choosing, against the box classes;
// the record streams frame each payload.
//
//   int                          signed 32-bit varint (ZigZag)
//   ZEMLONG64                    signed 64-bit varint (ZigZag)
//   float, double                4 / 8 bytes, IEEE bit pattern, little-endian
//   ZEMMathPoint2Df, ZEMMathVector2Df   float x, float y
//   ZEMMathPointf                float x, float y, float z
//   ZEMUnicodeString             32-bit varint UTF-8 byte count, UTF-8 bytes
//   ZEMString                    32-bit varint byte count, the bytes as stored
//   ZEMListValZEMBaseUnknown_var version 0, count, each element as a record
//   ZEMQUVProperties             version 0, count, each name (string) and value (record)
//
// Encoders answer 1 on success and 0 on failure (nothing of a failed payload
// reaches the outer stream: the record writer buffers it). Decoders answer 1
// after storing a new box in io_spObj, 0 on failure (io_spObj unchanged).
#include "ExportedByBrannox.h"
#include "ZEMBaseUnknown_var.h"

class ZEMQUVObjectInputStream;
class ZEMQUVObjectOutputStream;

#define ZEMQUV_DECLARE_BASIC_BOXING_STREAM(T)                                                                          \
  ExportedByBrannoxC int ZEMBasicBoxingStream_encode_##T(ZEMQUVObjectOutputStream& io_stream, ZEMBaseUnknown* i_pObj); \
  ExportedByBrannoxC int ZEMBasicBoxingStream_decode_##T(ZEMQUVObjectInputStream& io_stream,                           \
                                                         ZEMBaseUnknown_var& io_spObj);

ZEMQUV_DECLARE_BASIC_BOXING_STREAM(int)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(float)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(double)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMLONG64)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMString)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMUnicodeString)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMMathPoint2Df)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMMathPointf)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMMathVector2Df)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMListValZEMBaseUnknown_var)
ZEMQUV_DECLARE_BASIC_BOXING_STREAM(ZEMQUVProperties)

#undef ZEMQUV_DECLARE_BASIC_BOXING_STREAM
