// The layer's exception classes; handlers raise and the application catches these.
#pragma once

#include "vcl/TextAndNumbers.h"

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(String message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    String Message;
};

// Text that is not a number, given to StrToInt.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A named resource missing from a module.
class EResNotFound : public Exception {
    using Exception::Exception;
};

// A JPEG stream that cannot be decoded, truncated or damaged.
class EJPEG : public Exception {
    using Exception::Exception;
};

// Drawing on a picture that holds no bitmap, or a similar misuse of a graphic.
class EInvalidGraphicOperation : public Exception {
    using Exception::Exception;
};

// Image data that cannot be read: a damaged or unsupported bitmap.
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

// A window layout that names a class, field, handler or setting this program does not have.
class ELayoutError : public Exception {
    using Exception::Exception;
};
