// Working on bytes is safe for UTF-8 here: ' ' and '&' never occur inside a multi-byte character.
#include "vcl/AccessibleName.h"

String AccessibleNameOf(const String& caption)
{
    String name;
    for (std::size_t i = 0; i < caption.size();) {
        if (caption[i] == ' ') {
            std::size_t end = i;
            while (end < caption.size() && caption[end] == ' ') ++end;
            if (end - i == 1 && !name.empty() && end < caption.size()) name += ' ';
            i = end;
        } else if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') name += '&', ++i;
            ++i;
        } else {
            name += caption[i++];
        }
    }
    return name;
}
