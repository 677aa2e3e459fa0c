// Whole files as bytes, for tests that write inputs and read back outputs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
