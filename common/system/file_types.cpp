#include "common/system/file_types.h"

#include <windows.h>

#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "common/base/program_call.h"
#include "common/system/installation.h"
#include "common/system/plain_box.h"
#include "common/system/registry.h"

namespace orvelta {
namespace {

constexpr wchar_t kUserClasses[] = L"Software\\Classes\\";
constexpr wchar_t kMacroTypeName[] = L"Orvelta Extension";
constexpr wchar_t kEditVerb[] = L"Edit with Orvelta";

struct ClassKey {
    std::wstring path;
    std::optional<std::wstring> defaultValue;
};
using ClassKeys = std::vector<ClassKey>;

ClassKeys TypeKeys(const FileType& type) {
    return {{type.extension, type.typeName},
            {type.typeName, type.description},
            {type.typeName + L"\\DefaultIcon", type.iconPath}};
}

std::wstring VerbPath(std::wstring_view typeName, std::wstring_view verb) {
    return Concat(typeName, L"\\shell\\", verb);
}

// Without a menu text the shell shows the verb's name.
ClassKeys VerbKeys(std::wstring_view typeName, std::wstring_view verb, std::wstring_view programPath,
                   const std::optional<std::wstring>& menuText = {}) {
    return {{Concat(typeName, L"\\shell")},
            {VerbPath(typeName, verb), menuText},
            {VerbPath(typeName, verb) + L"\\command", JoinCommandLine(programPath, L"\"%1\"")}};
}

bool WriteToClassesRoot(const ClassKeys& keys) {
    return std::ranges::all_of(keys, [](const ClassKey& key) {
        return key.defaultValue ? WriteRegString(HKEY_CLASSES_ROOT, key.path, L"", *key.defaultValue)
                                : CreateRegKey(HKEY_CLASSES_ROOT, key.path);
    });
}

bool WriteToUserClasses(const ClassKeys& keys) {
    bool complete = true;
    for (const ClassKey& key : keys) {
        const std::wstring path = kUserClasses + key.path;
        if (!CreateRegKey(HKEY_CURRENT_USER, path)) {
            ShowPlainBox(L"Error: Creating Key!");
            complete = false;
        }
        if (key.defaultValue && !WriteRegString(HKEY_CURRENT_USER, path, L"", *key.defaultValue)) {
            ShowPlainBox(L"Error Setting String Value!");
            return false;
        }
    }
    return complete;
}

// Explorer keeps showing the icons and verbs that it has cached until it is told.
void NotifyShell() {
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

bool Register(const ClassKeys& keys) {
    const bool written = WriteToClassesRoot(keys) || WriteToUserClasses(keys);
    NotifyShell();
    return written;
}

std::wstring ReadTypeName(const std::wstring& extension) {
    const std::wstring own = ReadRegString(HKEY_CURRENT_USER, kUserClasses + extension, L"");
    return own.empty() ? ReadRegString(HKEY_CLASSES_ROOT, extension, L"") : own;
}

}  // namespace

bool AssociateExtension(const FileType& type) {
    return Register(TypeKeys(type));
}

bool AssociateExtensionWithOpen(const FileType& type, const std::wstring& programPath) {
    ClassKeys keys = TypeKeys(type);
    std::ranges::move(VerbKeys(type.typeName, L"open", programPath), std::back_inserter(keys));
    return Register(keys);
}

bool AddExtensionVerb(const std::wstring& extension, const std::wstring& verb,
                      const std::wstring& programPath) {
    const std::wstring typeName = ReadTypeName(extension);
    return !typeName.empty() && Register(VerbKeys(typeName, verb, programPath, verb));
}

bool AssociateFileTypes() {
    const FileType macro{L".ovx", kMacroTypeName, L"Orvelta", InstalledFile(L"ovx.ico")};
    const FileType backup{L".ovq", L"Orvelta Backup File", L"Orvelta Backup", InstalledFile(L"ovq.ico")};

    const bool macroRegistered = AssociateExtensionWithOpen(macro, InstalledFile(kRunnerProgram));
    const bool verbAdded = AddEditVerb();
    const bool backupRegistered = AssociateExtension(backup);
    return macroRegistered && verbAdded && backupRegistered;
}

// Asked of the shell, since beside the classes it weighs the program that the user has chosen for the type.
bool OpensMacroFilesWithThisRunner() {
    wchar_t command[2 * MAX_PATH + 16];
    DWORD size = std::size(command);
    return AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, L".ovx", L"open", command, &size) == S_OK &&
           EqualsNoCase(command, JoinCommandLine(InstalledFile(kRunnerProgram), L"\"%1\""));
}

bool AddEditVerb() {
    return Register(VerbKeys(kMacroTypeName, kEditVerb, InstalledFile(kEditorProgram)));
}

bool HasEditVerb() {
    const std::wstring path = VerbPath(kMacroTypeName, kEditVerb);
    return RegKeyExists(HKEY_CLASSES_ROOT, path) || RegKeyExists(HKEY_CURRENT_USER, kUserClasses + path);
}

// The user's copy goes first: while it exists, the classes root shows it in place of the machine's.
bool RemoveEditVerb() {
    const std::wstring path = VerbPath(kMacroTypeName, kEditVerb);
    const bool goneForUser = DeleteRegKeyTree(HKEY_CURRENT_USER, kUserClasses + path);
    const bool goneForMachine = DeleteRegKeyTree(HKEY_CLASSES_ROOT, path);
    NotifyShell();
    return goneForUser && goneForMachine;
}

}  // namespace orvelta
