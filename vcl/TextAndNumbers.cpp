// Decimal conversions between numbers and text.
#include "vcl/TextAndNumbers.h"

#include "vcl/Exception.h"

#include <charconv>

String IntToStr(std::int64_t value) { return std::to_string(value); }

// Trims blanks by narrowing [begin, end) and parses what is left in place: " +42 " is read as
// "42", while text of blanks alone becomes an empty range and throws.
std::int32_t StrToInt(const String& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;

    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    if (first != last && *first == '+') {  // from_chars takes only a minus
        ++first;
        if (first != last && *first == '-') first = last;  // "+-1" is no number
    }

    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(first, last, value);
    // Stopping short of last means trailing characters, as in "12a"; a value too large, such as
    // 2147483648, sets error instead.
    if (first == last || error != std::errc() || stop != last)
        throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}
