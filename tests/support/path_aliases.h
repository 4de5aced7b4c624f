#pragma once

#include <string>

// More names for a folder than it has: a folder link, or a drive letter of its own. The test desktop is
// Wine's, which keeps both as symbolic links of the machine under it: Windows' own calls make neither there.
// Each is gone again with its object.
namespace orvelta::test {

class FolderLink {
public:
    FolderLink(const std::wstring& link, const std::wstring& folder);
    ~FolderLink();

    FolderLink(const FolderLink&) = delete;
    FolderLink& operator=(const FolderLink&) = delete;

private:
    std::wstring link_;
};

class DriveLetter {
public:
    enum class Kind { Local, Remote };

    // Remote is what Windows tells of a mapped network drive.
    DriveLetter(wchar_t letter, const std::wstring& folder, Kind kind = Kind::Local);
    ~DriveLetter();

    DriveLetter(const DriveLetter&) = delete;
    DriveLetter& operator=(const DriveLetter&) = delete;

    // "M:\"
    std::wstring Root() const;

private:
    wchar_t letter_;
};

}  // namespace orvelta::test
