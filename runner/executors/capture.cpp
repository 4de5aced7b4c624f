#include "runner/executors/capture.h"

#include <tuple>

#include "common/base/launch_limits.h"
#include "common/base/paths.h"
#include "common/base/text.h"
#include "common/system/bitmaps.h"
#include "common/system/files.h"
#include "common/system/temporary_file.h"
#include "runner/executors/explorer_item.h"
#include "runner/executors/jpeg_file.h"
#include "runner/executors/path_refusal.h"
#include "runner/executors/screen_picture.h"
#include "runner/executors/unique_file_name.h"

namespace orvelta::runner {
namespace {

constexpr int kDefaultQuality = 85;

// `quality` is that of a JPEG file, or unused for a bitmap file.
bool Save(HBITMAP picture, const std::wstring& path, const std::wstring& quality) {
    if (quality == keyword::kUnused) {
        return SaveBitmapFile(picture, path);
    }
    const TemporaryFile bitmap;
    // The conversion tells the user when this has failed.
    std::ignore = SaveBitmapFile(picture, bitmap.Path());
    return ConvertBmpToJpg(bitmap.Path(), path, ToInt(quality, kDefaultQuality));
}

// The shell finds another name should a file take the chosen one at the last moment.
void SaveUnderNewName(HBITMAP picture, const std::wstring& path, const std::wstring& quality, RunHost& host) {
    const TemporaryFile finished;
    if (!Save(picture, finished.Path(), quality)) {
        return;
    }
    host.Wait(std::chrono::seconds(1));
    std::ignore = CreateFolders(GetParentFolder(path));
    RunExplorerItem({.file = finished.Path(),
                     .command = keyword::kMoveFile,
                     .target = MakeUniqueFileName(path),
                     .overwrite = keyword::kMakeUnique},
                    host);
}

}  // namespace

void RunCapture(const MacroItem& item, RunHost& host) {
    const std::wstring path = GetAbsolutePath(item.target);
    // Windows writes no file of a longer path, and a unique name may take the path past the limit.
    if (const std::wstring saved = item.overwrite == keyword::kYes ? path : MakeUniqueFileName(path);
        !FitsPath(saved)) {
        TellPathTooLong(saved, L"could not be saved");
        return;
    }
    const BitmapHandle picture = TakeScreenPicture(
        item.command == keyword::kScreen ? CaptureArea::Screen : CaptureArea::ForegroundWindow, host);
    if (!picture || path.empty()) {
        return;
    }
    if (item.overwrite == keyword::kYes) {
        Save(picture.Get(), path, item.window);
    } else {
        SaveUnderNewName(picture.Get(), path, item.window, host);
    }
}

}  // namespace orvelta::runner
