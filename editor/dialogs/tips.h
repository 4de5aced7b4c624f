#pragma once

#include <string>

// The tips of the day, numbered from 1. They form a ring: the first follows the last.
namespace orvelta::editor {

inline constexpr int kTipCount = 27;

// Empty for a number that names no tip.
std::wstring TipText(int number);

// After a number that names no tip comes the first.
int TipAfter(int number);
int TipBefore(int number);

}  // namespace orvelta::editor
