#pragma once

#include <string>
#include <string_view>

#include "common/base/text.h"

namespace orvelta::test {

// A folder on drive C: that is empty at the start of each test. It has a blank in its path and a trailing
// backslash.
std::wstring ScratchFolder();
std::wstring ScratchPath(std::wstring_view name);

// Creates the folders that the name asks for, too. Returns the full path.
std::wstring WriteScratchFile(std::wstring_view name, std::string_view bytes = {});

// The path of a file in this test's own fresh copy of the installation folder, or without a name that of the
// folder, with a trailing backslash. The test program must say DEPENDS product, or name the programs it
// needs.
std::wstring Installed(std::wstring_view name = {});

// A file beside the running test program, where the programs built for tests lie too.
std::wstring TestProgramFile(std::wstring_view name);

// A file under build/, or in the source tree.
std::wstring BuildFile(std::wstring_view name);
std::wstring SourceFile(std::wstring_view name);

// The names of the files and folders in a folder, sorted.
TextList FolderEntries(const std::wstring& folder);

// Removes a file, or a folder with all that it holds.
void RemoveTree(const std::wstring& path);

// Called after each test.
void DiscardTestFolders();

}  // namespace orvelta::test
