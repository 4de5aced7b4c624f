// The floor for saving a macro: the same values written anew, one call for each, into item keys that are
// deleted first, with no care for what a forced end or a reader meanwhile would find. Prints the seconds that
// the writing takes.
//
//     bare_save <macro>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

using Column = std::vector<std::pair<std::wstring, std::wstring>>;

constexpr const wchar_t* kFields[] = {L"Module", L"File", L"Command",   L"Target", L"Window",
                                      L"Delay",  L"Wait", L"Overwrite", L"Skip"};

Column ReadColumn(const std::wstring& key) {
    Column column;
    HKEY handle = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle);
    for (DWORD index = 0;; ++index) {
        wchar_t name[32];
        wchar_t text[MAX_PATH];
        DWORD nameLength = std::size(name);
        DWORD bytes = sizeof text;
        if (RegEnumValueW(handle, index, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(text),
                          &bytes) != ERROR_SUCCESS) {
            RegCloseKey(handle);
            return column;
        }
        column.emplace_back(name, std::wstring(text, wcsnlen(text, bytes / sizeof(wchar_t))));
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 1;
    }
    const std::wstring macro = std::wstring(LR"(Software\Orvelta\Macros\)") + argv[1] + L'\\';
    std::vector<Column> columns;
    for (const wchar_t* field : kFields) {
        columns.push_back(ReadColumn(macro + field));
    }

    const auto start = std::chrono::steady_clock::now();
    for (size_t field = 0; field < columns.size(); ++field) {
        const std::wstring key = macro + kFields[field];
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        HKEY handle = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                        nullptr);
        for (const auto& [name, text] : columns[field]) {
            RegSetValueExW(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>(text.size() * sizeof(wchar_t)));
        }
        RegCloseKey(handle);
    }
    std::printf("%.6f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
