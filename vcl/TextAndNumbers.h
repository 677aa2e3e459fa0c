// The layer's text type and the number conversions the handlers use.
#pragma once

#include <cstdint>
#include <string>

// 8-bit text in the system code page, which is UTF-8 on this platform.
using String = std::string;

// Plain decimal, a leading minus for negative numbers, no grouping.
String IntToStr(std::int64_t value);

// Decimal text, optional sign, surrounding blanks allowed; anything else (including a value that
// does not fit in 32 bits) raises EConvertError.
std::int32_t StrToInt(const String& text);
