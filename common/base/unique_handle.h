#pragma once

#include <windows.h>

#include <type_traits>
#include <utility>

namespace orvelta {

// Owns one handle and gives it back with Close. Each kind of handle gets an alias beside the code that uses
// it.
template <typename Handle, auto Close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    // Windows spells "no handle" as null in some calls and as INVALID_HANDLE_VALUE in others, or as all bits
    // set in a handle that is a number, such as a socket.
    explicit operator bool() const {
        if constexpr (std::is_pointer_v<Handle>) {
            return handle_ != Handle{} && static_cast<const void*>(handle_) != INVALID_HANDLE_VALUE;
        } else {
            return handle_ != Handle{} && handle_ != static_cast<Handle>(~Handle{});
        }
    }

    Handle Get() const { return handle_; }

    // For calls that return the handle through an out parameter.
    Handle* Put() {
        Reset();
        return &handle_;
    }

    [[nodiscard]] Handle Release() { return std::exchange(handle_, Handle{}); }

    void Reset(Handle handle = Handle{}) {
        if (*this) {
            Close(handle_);
        }
        handle_ = handle;
    }

private:
    Handle handle_{};
};

using KernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using FindHandle = UniqueHandle<HANDLE, FindClose>;
using KeyHandle = UniqueHandle<HKEY, RegCloseKey>;
using IconHandle = UniqueHandle<HICON, DestroyIcon>;
using MenuHandle = UniqueHandle<HMENU, DestroyMenu>;
using WindowHandle = UniqueHandle<HWND, DestroyWindow>;
using BitmapHandle = UniqueHandle<HBITMAP, DeleteObject>;
using BrushHandle = UniqueHandle<HBRUSH, DeleteObject>;
using FontHandle = UniqueHandle<HFONT, DeleteObject>;
using PenHandle = UniqueHandle<HPEN, DeleteObject>;
using MemoryDcHandle = UniqueHandle<HDC, DeleteDC>;

inline void ReleaseScreenDc(HDC dc) {
    ReleaseDC(nullptr, dc);
}
using ScreenDcHandle = UniqueHandle<HDC, ReleaseScreenDc>;

}  // namespace orvelta
