#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Windows services. Everywhere, an empty `machine` means this computer.
namespace orvelta {

struct CServices {
    DWORD WaitHint = 0;
    DWORD CheckPoint = 0;
    DWORD ServiceSpecificExitCode = 0;
    DWORD Win32ExitCode = 0;
    DWORD CurrentStatus = 0;  // SERVICE_STOPPED, SERVICE_RUNNING ...
    DWORD ControlsAccepted = 0;
    std::wstring ServiceName;
    std::wstring DisplayName;
    DWORD ServiceType = 0;

    // The configuration: zeros and empty texts where the user may not read it.
    DWORD StartType = 0;
    DWORD ErrorControl = 0;
    std::wstring PathName;
    std::wstring LoadOrderGroup;
    DWORD TagID = 0;
    std::wstring Dependencies;  // Only the first.
    std::wstring StartName;
};

// In the order of the service control manager.
using ServiceList = std::vector<CServices>;

// Empty after a failure, which the user has then been told in a box.
[[nodiscard]] std::optional<ServiceList> EnumerateServices(const std::wstring& machine = {},
                                                           DWORD state = SERVICE_STATE_ALL,
                                                           DWORD type = SERVICE_WIN32);

// The services that depend on the named one. Their records hold only ServiceName.
[[nodiscard]] std::optional<ServiceList> EnumerateDependentServices(const std::wstring& name,
                                                                    const std::wstring& machine = {});

// By key name in any letter case; null when the list has no such service.
const CServices* FindService(const ServiceList& services, std::wstring_view name);

// True when the request was accepted. They show nothing and do not wait for the service to change its state.
[[nodiscard]] bool StartServiceByName(const std::wstring& name, const std::wstring& machine = {});
[[nodiscard]] bool StopServiceByName(const std::wstring& name, const std::wstring& machine = {});
[[nodiscard]] bool PauseServiceByName(const std::wstring& name, const std::wstring& machine = {});
[[nodiscard]] bool ContinueServiceByName(const std::wstring& name, const std::wstring& machine = {});

// All zeros when the service cannot be opened.
SERVICE_STATUS QueryServiceByName(const std::wstring& name, const std::wstring& machine = {});

std::wstring FormatApiError(DWORD error, std::wstring_view procedure, std::wstring_view function);

}  // namespace orvelta
