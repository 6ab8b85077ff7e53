#pragma once
// Text helpers shared by the value codecs and the factory dictionary, and
// offered to other libraries under their plain names: splitting a text at a
// one-character separator, moving a number's decimal point to and from the
// user's locale, and reading a two-part version such as 3.2 as an integer.
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMQUVArray.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

// Appends to o_members the non-empty pieces of i_text between occurrences of
// i_separator, in order; the list is not emptied first. Answers 0, or
// 0x80004005 (nothing appended) when i_separator is not exactly one character.
ExportedByBrannoxC HRESULT ZEMGetMembers(const ZEMUnicodeString& i_text, ZEMListValZEMUnicodeString& o_members,
                                         const ZEMUnicodeString& i_separator);

// Empties o_members (storage released), then appends the same pieces as
// ZEMGetMembers. A separator that is not one character leaves it empty.
ExportedByBrannoxC void ZEMQUVPutMembersInArray(const ZEMUnicodeString& i_text,
                                                ZEMQUVArray<ZEMUnicodeString>& o_members,
                                                const ZEMUnicodeString& i_separator);

// Replaces every "." of io_text by the user's local decimal character.
ExportedByBrannoxC void ZEMQUVChangeDecimalPointToLocal(ZEMUnicodeString& io_text);

// Turns the user's local decimal character back into ".". A text that does
// not hold the local character has its "," turned into "." first.
ExportedByBrannoxC void ZEMQUVChangeLocalPointToDecimal(ZEMUnicodeString& io_text);

// A version written F.M (two integers joined by a point, M in 0..99) as
// F x 100 + M: 3.2 gives 302. A malformed version is reported and answers
// what F x 100 + M makes of it (bounded to the int range).
ExportedByBrannoxC int ConvertQuvStyleVersionToInt(const ZEMUnicodeString& i_version);
