#pragma once

#include <cstdint>

/// Negative for a failure. Always 32 bits wide: in a wider type the failure codes would be positive.
using HRESULT = int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003);
inline constexpr HRESULT E_ABORT = HRESULT(0x80004004);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154);
inline constexpr HRESULT SELFREG_E_CLASS = HRESULT(0x80040201);

// System error numbers that travel in an HRESULT although they are positive.
inline constexpr HRESULT ERROR_CANCELLED = 1223;
inline constexpr HRESULT ERROR_TIMEOUT = 1460;

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

/// A yes or no in the form that the interfaces use. Callers test for S_OK.
constexpr HRESULT yesOrNo(bool yes)
{
    return yes ? S_OK : E_FAIL;
}

/// Writes through an optional error pointer.
inline void setError(HRESULT* err, HRESULT result)
{
    if (err)
        *err = result;
}
