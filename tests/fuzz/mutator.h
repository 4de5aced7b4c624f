#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/fuzz/target.h"

namespace orvelta::fuzz {

// Makes a target's inputs. The same seed gives the same inputs on every machine.
class Mutator {
public:
    Mutator(const Target& target, std::uint32_t seed);

    std::wstring Next();

    // Lets later inputs start from this one. Fed with what the reader accepts, the mutations go ever further
    // from the seeds without all being refused at the first character.
    void Keep(std::wstring input);

private:
    void Mutate(std::wstring& input);

    size_t Below(size_t limit);
    size_t PlaceIn(const std::wstring& input);
    const std::wstring& OneOf(const TextList& choices);
    std::wstring PieceOf(const std::wstring& input);

    const Target& target_;
    TextList kept_;
    std::mt19937 random_;
};

}  // namespace orvelta::fuzz
