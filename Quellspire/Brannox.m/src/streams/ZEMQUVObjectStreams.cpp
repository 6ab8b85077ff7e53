// The abstract object streams and the codec and provider interfaces: their
// virtual tables and object-model meta-objects.
#include "ZEMQUVObjectDecoder.h"
#include "ZEMQUVObjectDecoderProvider.h"
#include "ZEMQUVObjectEncoder.h"
#include "ZEMQUVObjectEncoderProvider.h"
#include "ZEMQUVObjectInputStream.h"
#include "ZEMQUVObjectOutputStream.h"

// Defaulted here instead of in the class, so the destructors are compiled in this one place.
ZEMQUVObjectOutputStream::~ZEMQUVObjectOutputStream() = default;
ZEMQUVObjectInputStream::~ZEMQUVObjectInputStream() = default;

// The four interfaces below name ZEMBaseUnknown's meta-object as their parent, which makes them
// siblings. Implementations name the interface in turn, as ZEMQUVFunctionObjectEncoder does with
// ZEMQUVObjectEncoder. The two object streams above get no meta-object here.
ZEM_IMPLEMENT_CLASS(ZEMQUVObjectEncoder, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEMQUVObjectEncoder::~ZEMQUVObjectEncoder() = default;

ZEM_IMPLEMENT_CLASS(ZEMQUVObjectDecoder, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEMQUVObjectDecoder::~ZEMQUVObjectDecoder() = default;

ZEM_IMPLEMENT_CLASS(ZEMQUVObjectEncoderProvider, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEMQUVObjectEncoderProvider::~ZEMQUVObjectEncoderProvider() = default;

ZEM_IMPLEMENT_CLASS(ZEMQUVObjectDecoderProvider, ZEMMetaClass::Implementation, ZEMBaseUnknown::MetaObject(), "ZEMNull",
                    "Quellspire")
ZEMQUVObjectDecoderProvider::~ZEMQUVObjectDecoderProvider() = default;
