#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <utility>

#include "common/base/text.h"

namespace orvelta::wallpaper {

// Collects the pictures of a folder tree.
class clsScanDir {
public:
    // Walks the tree level by level. Sub-folders that cannot be read are passed over, and a folder that links
    // lead to more than once is read once. The result is Windows' error code for `directory` itself.
    [[nodiscard]] DWORD scanDir(const std::wstring& directory);

    // Full paths: all JPEG files, then all BMP files, then all GIF files, each in the order found.
    TextList Pictures() const;

private:
    static constexpr std::array kExtensions = {L".jpg", L".bmp", L".gif"};

    DWORD ScanFolder(const std::wstring& folder);
    void AddEntry(const std::wstring& folder, const WIN32_FIND_DATAW& entry);
    bool IsFirstVisit(const std::wstring& folder, DWORD attributes);

    std::deque<std::wstring> pending_;
    // Volume and file number.
    std::set<std::pair<DWORD, std::uint64_t>> visited_;
    std::array<TextList, kExtensions.size()> found_;
};

}  // namespace orvelta::wallpaper
