#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the fuzz targets share. Each target is a program of its own, which libFuzzer feeds through
// LLVMFuzzerTestOneInput.
namespace orvelta::fuzz {

// Otherwise the program ends with the place, and libFuzzer keeps the input.
void Require(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE());

// One unit for each byte.
std::wstring FromBytes(std::string_view bytes);

// The input as UTF-8, so that corpus and dictionary can be read and edited as text. To spell every row of
// UTF-16 units, a surrogate may stand alone, and a byte that begins no sequence stands for the unit of its
// value.
std::wstring TextOf(std::string_view bytes);

// Both hand the check a block of exactly the input's size, so that a reader that looks one unit too far is
// caught. They return what libFuzzer wants.
int FeedBytes(const std::uint8_t* data, size_t size, void (*check)(std::string_view bytes));
int FeedText(const std::uint8_t* data, size_t size, void (*check)(std::wstring_view text));

}  // namespace orvelta::fuzz
