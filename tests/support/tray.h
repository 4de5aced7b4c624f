#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/input.h"
#include "tests/support/program.h"

// The notification area. The driver listens in on what programs tell the task bar, so it knows of every
// balloon, although Wine draws one only after two seconds.
namespace orvelta::test {

// A program's icon; the constructor waits for it.
class TrayIcon {
public:
    explicit TrayIcon(const Program& program);

    std::wstring Tip() const;

    // A real click.
    void Click(Mouse click = Mouse::Left) const;

private:
    DWORD process_;
};

// Stays true when the program ends without removing its icon.
bool HasTrayIcon(const Program& program);

struct TrayBalloon {
    std::wstring title;
    std::wstring text;

    bool operator==(const TrayBalloon&) const = default;
};

void PrintTo(const TrayBalloon& balloon, std::ostream* out);

// Every balloon that any program has asked for during this test, oldest first.
std::vector<TrayBalloon> TrayBalloons();

// Called before each test: removes the icons of ended programs and forgets the balloons.
void ResetTray();

// Called before the first test.
void WatchTray();

}  // namespace orvelta::test
