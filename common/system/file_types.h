#pragma once

#include <string>

// File types of the shell. Keys go into the classes root or, where that refuses them, into the current user's
// own classes. A routine returns false only when both have refused, and has then shown its error boxes.
namespace orvelta {

struct FileType {
    std::wstring extension;
    std::wstring typeName;
    std::wstring description;
    std::wstring iconPath;
};

// A type with an icon and no verb.
[[nodiscard]] bool AssociateExtension(const FileType& type);
[[nodiscard]] bool AssociateExtensionWithOpen(const FileType& type, const std::wstring& programPath);

// Adds a verb to whatever type the extension has; false without a box when it has none.
[[nodiscard]] bool AddExtensionVerb(const std::wstring& extension, const std::wstring& verb,
                                    const std::wstring& programPath);

// Registers macro files, with both their verbs, and backup files for this installation.
[[nodiscard]] bool AssociateFileTypes();

// Whether the shell opens macro files with the runner of this installation, as the registration leaves it.
// Another program, or a registration of another folder, may have taken the type since.
bool OpensMacroFilesWithThisRunner();

// The verb "Edit with Orvelta" of macro files.
[[nodiscard]] bool AddEditVerb();
bool HasEditVerb();

// Shows no box. False when the verb is still there, as it is for a standard user after an administrator has
// registered it.
[[nodiscard]] bool RemoveEditVerb();

}  // namespace orvelta
