#include "runner/executors/machine_actions.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/store/keywords.h"
#include "common/system/privileges.h"
#include "runner/executors/key_sender.h"
#include "runner/executors/keyword_table.h"

namespace orvelta::runner {
namespace {

constexpr size_t kMemoryBlocks = 101;
constexpr KeywordRow<size_t> kCharactersPerBlock[] = {
    {keyword::kMemoryLowest, 250'000},   {keyword::kMemoryLower, 500'000},  {keyword::kMemoryLow, 1'000'000},
    {keyword::kMemoryMedium, 2'000'000}, {keyword::kMemoryHigh, 5'000'000},
};

void FreePages(void* pages) {
    VirtualFree(pages, 0, MEM_RELEASE);
}
using PagesHandle = UniqueHandle<void*, FreePages>;

void SendMediaCommand(const std::wstring& command) {
    mciSendStringW(command.c_str(), nullptr, 0, nullptr);
}

}  // namespace

void OpenCdDoor(wchar_t drive) {
    SendMediaCommand(Concat(L"open ", drive, L": type cdaudio alias Drive", drive, L" wait"));
    SendMediaCommand(Concat(L"set Drive", drive, L" door open"));
}

void CloseCdDoor(wchar_t drive) {
    SendMediaCommand(Concat(L"set Drive", drive, L" door closed"));
    SendMediaCommand(Concat(L"close Drive", drive));
}

void MinimizeAllWindows() {
    SendKeyEvents(std::array{KeyDown(VK_LWIN), KeyDown('M'), KeyUp('M'), KeyUp(VK_LWIN)});
}

void ShutDownWindows(Shutdown how) {
    std::ignore = EnableShutdownPrivilege();
    ExitWindowsEx(EWX_SHUTDOWN | (how == Shutdown::EndAllPrograms ? EWX_FORCE : EWX_FORCEIFHUNG), 0);
}

void FreeMemory(std::wstring_view level) {
    const std::optional<size_t> characters = LookUp(kCharactersPerBlock, level);
    if (!characters) {
        return;
    }
    std::array<PagesHandle, kMemoryBlocks> blocks;
    for (PagesHandle& block : blocks) {
        block.Reset(
            VirtualAlloc(nullptr, *characters * sizeof(wchar_t), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        if (block) {
            // A page takes no memory until it is written to.
            std::fill_n(static_cast<wchar_t*>(block.Get()), *characters, L' ');
        }
    }
}

}  // namespace orvelta::runner
