// Typed access to layout values, with a clear error for a value of the wrong kind.
#include "vcl/LayoutValue.h"

#include "vcl/Exception.h"

#include <limits>

int TLayoutValue::AsInteger() const
{
    if (kind != Kind::Integer) throw ELayoutError("a number was expected");
    // Tested while the value is still a long long, since the cast below could silently change a
    // number such as 3000000000 where int has 32 bits.
    if (Integer < std::numeric_limits<int>::min() || Integer > std::numeric_limits<int>::max())
        throw ELayoutError("the number " + IntToStr(Integer) + " is out of range");
    return static_cast<int>(Integer);
}

const String& TLayoutValue::AsText() const
{
    if (kind != Kind::Text) throw ELayoutError("a quoted text was expected");
    return Text;
}

// Shares the Text field with AsText, so kind alone tells a name from a quoted text.
const String& TLayoutValue::AsIdentifier() const
{
    if (kind != Kind::Identifier) throw ELayoutError("a name was expected");
    return Text;
}

bool TLayoutValue::AsBoolean() const
{
    // A quoted "True" has kind Text and the number 1 kind Integer, so both reach the throw.
    if (kind == Kind::Identifier && Text == "True") return true;
    if (kind == Kind::Identifier && Text == "False") return false;
    throw ELayoutError("True or False was expected");
}

const std::vector<String>& TLayoutValue::AsSet() const
{
    if (kind != Kind::Set) throw ELayoutError("a [set] was expected");
    return Items;
}
