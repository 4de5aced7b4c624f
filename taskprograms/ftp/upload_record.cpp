#include "taskprograms/ftp/upload_record.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "common/base/text.h"
#include "common/system/files.h"
#include "common/system/own_files.h"

namespace orvelta::ftp {
namespace {

// Held this long, a note holds far more than any upload writes.
constexpr DWORD kLongestNote = 64 * 1024;

struct StepName {
    Leftover left;
    const wchar_t* name;
};

constexpr StepName kStepNames[] = {
    {Leftover::None, L"none"},
    {Leftover::Arriving, L"arriving"},
    {Leftover::ArrivingAndEarlier, L"arriving and earlier"},
    {Leftover::BringingIn, L"bringing in"},
    {Leftover::Earlier, L"earlier"},
};

constexpr wchar_t kHost[] = L"Host";
constexpr wchar_t kPort[] = L"Port";
constexpr wchar_t kUser[] = L"User";
constexpr wchar_t kTarget[] = L"Target";
constexpr wchar_t kArriving[] = L"Arriving";
constexpr wchar_t kEarlier[] = L"Earlier";
constexpr wchar_t kStep[] = L"Step";

// Below the notes, for those that no transfer is to act on.
constexpr wchar_t kPassedOver[] = L"Passed over\\";

std::wstring NotesFolder() {
    const std::wstring folder = GetUserFilesFolder();
    return folder.empty() ? L"" : folder + L"FTP uploads\\";
}

std::wstring Line(const wchar_t* key, const std::wstring& value) {
    return Concat(key, L'=', value, L'\n');
}

// Each line in one call, so that a forced end leaves it whole or leaves it out.
bool Append(HANDLE file, const std::wstring& lines) {
    DWORD written = 0;
    const auto bytes = static_cast<DWORD>(lines.size() * sizeof(wchar_t));
    return WriteFile(file, lines.data(), bytes, &written, nullptr) && written == bytes;
}

// The lines that were written whole: a line ends only with its line break.
TextList ReadLines(HANDLE file) {
    std::wstring text(kLongestNote / sizeof(wchar_t), L'\0');
    DWORD read = 0;
    if (!ReadFile(file, text.data(), kLongestNote, &read, nullptr)) {
        return {};
    }
    text.resize(read / sizeof(wchar_t));
    text.erase(text.rfind(L'\n') == text.npos ? 0 : text.rfind(L'\n') + 1);
    return Split(text, L"\n");
}

struct Parsed {
    ServerAccount account;
    std::wstring target;
    PassingNames names;
    // The last step that was noted.
    Leftover left = Leftover::None;
};

Parsed Parse(const TextList& lines) {
    Parsed parsed;
    for (const std::wstring& line : lines) {
        const size_t equals = line.find(L'=');
        const std::wstring key = line.substr(0, equals);
        const std::wstring value = equals == line.npos ? L"" : line.substr(equals + 1);
        if (key == kHost) {
            parsed.account.host = value;
        } else if (key == kPort) {
            parsed.account.port = ToInt(value);
        } else if (key == kUser) {
            parsed.account.user = value;
        } else if (key == kTarget) {
            parsed.target = value;
        } else if (key == kArriving) {
            parsed.names.arriving = value;
        } else if (key == kEarlier) {
            parsed.names.earlier = value;
        } else if (key == kStep) {
            const auto* step = std::ranges::find(kStepNames, value, &StepName::name);
            parsed.left = step != std::end(kStepNames) ? step->left : parsed.left;
        }
    }
    // A note whose names were not written whole belongs to an upload that sent nothing.
    if (parsed.target.empty() || parsed.names.arriving.empty() || parsed.names.earlier.empty()) {
        parsed.left = Leftover::None;
    }
    return parsed;
}

// A note may have been damaged, copied from elsewhere or written by another program. Its upload named the
// target from the top folder, as every transfer does.
bool NamesOwnFiles(const Parsed& parsed) {
    return parsed.target.starts_with(L'/') && AreNamesBeside(parsed.names, parsed.target);
}

// Into a folder that no transfer reads. It is kept for the user to look at, since it may be the only word of
// what lies on the server; where it cannot be moved, the next transfer passes it over again.
void SetAside(HANDLE file, const std::wstring& name) {
    const std::wstring folder = NotesFolder() + kPassedOver;
    if (!CreateFolders(folder)) {
        return;
    }
    for (unsigned number = 1;; ++number) {
        const std::wstring path =
            number == 1 ? folder + name : Concat(folder, std::to_wstring(number), L'-', name);
        if (RenameOpenFile(file, path, false) ||
            (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS)) {
            return;
        }
    }
}

}  // namespace

UploadRecord::UploadRecord(KernelHandle file, std::wstring target, PassingNames names, Leftover left)
    : file_(std::move(file)), target_(std::move(target)), names_(std::move(names)), left_(left) {}

std::optional<UploadRecord> UploadRecord::Begin(const ServerAccount& account, const std::wstring& target,
                                                const PassingNames& names) {
    for (const std::wstring* text :
         {&account.host, &account.user, &target, &names.arriving, &names.earlier}) {
        if (text->find_first_of(L"\r\n") != text->npos) {
            return std::nullopt;
        }
    }
    const std::wstring folder = NotesFolder();
    if (folder.empty() || !CreateFolders(folder)) {
        return std::nullopt;
    }
    KernelHandle file;
    for (unsigned number = 0; !file; ++number) {
        // Shared with nobody, for as long as the upload runs.
        const std::wstring path =
            Concat(folder, std::to_wstring(GetCurrentProcessId()), L'-', std::to_wstring(number), L".txt");
        file = KernelHandle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file && GetLastError() != ERROR_FILE_EXISTS) {
            return std::nullopt;
        }
    }
    if (!Append(file.Get(), Concat(Line(kHost, account.host), Line(kPort, std::to_wstring(account.port)),
                                   Line(kUser, account.user), Line(kTarget, target),
                                   Line(kArriving, names.arriving), Line(kEarlier, names.earlier)))) {
        UploadRecord(std::move(file), target, names, Leftover::None).Drop();
        return std::nullopt;
    }
    return UploadRecord(std::move(file), target, names, Leftover::None);
}

EndedUploads UploadRecord::TakeOverEnded(const ServerAccount& account) {
    EndedUploads ended;
    const std::wstring folder = NotesFolder();
    WIN32_FIND_DATAW found{};
    const FindHandle search(folder.empty() ? INVALID_HANDLE_VALUE
                                           : FindFirstFileW((folder + L"*.txt").c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        // Fails while another program holds it: its upload is still going, or being put right.
        KernelHandle file(CreateFileW((folder + found.cFileName).c_str(),
                                      GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            continue;
        }
        Parsed parsed = Parse(ReadLines(file.Get()));
        if (parsed.left != Leftover::None && parsed.account == account && !NamesOwnFiles(parsed)) {
            SetAside(file.Get(), found.cFileName);
            ++ended.passedOver;
            continue;
        }
        UploadRecord record(std::move(file), std::move(parsed.target), std::move(parsed.names), parsed.left);
        if (parsed.left == Leftover::None) {
            record.Drop();
        } else if (parsed.account == account) {
            ended.records.push_back(std::move(record));
        }
    }
    return ended;
}

void UploadRecord::Note(Leftover left) {
    if (left == left_ || !file_) {
        return;
    }
    const auto* step = std::ranges::find(kStepNames, left, &StepName::left);
    if (Append(file_.Get(), Line(kStep, step->name))) {
        left_ = left;
    } else {
        // A note that lags behind the upload could lead the next transfer astray.
        Drop();
    }
}

void UploadRecord::Drop() {
    FILE_DISPOSITION_INFO disposition{.DeleteFile = TRUE};
    std::ignore =
        SetFileInformationByHandle(file_.Get(), FileDispositionInfo, &disposition, sizeof disposition);
    file_.Reset();
}

}  // namespace orvelta::ftp
