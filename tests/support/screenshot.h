#pragma once

#include <string>
#include <string_view>

#include "tests/support/window.h"

// Each saves build/screenshots/<name>.png and returns its path.
namespace orvelta::test {

std::wstring Screenshot(std::wstring_view name);
std::wstring Screenshot(std::wstring_view name, const Window& window);

// What the screen shows now, which may lag behind what a program has painted.
COLORREF ScreenColorAt(POINT onScreen);

// Saves build/screenshots/failed/<test>.png, but only for a test's first failure.
void ScreenshotFailure();

}  // namespace orvelta::test
