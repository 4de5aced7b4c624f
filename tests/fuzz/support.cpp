#include "tests/fuzz/support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// The search for leaks is off because it needs ptrace, which containers may forbid, and the readers hold
// memory only in containers of the standard library. NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)

namespace orvelta::fuzz {
namespace {

struct Sequence {
    char32_t code;
    size_t length;
};

// The character that the bytes begin with, and its length. A byte that begins no whole sequence stands for
// itself.
Sequence DecodeOne(std::string_view bytes) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(0);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || length > bytes.size()) {
        return {lead, 1};
    }
    char32_t code = lead & (0x7F >> length);
    for (size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) {
            return {lead, 1};
        }
        code = code << 6 | (byte(at) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF) {
        return {lead, 1};
    }
    return {code, length};
}

}  // namespace

void Require(bool holds, const char* file, int line) {
    if (!holds) {
        std::fprintf(stderr, "\n%s:%d: this does not hold\n", file, line);
        std::abort();
    }
}

std::wstring FromBytes(std::string_view bytes) {
    std::wstring units(bytes.size(), L'\0');
    std::ranges::transform(bytes, units.begin(), [](char byte) { return static_cast<unsigned char>(byte); });
    return units;
}

std::wstring TextOf(std::string_view bytes) {
    std::wstring units;
    for (std::string_view rest = bytes; !rest.empty();) {
        const Sequence sequence = DecodeOne(rest);
        if (sequence.code >= 0x10000) {
            const char32_t above = sequence.code - 0x10000;
            units += static_cast<wchar_t>(0xD800 + (above >> 10));
            units += static_cast<wchar_t>(0xDC00 + (above & 0x3FF));
        } else {
            units += static_cast<wchar_t>(sequence.code);
        }
        rest.remove_prefix(sequence.length);
    }
    return units;
}

int FeedBytes(const std::uint8_t* data, size_t size, void (*check)(std::string_view bytes)) {
    check({reinterpret_cast<const char*>(data), size});
    return 0;
}

int FeedText(const std::uint8_t* data, size_t size, void (*check)(std::wstring_view text)) {
    const std::wstring units = TextOf({reinterpret_cast<const char*>(data), size});
    const std::vector<wchar_t> text(units.begin(), units.end());
    check({text.data(), text.size()});
    return 0;
}

}  // namespace orvelta::fuzz
