#pragma once
// Unicode string held as UTF-16 code units. Lengths and offsets count those
// units; conversion to and from UTF-8 happens at the edges (files, JSON,
// streams, narrow strings).
#include <string>
#include <string_view>
#include "ExportedBySorbek.h"
#include "ZEMString.h"
#include "ZEMSysTypes.h"

class ExportedBySorbek ZEMUnicodeString
{
public:
  ZEMUnicodeString() = default;
  // From UTF-8 text; a null pointer gives the empty string.
  ZEMUnicodeString(const char* i_utf8);
  ZEMUnicodeString(const char* i_utf8, int i_byteLength);
  ZEMUnicodeString(const ZEMString& i_utf8) : ZEMUnicodeString(i_utf8.CastToCharPtr(), i_utf8.GetLengthInByte()) {}
  ZEMUnicodeString(const ZEMUnicodeChar* i_units);
  ZEMUnicodeString(const ZEMUnicodeChar* i_units, int i_length);
  ZEMUnicodeString(std::u16string i_units) : _s(std::move(i_units)) {}

  static ZEMUnicodeString BuildFromUTF8(std::string_view i_utf8);

  // Length in UTF-16 code units.
  int GetLengthInChar() const { return static_cast<int>(_s.size()); }
  int IsNull() const { return _s.empty(); }
  void Reset() { _s.clear(); }

  // UTF-8 forms. Invalid sequences become U+FFFD.
  std::string ConvertToUTF8() const;
  ZEMString ConvertToString() const { return ZEMString(ConvertToUTF8()); }
  const ZEMUnicodeChar* ConvertToWChar() const { return _s.c_str(); }
  const std::u16string& Units() const { return _s; }
  std::u16string& Units() { return _s; }

  // Character at i_index, 0 when outside the string.
  ZEMUnicodeChar operator[](int i_index) const { return (i_index >= 0 && i_index < GetLengthInChar()) ? _s[i_index] : ZEMUnicodeChar(0); }

  // Position of i_sub at or after i_from, -1 when absent.
  int SearchSubString(const ZEMUnicodeString& i_sub, int i_from = 0) const;
  int SearchChar(ZEMUnicodeChar i_char, int i_from = 0) const;
  // i_length < 0 takes the rest of the string; out-of-range bounds are clipped.
  ZEMUnicodeString SubString(int i_start, int i_length = -1) const;
  // Replaces every occurrence of i_old by i_new; answers the number of replacements.
  int ReplaceAll(const ZEMUnicodeString& i_old, const ZEMUnicodeString& i_new);
  // Replaces the first occurrence at or after i_from; answers its position or -1.
  int ReplaceSubString(const ZEMUnicodeString& i_old, const ZEMUnicodeString& i_new, int i_from = 0);
  ZEMUnicodeString& Append(const ZEMUnicodeString& i_other) { _s += i_other._s; return *this; }

  // Number formatting with a printf-style format holding one conversion.
  int BuildFromNum(int i_value, const char* i_format = "%d");
  int BuildFromNum(double i_value, const char* i_format = "%g");
  // Number reading of the whole text (blanks around allowed); 1 on success, 0 otherwise
  // (the output is then untouched).
  int ConvertToNum(int* o_value) const;
  int ConvertToNum(double* o_value) const;

  unsigned int Hash() const;

  ZEMUnicodeString& operator+=(const ZEMUnicodeString& i_other) { _s += i_other._s; return *this; }
  ZEMUnicodeString& operator+=(ZEMUnicodeChar i_char) { _s += i_char; return *this; }

  friend bool operator==(const ZEMUnicodeString& a, const ZEMUnicodeString& b) { return a._s == b._s; }
  friend bool operator!=(const ZEMUnicodeString& a, const ZEMUnicodeString& b) { return a._s != b._s; }
  friend bool operator<(const ZEMUnicodeString& a, const ZEMUnicodeString& b) { return a._s < b._s; }
  friend ZEMUnicodeString operator+(const ZEMUnicodeString& a, const ZEMUnicodeString& b) { return ZEMUnicodeString(a._s + b._s); }

private:
  std::u16string _s;
};

// UTF conversions used at the edges.
ExportedBySorbek std::u16string ZEMSysUTF8ToUTF16(std::string_view i_utf8);
ExportedBySorbek std::string ZEMSysUTF16ToUTF8(std::u16string_view i_utf16);
