// One setting's value as a window layout writes it: a number, a text, a name or a [set].
#pragma once

#include "vcl/TextAndNumbers.h"

#include <vector>

struct TLayoutValue {
    enum class Kind { Integer, Text, Identifier, Set };

    Kind kind = Kind::Integer;
    long long Integer = 0;
    String Text;                // the text, or the identifier's spelling
    std::vector<String> Items;  // the members of a set

    // Each raises ELayoutError when the value has another kind.
    int AsInteger() const;
    const String& AsText() const;
    const String& AsIdentifier() const;
    bool AsBoolean() const;  // the identifiers True and False
    const std::vector<String>& AsSet() const;
};
