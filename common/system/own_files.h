#pragma once

#include <array>
#include <string>
#include <string_view>

// The few files that the programs keep beside themselves. Where the user cannot write there, as in Program
// Files, they go to a folder of the product's own in the user's local application data.
namespace orvelta {

// With a trailing backslash; not created here. Empty when Windows names no local application data.
std::wstring GetUserFilesFolder();

// The installation folder's file of that name, then the user folder's. The name may begin with a subfolder.
std::array<std::wstring, 2> PlacesOfOwnFile(std::wstring_view name);

// The first of those places where the file can be written, or empty when neither takes it. Whatever the test
// creates it removes again, so the caller creates the folders of the place that it uses.
std::wstring WritablePlaceOfOwnFile(std::wstring_view name);

// Tells the user that neither place took the file.
std::wstring OwnFileNotWrittenMessage(std::wstring_view name);

}  // namespace orvelta
