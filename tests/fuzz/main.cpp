// Feeds mutated input to the readers of outside input, under AddressSanitizer and UBSan.
//
//     fuzz <inputs for each target> [<seed> [<target>]]

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/fuzz/mutator.h"

// Every finding ends in abort(), whose handler shows the input. The search for leaks is off because it needs
// ptrace, which containers may forbid, and the readers hold memory only in containers of the standard
// library. NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1:detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)

namespace orvelta::fuzz {
namespace {

constexpr unsigned kSecondsForOneInput = 60;

std::wstring currentInput;

// As a C++ literal, ready for a test.
void ShowInputAndEnd(int signal) {
    std::fprintf(stderr, "%s: L\"", signal == SIGALRM ? "No end on" : "Failed on");
    for (const wchar_t unit : currentInput) {
        const bool plain = unit >= L' ' && unit <= L'~' && unit != L'"' && unit != L'\\';
        std::fprintf(stderr, plain ? "%c" : unit <= 0xFF ? "\\%03o" : "\\x%X\" L\"", unit);
    }
    std::fputs("\"\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

// The reader gets a block of exactly the input's size, so that one unit too far is already a finding.
bool Feed(const Target& target, const std::wstring& input) {
    currentInput = input;
    alarm(kSecondsForOneInput);
    if (target.checkText) {
        const std::vector<wchar_t> text(input.begin(), input.end());
        return target.checkText({text.data(), text.size()});
    }
    const std::vector<char> bytes(input.begin(), input.end());
    return target.checkBytes({bytes.data(), bytes.size()});
}

void Run(const Target& target, unsigned long count, std::uint32_t seed) {
    std::printf("%-16s", std::string(target.name).c_str());
    std::fflush(stdout);
    for (const std::wstring& input : target.seeds) {
        Require(Feed(target, input));
    }

    Mutator mutator(target, seed);
    unsigned long accepted = 0;
    for (unsigned long number = 0; number < count; ++number) {
        if (std::wstring input = mutator.Next(); Feed(target, input)) {
            mutator.Keep(std::move(input));
            ++accepted;
        }
    }
    std::printf("%lu inputs, %lu accepted, no finding\n", count, accepted);
}

int Main(const std::vector<std::string>& arguments) {
    const auto number = [&](size_t index, unsigned long fallback) {
        return index < arguments.size() ? std::strtoul(arguments[index].c_str(), nullptr, 10) : fallback;
    };
    std::signal(SIGABRT, ShowInputAndEnd);
    std::signal(SIGALRM, ShowInputAndEnd);

    bool ran = false;
    for (const std::vector<Target>& group : {TextTargets(), FileTargets(), BackupTargets()}) {
        for (const Target& target : group) {
            if (number(0, 0) > 0 && (arguments.size() < 3 || arguments[2] == target.name)) {
                Run(target, number(0, 0), static_cast<std::uint32_t>(number(1, 1)));
                ran = true;
            }
        }
    }
    if (!ran) {
        std::fputs("usage: fuzz <inputs for each target> [<seed> [<target>]]\n", stderr);
    }
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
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

std::wstring SeedFile(const std::string& path) {
    std::ifstream file(TESTS_FOLDER + path, std::ios::binary);
    if (!file) {
        std::perror(path.c_str());
        std::exit(EXIT_FAILURE);
    }
    return FromBytes(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace orvelta::fuzz

int main(int argc, char** argv) {
    return orvelta::fuzz::Main({argv + 1, argv + argc});
}
