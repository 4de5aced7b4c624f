#pragma once

#include <optional>
#include <string>
#include <string_view>

// How macros and their pointer files belong together. A stored path proves nothing: the file may since have
// been replaced by that of another macro.
namespace orvelta::editor {

bool IsScratchMacro(std::wstring_view name);

// The name that a new macro gets from the path of its pointer file.
std::wstring MacroNameOfPath(std::wstring_view path);

// Whether the file is there and holds this name.
bool PointsTo(const std::wstring& path, std::wstring_view name);

// The macro whose pointer file this is, if any: the one that the file names, unless that one has a file of
// its own elsewhere. Never the scratch macro, whose file is known by its place.
[[nodiscard]] std::optional<std::wstring> FileOwner(const std::wstring& path);

// The macro that a new one takes the place of when its pointer file is written over this one: the macro named
// after the file, if the file is its own. The file of any other macro is not written over.
[[nodiscard]] std::optional<std::wstring> MacroReplacedWith(const std::wstring& path);

// The scratch macro's name is always taken.
bool IsNameUsed(const std::wstring& name);

std::wstring NotFoundMessage(std::wstring_view fileName);
std::wstring UsedNameMessage(std::wstring_view name);
std::wstring NotWrittenMessage(std::wstring_view path);

// After a refusal of the path that the user chose.
inline constexpr wchar_t kChooseAnother[] = L"Please, choose another name or folder.";

// Why a dialog cannot act on a macro that another window deleted while it was open.
inline constexpr wchar_t kDeletedMeanwhile[] = L"It has been deleted meanwhile.";

// Why no macro but `name` may have its file written at the path, whoever chose it: the path leads, however it
// is spelled, to the file of another macro, or to a place of the scratch macro's file, which the editor
// writes again at its next start. Every writer of pointer files asks this. Empty when it may.
[[nodiscard]] std::optional<std::wstring> CheckFileOfOtherMacro(const std::wstring& name,
                                                                const std::wstring& path);

// Why a macro's file may not be written at a path that the store holds, which a backup may have set to
// anything: only a full path on a drive of this computer will do, a mapped network drive included, outside
// the folders that Windows starts files from at logon, and not the file of another macro. Empty when it may.
[[nodiscard]] std::optional<std::wstring> CheckPointerPlace(const std::wstring& name,
                                                            const std::wstring& path);

// Writes the file at a path that the store holds, with any folders it needs, where CheckPointerPlace lets it.
// Returns a sentence that says why it could not.
[[nodiscard]] std::optional<std::wstring> RewritePointerFile(const std::wstring& name,
                                                             const std::wstring& path);

}  // namespace orvelta::editor
