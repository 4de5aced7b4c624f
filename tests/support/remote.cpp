#include "tests/support/remote.h"

#include "tests/support/wait.h"

namespace orvelta::test {

RemoteMemory::RemoteMemory(const Window& window, size_t size)
    : process_(OpenProcess(PROCESS_ALL_ACCESS, FALSE, window.ProcessId())),
      address_(VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {
    if (!address_) {
        Fail(L"A window's process is gone");
    }
}

RemoteMemory::~RemoteMemory() {
    if (address_) {
        VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE);
    }
}

void RemoteMemory::Write(const void* data, size_t size) const {
    if (!WriteProcessMemory(process_.Get(), address_, data, size, nullptr)) {
        Fail(L"Cannot write to a window's process");
    }
}

void RemoteMemory::Read(void* data, size_t size) const {
    if (!ReadProcessMemory(process_.Get(), address_, data, size, nullptr)) {
        Fail(L"Cannot read from a window's process");
    }
}

RemoteText::RemoteText(const Window& window, const std::wstring& text)
    : RemoteMemory(window, kCapacity * sizeof(wchar_t)) {
    if (!text.empty()) {
        Write(text.data(), text.size() * sizeof(wchar_t));
    }
}

std::wstring RemoteText::Value() const {
    std::wstring text(kCapacity, L'\0');
    Read(text.data(), text.size() * sizeof(wchar_t));
    return StripNull(text);
}

std::wstring QueryText(const Window& window, UINT message, WPARAM wParam) {
    const RemoteText text(window);
    window.Send(message, wParam, text.Address());
    return text.Value();
}

}  // namespace orvelta::test
