#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/store/macro_item.h"

namespace orvelta {

// What an item would hand Windows that is longer than Windows takes, and the limit that it breaks.
struct TooLongPath {
    enum class Kind {
        Path,
        Address,
        NewFolder,
        // What a file or folder becomes in the folder that it is copied or moved to.
        InFolder,
        // The numbered name that a file gets when it must not replace another.
        UniqueName,
        // A file that the shell opens, with its parameters.
        FileAndParameters,
        // A program that is created as a process, with its parameters.
        CommandLine,
    };
    Kind kind;
    size_t limit;
    // As joined, or the file or program of a request.
    std::wstring path;
};

// Checks every text of the item that goes to Windows as a path, as Windows will read it: joined first to what
// it is joined to (a new folder's name with its parent, a new name with the folder of the old one, a
// capture's path with the number of a unique name); and a program or document as the runner starts it
// (LaunchOf). Gives the first that is too long. The runner holds the paths that it makes absolute to the same
// limits.
std::optional<TooLongPath> FindTooLongPath(const MacroItem& item);

}  // namespace orvelta
