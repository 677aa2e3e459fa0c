// Sets an environment variable for the life of the object, then puts back what was there.
#pragma once

#include <optional>
#include <string>

class ScopedEnvironment {
public:
    // `value` is UTF-8; nullptr removes the variable.
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};
