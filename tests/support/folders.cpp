#include "tests/support/folders.h"

#include <algorithm>

#include "common/base/paths.h"
#include "common/base/unique_handle.h"
#include "common/system/files.h"
#include "common/system/installation.h"
#include "common/system/own_files.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

// Each test gets new paths, so that nothing an earlier one registered can lead to its files.
int testNumber = 1;

std::wstring TestRoot() {
    return Concat(LR"(C:\Tests\)", std::to_wstring(GetCurrentProcessId()), L'-', std::to_wstring(testNumber));
}

void MakeFolder(const std::wstring& folder) {
    if (!CreateFolders(folder)) {
        Fail(L"Cannot create " + folder);
    }
}

void CopyTree(const std::wstring& from, const std::wstring& to) {
    if (FolderExists(from)) {
        MakeFolder(to);
        for (const std::wstring& name : FolderEntries(from)) {
            CopyTree(AddBackslash(from) + name, AddBackslash(to) + name);
        }
    } else if (!CopyFileW(from.c_str(), to.c_str(), TRUE)) {
        Fail(L"Cannot copy " + from);
    }
}

}  // namespace

std::wstring ScratchFolder() {
    std::wstring folder = TestRoot() + LR"(\My Files\)";
    MakeFolder(folder);
    return folder;
}

std::wstring ScratchPath(std::wstring_view name) {
    return Concat(ScratchFolder(), name);
}

std::wstring WriteScratchFile(std::wstring_view name, std::string_view bytes) {
    std::wstring path = ScratchPath(name);
    MakeFolder(GetParentFolder(path));
    if (!WriteFileBytes(path, bytes)) {
        Fail(L"Cannot write " + path);
    }
    return path;
}

std::wstring Installed(std::wstring_view name) {
    const std::wstring folder = TestRoot() + LR"(\Program Files\Orvelta\)";
    if (!FolderExists(folder)) {
        CopyTree(TestProgramFile(LR"(..\..\Orvelta)"), folder);
    }
    return Concat(folder, name);
}

std::wstring TestProgramFile(std::wstring_view name) {
    return GetAbsolutePath(Concat(GetParentFolder(GetProgramPath()), name));
}

std::wstring BuildFile(std::wstring_view name) {
    return TestProgramFile(Concat(LR"(..\..\..\)", name));
}

std::wstring SourceFile(std::wstring_view name) {
    return BuildFile(Concat(LR"(..\)", name));
}

TextList FolderEntries(const std::wstring& folder) {
    TextList names;
    WIN32_FIND_DATAW entry;
    const FindHandle search(FindFirstFileW((AddBackslash(folder) + L'*').c_str(), &entry));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &entry)) {
        if (const std::wstring_view name = entry.cFileName; name != L"." && name != L"..") {
            names.emplace_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

void RemoveTree(const std::wstring& path) {
    const bool isLink = GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT;
    if (!isLink) {
        for (const std::wstring& name : FolderEntries(path)) {
            RemoveTree(AddBackslash(path) + name);
        }
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    FolderExists(path) ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str());
}

void DiscardTestFolders() {
    RemoveTree(TestRoot());
    RemoveTree(RemoveBackslash(GetUserFilesFolder()));
    ++testNumber;
}

}  // namespace orvelta::test
