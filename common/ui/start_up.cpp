#include "common/ui/start_up.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <tuple>

#include "common/base/paths.h"
#include "common/base/program_call.h"
#include "common/system/files.h"
#include "common/system/installation.h"
#include "common/system/late_function.h"
#include "common/system/processes.h"
#include "common/ui/message_box.h"

namespace orvelta::ui {
namespace {

std::string ManifestText(std::string_view description) {
    const std::string lines[] = {
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
        R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">)",
        R"(<assemblyIdentity type="win32" processorArchitecture="*" version="6.0.0.0" name="name"/>)",
        "<description>" + std::string(description) + "</description>",
        R"(<dependency>)",
        R"(   <dependentAssembly>)",
        R"(      <assemblyIdentity)",
        R"(           type="win32")",
        R"(           name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
        R"(           language="*")",
        R"(           processorArchitecture="*")",
        R"(         publicKeyToken="6595b64144ccf1df")",
        R"(      />)",
        R"(   </dependentAssembly>)",
        R"(</dependency>)",
        R"(</assembly>)",
    };
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

}  // namespace

bool WriteManifest(std::string_view description, std::wstring_view arguments) {
    const std::wstring program = GetProgramPath();
    const std::wstring manifest = GetParentFolder(program) + SplitPath(program).baseName + L".exe.MANIFEST";
    if (CanOpenFile(manifest)) {
        return true;
    }
    // The programs carry the same manifest inside, which Windows prefers, so a folder that takes no file is
    // no reason not to start. Unless the file can be opened now, every restart would lead to another.
    if (!WriteFileBytes(manifest, ManifestText(description)) || !CanOpenFile(manifest)) {
        return true;
    }
    std::ignore = SetFileAttributesW(manifest.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    if (!StartProcess(JoinCommandLine(program, Trim(arguments)))) {
        ShowError(L"Orvelta could not restart itself. Please, start it again.");
    }
    return false;
}

// Not an import: loading the library costs a program that may never show such a control, like the runner
// without its progress window, a noticeable part of its start.
bool InitControlClasses() {
    const auto init = LateFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_USEREX_CLASSES | ICC_WIN95_CLASSES};
    return init && init(&classes);
}

}  // namespace orvelta::ui
