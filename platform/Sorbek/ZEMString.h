/*
 * Wraps a std::string and measures length in bytes, so a character that takes two bytes in UTF-8
 * counts as 2. A null char pointer is read as empty text when building, appending or comparing.
 * The non-const Str gives direct access to the held string, and changes made through it show in
 * the other accessors.
 */
#pragma once
// Narrow string. Its bytes are UTF-8 wherever they cross an edge of the system.
#include <string>
#include <string_view>
#include "ExportedBySorbek.h"

class ExportedBySorbek ZEMString
{
public:
  ZEMString() = default;
  ZEMString(const char* i_text) : _s(i_text ? i_text : "") {}
  // A negative length gives an empty string. Otherwise exactly i_length bytes are copied, zero
  // bytes included, so that many must be readable.
  ZEMString(const char* i_text, int i_length) : _s(i_text ? std::string(i_text, i_length < 0 ? 0 : i_length) : std::string()) {}
  ZEMString(std::string i_text) : _s(std::move(i_text)) {}
  ZEMString(std::string_view i_text) : _s(i_text) {}

  // The pointer belongs to this string and may dangle once the string is changed or destroyed.
  const char* CastToCharPtr() const { return _s.c_str(); }
  operator const char*() const { return _s.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(_s.size()); }
  int GetLengthInByte() const { return static_cast<int>(_s.size()); }
  // True for empty text; a string built from a null pointer is not told apart from one built from
  // "".
  int IsNull() const { return _s.empty(); }
  const std::string& Str() const { return _s; }
  std::string& Str() { return _s; }

  // Position of i_sub at or after i_from, -1 when absent.
  int SearchSubString(const ZEMString& i_sub, int i_from = 0) const;
  ZEMString SubString(int i_start, int i_length) const;
  // Replaces every occurrence of i_old by i_new; answers the number of replacements.
  int ReplaceAll(const ZEMString& i_old, const ZEMString& i_new);

  ZEMString& operator+=(const ZEMString& i_other) { _s += i_other._s; return *this; }
  ZEMString& operator+=(const char* i_other) { if (i_other) _s += i_other; return *this; }
  char operator[](int i_index) const { return (i_index >= 0 && i_index < GetLengthInChar()) ? _s[i_index] : '\0'; }

  friend bool operator==(const ZEMString& a, const ZEMString& b) { return a._s == b._s; }
  friend bool operator!=(const ZEMString& a, const ZEMString& b) { return a._s != b._s; }
  friend bool operator<(const ZEMString& a, const ZEMString& b) { return a._s < b._s; }
  friend bool operator==(const ZEMString& a, const char* b) { return a._s == (b ? b : ""); }
  friend bool operator!=(const ZEMString& a, const char* b) { return !(a == b); }
  friend ZEMString operator+(const ZEMString& a, const ZEMString& b) { return ZEMString(a._s + b._s); }

private:
  std::string _s;
};
