// The floor for reading and for running a macro of "New Folder" items: one call for each value and one for
// each folder, no window, no checks.
//
//     bare_macro read|run <macro>

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

using Column = std::vector<std::wstring>;

Column ReadColumn(const std::wstring& macro, const wchar_t* field) {
    Column column;
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, (LR"(Software\Orvelta\Macros\)" + macro + L'\\' + field).c_str(), 0,
                  KEY_READ, &key);
    for (DWORD index = 0;; ++index) {
        wchar_t name[32];
        wchar_t text[MAX_PATH];
        DWORD nameLength = std::size(name);
        DWORD bytes = sizeof text;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(text),
                          &bytes) != ERROR_SUCCESS) {
            RegCloseKey(key);
            return column;
        }
        column.emplace_back(text, wcsnlen(text, bytes / sizeof(wchar_t)));
    }
}

}  // namespace

// The exit code is the number of items.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    const std::wstring line = commandLine;
    const std::wstring macro = line.substr(line.find(L' ') + 1);
    for (const wchar_t* field : {L"Module", L"Command", L"Window", L"Wait", L"Overwrite", L"Skip"}) {
        ReadColumn(macro, field);
    }
    const Column names = ReadColumn(macro, L"File");
    const Column parents = ReadColumn(macro, L"Target");
    const Column delays = ReadColumn(macro, L"Delay");

    for (size_t item = 0; line.starts_with(L"run") && item < names.size(); ++item) {
        // Only the seconds of "HH:MM:SS".
        if (const DWORD seconds = std::wcstoul(&delays[item][6], nullptr, 10)) {
            Sleep(seconds * 1000);
        }
        CreateDirectoryW((parents[item] + L'\\' + names[item]).c_str(), nullptr);
    }
    return static_cast<int>(names.size());
}
