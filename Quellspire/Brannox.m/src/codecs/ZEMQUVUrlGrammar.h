#pragma once
// Pieces shared by the URL validators and the URL part rules: the two
// character-class descriptions quoted in messages, the scan of a text over a
// character class with percent sequences, and the quoting of what a message
// shows.
#include <string_view>

#include "ZEMUnicodeString.h"

namespace ZEMQUVUrlGrammar {

// "any character among "!", "$", ... "="."
const ZEMUnicodeString& SubDelimDescription();
// "alphanumerical character or any character among "-", ".", "_", "~"."
const ZEMUnicodeString& UnreservedDescription();

// Letters and digits of the URL grammar: ASCII only. Anything else (accented
// letters, other scripts) must come percent-encoded.
inline bool IsAsciiAlpha(ZEMUnicodeChar i_char)
{
  return (i_char >= u'a' && i_char <= u'z') || (i_char >= u'A' && i_char <= u'Z');
}
inline bool IsAsciiDigit(ZEMUnicodeChar i_char)
{
  return i_char >= u'0' && i_char <= u'9';
}

// Where a scan over a character class stopped.
enum class ScanStop
{
  None,
  BadPercent,
  BadChar
};
struct ScanResult
{
  ScanStop stop;
  int at; // index of the "%" or of the refused character; -1 when accepted
};

// Walks i_text: sub-delimiters, unreserved characters and the characters of
// i_extra are accepted one by one, a "%" followed by two hexadecimals counts
// as one character; stops at the first thing refused.
ScanResult Scan(const ZEMUnicodeString& i_text, std::u16string_view i_extra);

// The up to three characters from the "%" at i_at (never past the end).
inline ZEMUnicodeString PercentQuote(const ZEMUnicodeString& i_text, int i_at)
{
  return i_text.SubString(i_at, 3);
}
// The character at i_at; both halves of a surrogate pair, so that a message
// never holds half a character.
ZEMUnicodeString CharQuote(const ZEMUnicodeString& i_text, int i_at);
// i_value in decimal.
ZEMUnicodeString Decimal(int i_value);

} // namespace ZEMQUVUrlGrammar
