// The game's texts are UTF-8; Win32 calls take UTF-16. These two are where one becomes the other.
#pragma once

#include "vcl/TextAndNumbers.h"

#include <string>

std::wstring Widen(const String& text);
String Narrow(const std::wstring& text);
