/*
 * Writes objects as records of a type name, a varint payload size and the payload, the layout
 * ZEMQUVSHdrObjInputStream reads. WriteObject gets an encoder for the object's class and lets it
 * write into a memory array through a nested stream of the same class, one level deeper. Only when
 * that succeeds is the record copied to this stream, because the size has to precede the bytes.
 */
#include "ZEMQUVSHdrObjOutputStream.h"

#include <string>

#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCheck.h"

ZEMQUVSHdrObjOutputStream::ZEMQUVSHdrObjOutputStream(ZEMQUVOutputStream* i_pStream,
                                                     ZEMQUVObjectEncoderProvider* i_pEncoderProvider)
    : ZEMQUVSHdrObjOutputStream(i_pStream, i_pEncoderProvider, 0)
{
}

ZEMQUVSHdrObjOutputStream::ZEMQUVSHdrObjOutputStream(ZEMQUVOutputStream* i_pStream,
                                                     ZEMQUVObjectEncoderProvider* i_pEncoderProvider, int i_depth)
    : ZEMQUVObjectOutputStream(i_pStream), _pEncoderProvider(i_pEncoderProvider), _depth(i_depth)
{
  if (!_pEncoderProvider) {
    SetError(InvalidInput);
    CheckFailure__("i_pEncoderProvider is NULL", __FILE__, __LINE__);
    return;
  }
  // Balanced by the Release in the destructor; with a null provider neither call is made.
  _pEncoderProvider->AddRef();
}

ZEMQUVSHdrObjOutputStream::~ZEMQUVSHdrObjOutputStream()
{
  if (_pEncoderProvider) _pEncoderProvider->Release();
}

int ZEMQUVSHdrObjOutputStream::WriteObject(ZEMBaseUnknown* i_pObj)
{
  if (!_pEncoderProvider) {
    SetError(InvalidInput);
    CheckFailure__("_pEncoderProvider is NULL", __FILE__, __LINE__);
    return 0;
  }
  // Refused before the encoder runs: the reader would refuse the record.
  if (_depth >= kMaxNesting) {
    SetError(InvalidInput);
    CheckFailure__("Objects are nested too deeply", __FILE__, __LINE__, "the limit is 64 levels");
    return 0;
  }
  // A null object is not an error here: pClass stays null, and the provider decides whether it has
  // an encoder for that.
  const ZEMMetaClass* pClass = nullptr;
  if (i_pObj) {
    pClass = i_pObj->GetMetaObject();
    if (!pClass) {
      SetError(InvalidInput);
      CheckFailure__("i_pObj->GetMetaObject() is NULL", __FILE__, __LINE__);
      return 0;
    }
  }
  ZEMInterfaceVar<ZEMQUVObjectEncoder> spEncoder =
      ZEMInterfaceVar<ZEMQUVObjectEncoder>::Adopt(_pEncoderProvider->GetEncoder(pClass));
  if (!spEncoder) {
    SetError(InvalidInput);
    CheckFailure__("No encoder found for object type (see message)", __FILE__, __LINE__,
                   pClass ? pClass->GetClassName() : "NULL");
    return 0;
  }
  const ZEMUnicodeString streamedType = spEncoder->GetStreamedType();

  // The payload is complete before anything reaches this stream.
  ZEMQUVArrayOutputStream aos(0);
  ZEMQUVSHdrObjOutputStream oos(&aos, _pEncoderProvider, _depth + 1);
  if (spEncoder->WriteObject(oos, i_pObj)) {
    int valueDataSize = 0;
    const unsigned char* valueData = aos.GetArray(valueDataSize);
    if (valueDataSize < 0) {
      SetError(InternalError);
      CheckFailure__("valueDataSize < 0", __FILE__, __LINE__);
      return 0;
    }
    if (valueDataSize > 0 && !valueData) {
      SetError(InternalError);
      CheckFailure__("valueData == NULL", __FILE__, __LINE__);
      return 0;
    }
    // The order is the record layout, and the first failing write stops the chain with its own
    // error left in place. A payload of 300 bytes is announced as AC 02. An empty payload still
    // gets its size, 00.
    return WriteUnicodeString(streamedType) && WriteVarUInt32(static_cast<unsigned int>(valueDataSize)) &&
                   WriteByteArray(valueData, valueDataSize)
               ? 1
               : 0;
  }

  const char* encoderClass = spEncoder->IsA();
  const ErrorKind kind = oos.GetLastErrorKind();
  // The encoder gave up without an error on its stream; InternalError is set so that the caller
  // still finds a reason.
  if (kind == NoError) {
    const std::string text = std::string("Encoder ") + encoderClass + " failed to stream the object.";
    CheckFailure__(text.c_str(), __FILE__, __LINE__);
    SetError(InternalError);
    return 0;
  }
  const std::string text = std::string("Failure while streaming object with encoder ") + encoderClass + ", error is " +
                           ErrorKind2String(kind);
  CheckFailure__(text.c_str(), __FILE__, __LINE__);
  // The nested stream writes to memory, so an IOError from it is treated as an internal failure,
  // not as trouble with the real sink. Other kinds are passed up unchanged, so an InvalidInput
  // from a deeply nested object reaches the outermost stream if the encoders in between give up
  // too.
  if (kind == IOError) {
    Check_TRUE_Failed__("oos.GetLastErrorKind() != IOError", __FILE__, __LINE__,
                        "ZEMQUVArrayOutputStream can't produce an IOError");
    SetError(InternalError);
  } else {
    SetError(kind);
  }
  return 0;
}
