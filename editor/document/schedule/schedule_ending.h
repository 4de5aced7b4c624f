#pragma once

#include <string>

// A schedule is a job file, a machine-wide copy and a mark on the macro. As long as the job is there the
// macro will run, so the other two go only after it.
namespace orvelta::editor {

inline constexpr wchar_t kNoRights[] = L"This needs administrator rights.";

enum class JobFile { Delete, Recycle };

// False, with nothing changed, when the job stays.
[[nodiscard]] bool EndSchedule(const std::wstring& name, JobFile job);

// Whether there is a job that Windows would not let us remove.
bool IsJobProtected(const std::wstring& name);

// For a schedule whose job has gone.
void ForgetSchedule(const std::wstring& name);

}  // namespace orvelta::editor
