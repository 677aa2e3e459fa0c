// The one error the picture tool reports: a message fit to show the player as it is.
#pragma once

#include <stdexcept>
#include <string>

class PictureError : public std::runtime_error {
public:
    explicit PictureError(const std::string& message) : std::runtime_error(message) {}
};
