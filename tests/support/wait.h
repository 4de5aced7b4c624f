#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

namespace orvelta::test {

// Generous, since a passing test never waits this long and the machine may be very busy.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(30);

// False when the time runs out first. The calling thread's own windows stay live meanwhile.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = kPatience);

// For showing that something does not happen. This always takes the whole time, so keep it short.
[[nodiscard]] bool StaysTrue(const std::function<bool()>& condition, std::chrono::milliseconds duration);

// Ends the test with an exception that also tells which windows are open.
[[noreturn]] void Fail(std::wstring_view reason);

// Repeats `find` until its result converts to true, and returns that. Otherwise the test ends.
template <typename Find>
auto Await(std::wstring_view what, Find find) {
    decltype(find()) found{};
    const auto isFound = [&] {
        found = find();
        return static_cast<bool>(found);
    };
    if (!WaitFor(isFound)) {
        Fail(L"Waited in vain for " + std::wstring(what));
    }
    return found;
}

// The first value read that is accepted, or else the last.
template <typename Read, typename Accept>
auto ReadUntil(Read read, Accept accept) {
    decltype(read()) value{};
    std::ignore = WaitFor([&] { return accept(value = read()); });
    return value;
}

std::string ToUtf8(std::wstring_view text);

}  // namespace orvelta::test

// As EXPECT_THAT, but evaluates the expression again and again until it matches or patience runs out.
#define EXPECT_EVENTUALLY(expression, matcher)                                                       \
    EXPECT_THAT(::orvelta::test::ReadUntil([&] { return expression; }, ::testing::Matches(matcher)), \
                matcher)                                                                             \
        << #expression
