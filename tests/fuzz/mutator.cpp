#include "tests/fuzz/mutator.h"

#include <algorithm>
#include <utility>

namespace orvelta::fuzz {
namespace {

using namespace std::string_literals;

constexpr size_t kLongestInput = 4096;
constexpr size_t kMostKept = 256;

enum class Mutation { FlipBit, Nudge, AnyUnit, Erase, Cut, Insert, Overwrite, Repeat, Splice, Count };

// Where arithmetic and text handling go wrong in any reader.
const TextList& EdgeWords() {
    static const TextList words{L"\0"s,
                                L"\0\0\0\0"s,
                                L"\0\0\0\x80"s,
                                L"\x80\0\0\0"s,
                                L"\xFF\xFF",
                                L"\xFF\xFF\xFF\xFF",
                                L"\x7F",
                                L"\xD83D",
                                L"\xDE00",
                                L"\xD83D\xDE00",
                                L"\xFFFF",
                                L" ",
                                L"\t",
                                L"\r",
                                L"\n",
                                L"\r\n",
                                L"\"",
                                L"\\",
                                L"-",
                                L"0",
                                L"65536",
                                L"2147483648",
                                L"4294967296",
                                L"9223372036854775807",
                                L"18446744073709551616"};
    return words;
}

}  // namespace

Mutator::Mutator(const Target& target, std::uint32_t seed)
    : target_(target), kept_(target.seeds), random_(seed) {}

std::wstring Mutator::Next() {
    std::wstring input = OneOf(Below(2) == 0 ? target_.seeds : kept_);
    do {
        Mutate(input);
    } while (Below(2) == 0);
    input.resize(std::min(input.size(), kLongestInput));
    return input;
}

void Mutator::Keep(std::wstring input) {
    if (kept_.size() < kMostKept) {
        kept_.push_back(std::move(input));
    } else {
        kept_[Below(kMostKept)] = std::move(input);
    }
}

// No expression draws twice, since compilers differ in the order in which they would.
void Mutator::Mutate(std::wstring& input) {
    const size_t at = PlaceIn(input);
    const size_t unit = at < input.size() ? input[at] : 0;
    const auto setUnit = [&](size_t value) { input.replace(at, 1, 1, static_cast<wchar_t>(value & 0xFFFF)); };
    const std::wstring& word = OneOf(Below(3) == 0 ? EdgeWords() : target_.words);

    switch (static_cast<Mutation>(Below(static_cast<size_t>(Mutation::Count)))) {
        case Mutation::FlipBit:
            return setUnit(unit ^ size_t{1} << Below(8));
        case Mutation::Nudge:
            return setUnit(unit + Below(9) - 4);
        case Mutation::AnyUnit:
            return setUnit(random_());
        case Mutation::Erase:
            input.erase(at, 1 + Below(16));
            break;
        case Mutation::Cut:
            input.resize(at);
            break;
        case Mutation::Insert:
            input.insert(at, word);
            break;
        case Mutation::Overwrite:
            input.replace(at, word.size(), word);
            break;
        case Mutation::Repeat: {
            const std::wstring piece = input.substr(at, 1 + Below(4));
            for (size_t copies = size_t{1} << Below(9); copies > 0; --copies) {
                input.insert(at, piece);
            }
            break;
        }
        default:
            input.insert(at, PieceOf(OneOf(kept_)));
    }
}

// The standard's distributions differ from library to library; its generators do not.
size_t Mutator::Below(size_t limit) {
    return random_() % limit;
}

// Headers and trailers get more than their share.
size_t Mutator::PlaceIn(const std::wstring& input) {
    const size_t fromEdge = Below(std::min<size_t>(input.size(), 32) + 1);
    const size_t places[] = {fromEdge, input.size() - fromEdge};
    const size_t choice = Below(6);
    return choice < std::size(places) ? places[choice] : Below(input.size() + 1);
}

const std::wstring& Mutator::OneOf(const TextList& choices) {
    return choices[Below(choices.size())];
}

std::wstring Mutator::PieceOf(const std::wstring& input) {
    const size_t start = PlaceIn(input);
    return input.substr(start, 1 + Below(100));
}

}  // namespace orvelta::fuzz
