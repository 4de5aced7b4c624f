#pragma once

#include <windows.h>

#include "common/store/ftp_profile.h"
#include "editor/tasks/task_fields.h"

namespace orvelta::editor {

Refusal CheckFtpProfile(const FtpProfile& profile);

// Modal; saves under whatever name the user leaves in the name box. Returns that name, saved or not.
std::wstring ShowFtpProfileDialog(HWND owner, const FtpProfile& profile);

}  // namespace orvelta::editor
