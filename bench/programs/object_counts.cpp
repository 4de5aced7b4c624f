#include "bench/programs/object_counts.h"

#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "common/base/unique_handle.h"

namespace orvelta::bench {
namespace {

// The layout of GDI's handle table in a 64-bit process. Wine keeps one for each process.
constexpr size_t kGdiTableInPeb = 0xF8;
constexpr size_t kGdiTableLength = 0x10000;

struct GdiEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    // 0 for a free entry.
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userData;
};

}  // namespace

size_t CountHandles(DWORD processId) {
    std::vector<std::byte> buffer(size_t{1} << 22);
    if (!NT_SUCCESS(NtQuerySystemInformation(SystemHandleInformation, buffer.data(),
                                             static_cast<ULONG>(buffer.size()), nullptr))) {
        return 0;
    }
    const auto& table = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    return std::ranges::count(std::span(&table.Handle[0], table.Count), processId,
                              &SYSTEM_HANDLE_ENTRY::OwnerPid);
}

size_t CountDrawingObjects(DWORD processId) {
    const KernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    PROCESS_BASIC_INFORMATION basics{};
    const void* address = nullptr;
    std::vector<GdiEntry> table(kGdiTableLength);
    const bool read =
        NT_SUCCESS(NtQueryInformationProcess(process.Get(), ProcessBasicInformation, &basics, sizeof basics,
                                             nullptr)) &&
        ReadProcessMemory(process.Get(),
                          reinterpret_cast<const std::byte*>(basics.PebBaseAddress) + kGdiTableInPeb,
                          &address, sizeof address, nullptr) &&
        ReadProcessMemory(process.Get(), address, table.data(), table.size() * sizeof(GdiEntry), nullptr);
    return read ? std::ranges::count_if(table, [](const GdiEntry& entry) { return entry.type != 0; }) : 0;
}

}  // namespace orvelta::bench
