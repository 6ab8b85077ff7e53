#pragma once
// Basic types shared by every library of the platform.
#include <cstdint>

typedef char ZEMChar;
typedef char16_t ZEMUnicodeChar;
typedef std::int64_t ZEMLONG64;
typedef std::uint64_t ZEMULONG64;

// Result codes are 32-bit signed, as on the platform the code comes from:
// 0 success, 1 "nothing to do", 0x80004005 failure (a negative value).
typedef std::int32_t HRESULT;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

inline bool SUCCEEDED(HRESULT i_rc) { return i_rc >= 0; }
inline bool FAILED(HRESULT i_rc) { return i_rc < 0; }
