#pragma once
// The tokenizer of attribute text: a compound value lists its members
// separated by one character (a blank for every codec of the library), and a
// member holding "=" names a component, its name before the first "=", its
// value after it.
#include "ExportedByBrannox.h"
#include "ZEMCollections.h"
#include "ZEMSysTypes.h"
#include "ZEMUnicodeString.h"

// Splits i_text into its non-empty members at the one-character
// i_separator and appends them to the lists (they are not emptied first).
// A text without "=" gives every member to o_names and nothing to o_values,
// with the answer of ZEMGetMembers. A text holding "=" anywhere gives, for
// each member whose first "=" is not its first character, the part before it
// to o_names and the (possibly empty) part after it to o_values; the other
// members are dropped and the answer is 0x80004005 (the walk goes on).
// A separator that is not one character appends nothing and answers
// 0x80004005.
ExportedByBrannoxC HRESULT ParseAttributeString(const ZEMUnicodeString& i_text, ZEMListValZEMUnicodeString& o_names,
                                                ZEMListValZEMUnicodeString& o_values,
                                                const ZEMUnicodeString& i_separator);
