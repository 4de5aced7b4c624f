#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"

namespace orvelta::fuzz {

// One reader of outside input. An input is a row of units: UTF-16 code units for a text, bytes for a file.
struct Target {
    std::string_view name;

    // Sound inputs, which the mutations start from.
    TextList seeds;

    // Pieces that mean something to the reader and that chance would not spell.
    TextList words;

    // One of the two is set. It feeds the reader, requires what must hold of the result, and returns whether
    // the input was accepted.
    bool (*checkText)(std::wstring_view text) = nullptr;
    bool (*checkBytes)(std::string_view bytes) = nullptr;
};

std::vector<Target> TextTargets();
std::vector<Target> FileTargets();
std::vector<Target> BackupTargets();

// Otherwise the program ends, and shows this place and the input.
void Require(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE());

// One unit for each byte.
std::wstring FromBytes(std::string_view bytes);

// By its path below tests/.
std::wstring SeedFile(const std::string& path);

}  // namespace orvelta::fuzz
