#pragma once

#include <optional>
#include <string>
#include <string_view>

// How macros and their pointer files belong together. A stored path proves nothing: the file may since have
// been replaced by that of another macro.
namespace orvelta::editor {

bool IsScratchMacro(std::wstring_view name);

// The name that a new macro gets from the path of its pointer file.
std::wstring MacroNameOfPath(std::wstring_view path);

// Whether the file is there and holds this name.
bool PointsTo(const std::wstring& path, std::wstring_view name);

// The macro that is left without a pointer file when this one is overwritten.
[[nodiscard]] std::optional<std::wstring> MacroReplacedWith(const std::wstring& path);

// The scratch macro's name is always taken.
bool IsNameUsed(const std::wstring& name);

std::wstring UsedNameMessage(std::wstring_view name);
std::wstring NotWrittenMessage(std::wstring_view path);

// Removes the macro from the store, with its schedule and its logon value. Failures are ignored.
void EraseMacro(const std::wstring& name);

// The same, and the pointer file too if it is this macro's.
void EraseMacroAndFile(const std::wstring& name, const std::wstring& path);

}  // namespace orvelta::editor
