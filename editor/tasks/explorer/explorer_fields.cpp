#include "editor/tasks/explorer/explorer_fields.h"

#include <algorithm>
#include <array>

namespace orvelta::editor {
namespace {

using enum ExplorerFamily;
using Help = ui::HelpTopic;

constexpr ExplorerOperation kOperations[] = {
    {L"Select a command", None, Help::Explorer},
    {keyword::kCopyFile, CopyOrMove, Help::CopyOrMove},
    {keyword::kCopyFolder, CopyOrMove, Help::CopyOrMove, true},
    {keyword::kMoveFile, CopyOrMove, Help::CopyOrMove},
    {keyword::kMoveFolder, CopyOrMove, Help::CopyOrMove, true},
    {keyword::kDeleteFile, Delete, Help::Delete},
    {keyword::kDeleteFolder, Delete, Help::Delete, true},
    {keyword::kRenameFile, Rename, Help::Rename},
    {keyword::kRenameFolder, Rename, Help::Rename, true},
    {keyword::kExplore, Explore, Help::Explore, true},
    {keyword::kNewFolder, NewFolder, Help::NewFolder, true},
    {keyword::kFtpUpload, Ftp, Help::Ftp},
    {keyword::kFtpDownload, Ftp, Help::Ftp},
};

// In the order of Collision.
constexpr std::array kCollisions{keyword::kNo, keyword::kYes, keyword::kMakeUnique};

// Two check boxes that are stored as one word.
struct WordForTwo {
    const wchar_t* first;
    const wchar_t* second;
    const wchar_t* both;

    const wchar_t* Word(bool hasFirst, bool hasSecond) const {
        if (hasFirst) {
            return hasSecond ? both : first;
        }
        return hasSecond ? second : keyword::kUnused;
    }
    bool HasFirst(const std::wstring& word) const { return word == first || word == both; }
    bool HasSecond(const std::wstring& word) const { return word == second || word == both; }
};
constexpr WordForTwo kFtpWindow{keyword::kProgress, keyword::kBalloon, keyword::kProgressAndBalloon};
constexpr WordForTwo kFtpWait{keyword::kAlert, keyword::kWait, keyword::kAlertAndWait};

Refusal CheckTransfer(const ExplorerFields& fields) {
    if (fields.profile.empty()) {
        return L"Please, select a profile or create one by pressing New button!";
    }
    if (fields.source.empty()) {
        return L"Please, select a file to upload or a folder to download to!";
    }
    return RefuseIf(fields.target.empty(), L"Please, select the remote file or folder and file!");
}

}  // namespace

std::span<const ExplorerOperation> ExplorerOperations() {
    return kOperations;
}

const ExplorerOperation& FindExplorerOperation(std::wstring_view name) {
    const ExplorerOperation* found = std::ranges::find(kOperations, name, &ExplorerOperation::name);
    return found == std::end(kOperations) ? kOperations[0] : *found;
}

ExplorerFields ExplorerFields::FromItem(const MacroItem& item) {
    ExplorerFields fields{.operation = item.command, .source = item.file, .target = item.target};
    if (FindExplorerOperation(item.command).family == Ftp) {
        fields.profile = item.overwrite;
        fields.showProgress = kFtpWindow.HasFirst(item.window);
        fields.balloon = kFtpWindow.HasSecond(item.window);
        fields.alert = kFtpWait.HasFirst(item.wait);
        fields.wait = kFtpWait.HasSecond(item.wait);
    } else {
        fields.showProgress = item.window == keyword::kShowProgress;
        fields.collision = ChoiceOfWord<Collision>(kCollisions, item.overwrite);
        fields.permanently = item.target != keyword::kRecycleBin;
    }
    return fields;
}

Refusal ExplorerFields::Check(EditorMode /*mode*/) const {
    switch (FindExplorerOperation(operation).family) {
        case None:
            return L"";
        case Delete:
            return RefuseIf(source.empty(), L"Please, select the file to delete!");
        case Explore:
            return RefuseIf(source.empty(), L"Please, select the folder to explore!");
        case Ftp:
            return CheckTransfer(*this);
        default:
            return RefuseIf(source.empty() || target.empty(), L"Please, select both source and target!");
    }
}

MacroItem ExplorerFields::ToItem(const std::wstring& delay) const {
    MacroItem item{.module = KindKeyword(TaskKind::Explorer),
                   .file = source,
                   .command = operation,
                   .target = target,
                   .delay = delay};
    const wchar_t* const progress = showProgress ? keyword::kShowProgress : keyword::kUnused;
    switch (FindExplorerOperation(operation).family) {
        case CopyOrMove:
            item.window = progress;
            item.overwrite = kCollisions.at(static_cast<size_t>(collision));
            break;
        case Delete:
            item.target = permanently ? keyword::kPermanentlyDelete : keyword::kRecycleBin;
            item.window = progress;
            break;
        case Explore:
            item.target = source;
            item.window = keyword::kNormal;
            break;
        case Ftp:
            item.window = kFtpWindow.Word(showProgress, balloon);
            item.wait = kFtpWait.Word(alert, wait);
            item.overwrite = profile;
            break;
        default:
            break;
    }
    return item;
}

}  // namespace orvelta::editor
