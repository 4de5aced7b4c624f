#pragma once

#include <string>

#include "common/base/unique_handle.h"
#include "tests/support/window.h"

// The system carries only its own messages' data between processes. The common controls need theirs put into
// their process beforehand.
namespace orvelta::test {

class RemoteMemory {
public:
    RemoteMemory(const Window& window, size_t size);
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory();

    LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }

    // For a posted message, which may still be in use behind a modal window: never frees the memory.
    LPARAM Abandon() { return reinterpret_cast<LPARAM>(std::exchange(address_, nullptr)); }

protected:
    void Write(const void* data, size_t size) const;
    void Read(void* data, size_t size) const;

private:
    KernelHandle process_;
    void* address_;
};

template <typename T>
class Remote : public RemoteMemory {
public:
    explicit Remote(const Window& window, const T& value = {}) : RemoteMemory(window, sizeof value) {
        Write(&value, sizeof value);
    }

    T Value() const {
        T value;
        Read(&value, sizeof value);
        return value;
    }
};

class RemoteText : public RemoteMemory {
public:
    static constexpr int kCapacity = 4096;

    explicit RemoteText(const Window& window, const std::wstring& text = {});

    wchar_t* Pointer() const { return reinterpret_cast<wchar_t*>(Address()); }
    std::wstring Value() const;
};

// Sends a message that fills in a T, and returns that.
template <typename T>
T Query(const Window& window, UINT message, WPARAM wParam, const T& initial = {}) {
    const Remote<T> remote(window, initial);
    window.Send(message, wParam, remote.Address());
    return remote.Value();
}

std::wstring QueryText(const Window& window, UINT message, WPARAM wParam);

// For the records of list rows, columns and tabs, which all name their buffer alike.
template <typename Item>
std::wstring QueryItemText(const Window& window, UINT message, WPARAM wParam, Item item) {
    const RemoteText text(window);
    item.pszText = text.Pointer();
    item.cchTextMax = RemoteText::kCapacity;
    Query(window, message, wParam, item);
    return text.Value();
}

// The results of `read` for the positions 0 to count - 1.
template <typename Read>
auto ReadEach(LRESULT count, Read read) {
    std::vector<decltype(read(0))> results;
    results.reserve(count > 0 ? count : 0);
    for (int position = 0; position < count; ++position) {
        results.push_back(read(position));
    }
    return results;
}

}  // namespace orvelta::test
