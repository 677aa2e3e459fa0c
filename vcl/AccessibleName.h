// What a screen reader should say for a control's caption.
#pragma once

#include "vcl/TextAndNumbers.h"

// The caption without its layout: runs of two or more spaces (padding that spreads a short
// caption over its button) go, as do spaces at either end and the '&' of access keys ("&&" is
// a literal "&"). Single spaces between words stay. "시  작" gives "시작", " 진행상황 " gives
// "진행상황", "&Play again" gives "Play again".
String AccessibleNameOf(const String& caption);
