// The game's box texts as the player reads them, written out once for the tests that expect them.
#pragma once

#include "vcl/TextAndNumbers.h"

inline const String NoCheatText = "치트키는 없어여\n\t^^수거;;;";
inline const String TimeUpText = "이런 시간이 부족하네요...\n다시 하실래요?";
