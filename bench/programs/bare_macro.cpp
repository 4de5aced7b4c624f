// The floor for reading and for running a macro of "New Folder" items: one call for each value and one for
// each folder, no window, no checks. And the floor for saving one: the same values written anew, one call for
// each, into item keys that are deleted first, with no care for what a forced end or a reader meanwhile
// finds. And the floor for saving check marks alone: each Skip value written over in place.
//
//     bare_macro read|run|save|ticks <macro>

#include <windows.h>

#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

namespace {

using Column = std::vector<std::wstring>;

constexpr const wchar_t* kFields[] = {L"Module", L"File", L"Command",   L"Target", L"Window",
                                      L"Delay",  L"Wait", L"Overwrite", L"Skip"};

std::wstring FieldKey(const std::wstring& macro, const wchar_t* field) {
    return LR"(Software\Orvelta\Macros\)" + macro + L'\\' + field;
}

// With `names`, that of each value as well.
Column ReadColumn(const std::wstring& macro, const wchar_t* field, Column* names = nullptr) {
    Column column;
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, FieldKey(macro, field).c_str(), 0, KEY_READ, &key);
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
        if (names) {
            names->emplace_back(name, nameLength);
        }
    }
}

// Returns the microseconds that the writing takes.
int Save(const std::wstring& macro) {
    std::vector<Column> names(std::size(kFields));
    std::vector<Column> texts;
    for (size_t field = 0; field < std::size(kFields); ++field) {
        texts.push_back(ReadColumn(macro, kFields[field], &names[field]));
    }
    const auto start = std::chrono::steady_clock::now();
    for (size_t field = 0; field < std::size(kFields); ++field) {
        const std::wstring path = FieldKey(macro, kFields[field]);
        RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr);
        for (size_t value = 0; value < texts[field].size(); ++value) {
            const std::wstring& text = texts[field][value];
            RegSetValueExW(key, names[field][value].c_str(), 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>(text.size() * sizeof(wchar_t)));
        }
        RegCloseKey(key);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

int SaveTicks(const std::wstring& macro) {
    Column names;
    const Column marks = ReadColumn(macro, L"Skip", &names);
    const auto start = std::chrono::steady_clock::now();
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, FieldKey(macro, L"Skip").c_str(), 0, KEY_SET_VALUE, &key);
    for (size_t value = 0; value < marks.size(); ++value) {
        const std::wstring text = marks[value].empty() ? L"Skip" : L"";
        RegSetValueExW(key, names[value].c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() * sizeof(wchar_t)));
    }
    RegCloseKey(key);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

}  // namespace

// The exit code is the number of items, or for a save its microseconds.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t* commandLine, int) {
    const std::wstring line = commandLine;
    const std::wstring macro = line.substr(line.find(L' ') + 1);
    if (line.starts_with(L"save")) {
        return Save(macro);
    }
    if (line.starts_with(L"ticks")) {
        return SaveTicks(macro);
    }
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
