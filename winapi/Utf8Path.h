// File names cross the program as UTF-8; the file system wants its own form. A path made from a
// plain std::string is read in the ANSI code page on Windows, so every such crossing goes here.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path PathFromUtf8(const std::string& text);
std::string Utf8FromPath(const std::filesystem::path& path);
