#include "tests/support/path_aliases.h"

#include <windows.h>

#include <winioctl.h>

#include <vector>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/files.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

// Wine's mount manager defines a drive letter by this request, as its configuration program does.
constexpr DWORD kDefineUnixDrive = CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

struct UnixDrive {
    ULONG size;
    ULONG type;
    ULONG fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    // Offsets of texts in the machine's own encoding after the record; no mount point removes the letter.
    USHORT mountPoint;
    USHORT device;
    USHORT label;
};

std::string UnixPath(const std::wstring& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* const unix = toUnix ? toUnix(path.c_str()) : nullptr;
    if (!unix) {
        Fail(L"No path of the machine under the desktop for " + path);
    }
    std::string text = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return text;
}

// A program of the machine under Wine, which Wine starts as such.
void RunUnixProgram(const std::wstring& program, const std::wstring& arguments) {
    std::wstring commandLine = Concat(program, L' ', arguments);
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    const std::wstring path = LR"(Z:\bin\)" + program;
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        Fail(L"Cannot start " + path);
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

// Wine hands a program of the machine its arguments in UTF-8.
std::wstring Argument(const std::wstring& path) {
    const std::string unix = UnixPath(path);
    std::wstring wide(unix.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, unix.data(), static_cast<int>(unix.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return Quoted(wide);
}

void DefineDrive(wchar_t letter, const std::string& mountPoint, ULONG type) {
    std::vector<char> request(sizeof(UnixDrive) + mountPoint.size() + 1);
    auto* drive = reinterpret_cast<UnixDrive*>(request.data());
    *drive = {.size = static_cast<ULONG>(request.size()), .type = type, .letter = letter};
    if (!mountPoint.empty()) {
        drive->mountPoint = sizeof(UnixDrive);
        mountPoint.copy(request.data() + sizeof(UnixDrive), mountPoint.size());
    }
    const KernelHandle manager(CreateFileW(LR"(\\.\MountPointManager)", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                           nullptr));
    DWORD returned = 0;
    if (!manager || !DeviceIoControl(manager.Get(), kDefineUnixDrive, request.data(),
                                     static_cast<DWORD>(request.size()), nullptr, 0, &returned, nullptr)) {
        Fail(Concat(L"Cannot define the drive ", std::wstring(1, letter), L':'));
    }
}

}  // namespace

FolderLink::FolderLink(const std::wstring& link, const std::wstring& folder) : link_(link) {
    RunUnixProgram(L"ln", Concat(L"-s ", Argument(folder), L' ', Argument(link)));
    // Wine does not wait for such a program.
    if (!WaitFor([&] { return FolderExists(link); })) {
        Fail(L"No link at " + link);
    }
}

FolderLink::~FolderLink() {
    RunUnixProgram(L"rm", Argument(link_));
    std::ignore = WaitFor([&] { return !PathExists(link_); });
}

DriveLetter::DriveLetter(wchar_t letter, const std::wstring& folder, Kind kind) : letter_(letter) {
    DefineDrive(letter, UnixPath(folder), kind == Kind::Remote ? DRIVE_REMOTE : DRIVE_FIXED);
}

DriveLetter::~DriveLetter() {
    try {
        DefineDrive(letter_, {}, DRIVE_NO_ROOT_DIR);
    } catch (...) {
        // The desktop goes with the test program.
    }
}

std::wstring DriveLetter::Root() const {
    return Concat(std::wstring(1, letter_), LR"(:\)");
}

}  // namespace orvelta::test
