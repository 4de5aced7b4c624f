#pragma once

#include <string>

// What a scheduled macro has besides its own key: a copy in the machine hive, and a job file.
namespace orvelta {

// The copy made when a macro is scheduled lacks RunLess; every later one has it.
enum class CopyOccasion { Scheduling, Refresh };

// Replaces the copy by the macro as it is stored now, with its items numbered from 0.
// Fails for a user without administrator rights.
[[nodiscard]] bool WriteMachineCopy(const std::wstring& name, CopyOccasion occasion);
[[nodiscard]] bool DeleteMachineCopy(const std::wstring& name);

// With a trailing backslash.
std::wstring GetTasksFolder();

// Empty when the macro's name is not a plain file name.
std::wstring GetJobFilePath(const std::wstring& name);

}  // namespace orvelta
