#pragma once

#include <windows.h>

// The probe program reads its Settings from "<its path>.settings" and appends an Event to "<its path>.events"
// for each thing that happens to it.
namespace orvelta::test::probe {

inline constexpr wchar_t kSettingsSuffix[] = L".settings";
inline constexpr wchar_t kEventsSuffix[] = L".events";

struct Settings {
    wchar_t title[1024];
    wchar_t button[64];
    int exitCode;
    bool refusesToClose;
};

enum class EventKind { Started, TextChanged, KeyPressed, Clicked, ButtonPressed, AskedToClose };

// Followed by `textLength` characters: the box's text, or the working folder, a line feed and the command
// line.
struct Event {
    EventKind kind;
    // The show state, the virtual key or the Mouse.
    UINT code;
    UINT modifiers;
    POINT position;
    UINT textLength;
};

}  // namespace orvelta::test::probe
