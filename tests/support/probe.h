#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/input.h"
#include "tests/support/program.h"

namespace orvelta::test {

struct ProbeOptions {
    // With a title the probe stays, showing a window filled by a text box. Without one it ends at once.
    std::wstring title;
    // With a caption, a push button stands above the text box.
    std::wstring button;
    int exitCode = 0;
    bool refusesToClose = false;
};

struct ProbeStart {
    std::wstring commandLine;
    // What follows the program's own name, as it stands.
    std::wstring arguments;
    // With a trailing backslash.
    std::wstring folder;
    // SW_SHOWDEFAULT when the starter gave none.
    int showState = 0;
};

struct ProbeClick {
    // A double click is recorded as Left followed by Double.
    Mouse click = Mouse::Left;
    // On the screen.
    LONG x = 0;
    LONG y = 0;

    bool operator==(const ProbeClick&) const = default;
};

void PrintTo(const ProbeClick& click, std::ostream* out);

// A harmless program for macros to start, end, activate and type into. What happened to it can be read at any
// time, also after its end.
class Probe {
public:
    // Puts the program into the scratch folder, without starting it. The name may begin with sub folders.
    explicit Probe(std::wstring_view exeName = L"probe.exe", ProbeOptions options = {});

    const std::wstring& Path() const { return path_; }

    // Also waits for its window, if it has one, and makes that the foreground window.
    [[nodiscard]] Program Start(std::wstring_view arguments = {}) const;

    std::vector<ProbeStart> Starts() const;
    // The first start.
    ProbeStart WaitForStart() const;

    // What the text box holds, or last held.
    std::wstring Text() const;
    // Modifiers count only as part of another key.
    std::vector<Keys> KeysPressed() const;
    std::vector<ProbeClick> Clicks() const;
    // How often its push button has been pressed.
    size_t ButtonPresses() const;
    bool WasAskedToClose() const;

private:
    std::wstring path_;
    ProbeOptions options_;
};

}  // namespace orvelta::test
