#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvelta::editor {

// The registry editor program, for keys of the current user. It reports nothing, not even by its exit code,
// so callers must check what it did. It is never elevated: under another account it would see another user's
// keys.
class RegistryEditor {
public:
    // The one in the Windows folder.
    RegistryEditor();
    explicit RegistryEditor(std::wstring program);

    // Whatever it wrote; empty when it could not be started.
    [[nodiscard]] std::optional<std::string> Export(const std::wstring& key) const;

    // False when it could not be started.
    [[nodiscard]] bool Import(std::string_view exportBytes) const;

private:
    bool Run(const std::wstring& parameters) const;

    std::wstring program_;
};

}  // namespace orvelta::editor
