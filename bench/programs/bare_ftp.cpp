// The floor for an FTP transfer through WinINet: the calls that ovxfer makes for the file's data, each with
// the largest block; for an upload the same arrival under a name of its own and rename onto the target, and
// for a download the same flush to disk. No progress, no checks, no local temporary file.
//
//     bare_ftp up|down <port> <user> <password> <local file> <remote path>

#include <windows.h>

#include <wininet.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kBlock = 512 * 1024;
constexpr DWORD kFlags = FTP_TRANSFER_TYPE_BINARY | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;

bool Command(HINTERNET connection, const std::wstring& command) {
    return FtpCommandW(connection, FALSE, FTP_TRANSFER_TYPE_BINARY, command.c_str(), 0, nullptr);
}

bool Upload(HINTERNET connection, const wchar_t* local, const wchar_t* remote) {
    const std::wstring arriving = std::wstring(remote) + L".part";
    HANDLE file = CreateFileW(local, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    HINTERNET remoteFile = FtpOpenFileW(connection, arriving.c_str(), GENERIC_WRITE, kFlags, 0);
    std::vector<char> block(kBlock);
    bool ok = file != INVALID_HANDLE_VALUE && remoteFile;
    for (DWORD count = 0, written = 0;
         ok && ReadFile(file, block.data(), kBlock, &count, nullptr) && count;) {
        ok = InternetWriteFile(remoteFile, block.data(), count, &written) && written == count;
    }
    CloseHandle(file);
    return InternetCloseHandle(remoteFile) && ok && Command(connection, L"RNFR " + arriving) &&
           Command(connection, L"RNTO " + std::wstring(remote));
}

bool Download(HINTERNET connection, const wchar_t* local, const wchar_t* remote) {
    HINTERNET remoteFile = FtpOpenFileW(connection, remote, GENERIC_READ, kFlags, 0);
    HANDLE file =
        CreateFileW(local, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::vector<char> block(kBlock);
    bool ok = file != INVALID_HANDLE_VALUE && remoteFile;
    for (DWORD count = 0, written = 0;
         ok && InternetReadFile(remoteFile, block.data(), kBlock, &count) && count;) {
        ok = WriteFile(file, block.data(), count, &written, nullptr) && written == count;
    }
    ok = ok && FlushFileBuffers(file);
    CloseHandle(file);
    return InternetCloseHandle(remoteFile) && ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 7) {
        return EXIT_FAILURE;
    }
    const std::wstring direction = argv[1];
    HINTERNET session = InternetOpenW(L"bare_ftp", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    HINTERNET connection = InternetConnectW(session, L"127.0.0.1",
                                            static_cast<INTERNET_PORT>(std::wcstoul(argv[2], nullptr, 10)),
                                            argv[3], argv[4], INTERNET_SERVICE_FTP, INTERNET_FLAG_PASSIVE, 0);
    const bool ok = connection && (direction == L"up" ? Upload(connection, argv[5], argv[6])
                                                      : Download(connection, argv[5], argv[6]));
    InternetCloseHandle(connection);
    InternetCloseHandle(session);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
