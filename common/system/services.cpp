#include "common/system/services.h"

#include <algorithm>
#include <span>

#include "common/base/text.h"
#include "common/base/unique_handle.h"
#include "common/system/api_values.h"
#include "common/system/plain_box.h"

namespace orvelta {
namespace {

using ServiceHandle = UniqueHandle<SC_HANDLE, CloseServiceHandle>;

// Only the rights that a call needs are asked for: a standard user may be allowed to start one service, but
// never has all access.
ServiceHandle OpenManager(const std::wstring& machine, DWORD rights) {
    return ServiceHandle(OpenSCManagerW(PointerOrNull(machine), SERVICES_ACTIVE_DATABASEW, rights));
}

// A service's handle outlives that of its manager.
ServiceHandle OpenByName(const std::wstring& name, const std::wstring& machine, DWORD rights) {
    const ServiceHandle manager = OpenManager(machine, SC_MANAGER_CONNECT);
    return ServiceHandle(manager ? OpenServiceW(manager.Get(), name.c_str(), rights) : nullptr);
}

// The manager's answers are records followed by the texts that they point to.
template <typename Record>
struct Answer {
    std::vector<Record> buffer;
    DWORD error = ERROR_SUCCESS;
    DWORD neededSize = 0;

    // Whether the size probe was answered, so that it was the call for the data that failed.
    bool Probed() const { return !buffer.empty(); }
};

// `query` takes (buffer, size, needed size). An answer may grow between the probe and the call.
template <typename Record, typename Query>
Answer<Record> Ask(Query query) {
    constexpr int kAttempts = 4;
    Answer<Record> answer;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto size = static_cast<DWORD>(answer.buffer.size() * sizeof(Record));
        answer.error = query(answer.buffer.data(), size, &answer.neededSize) ? ERROR_SUCCESS : GetLastError();
        if (answer.error != ERROR_MORE_DATA && answer.error != ERROR_INSUFFICIENT_BUFFER) {
            break;
        }
        answer.buffer.resize(answer.buffer.size() + answer.neededSize / sizeof(Record) + 1);
    }
    return answer;
}

template <typename Record>
void ShowQueryError(const Answer<Record>& answer, std::wstring_view function) {
    ShowPlainBox(Concat(answer.Probed() ? Concat(function, L" failed. LastDllError = ") : L"LastDLLError = ",
                        std::to_wstring(answer.error)));
}

void ShowEnumerationError(DWORD error, std::wstring_view details = {}) {
    ShowPlainBox(Concat(L"The following error occurred (", std::to_wstring(error), L')', details),
                 L"Error enumerating services", MB_ICONERROR);
}

void ReadConfiguration(SC_HANDLE manager, CServices& record) {
    const ServiceHandle service(OpenServiceW(manager, record.ServiceName.c_str(), SERVICE_QUERY_CONFIG));
    if (!service) {
        return;
    }
    const auto query = [&](QUERY_SERVICE_CONFIGW* buffer, DWORD size, DWORD* needed) {
        return QueryServiceConfigW(service.Get(), buffer, size, needed);
    };
    const auto answer = Ask<QUERY_SERVICE_CONFIGW>(query);
    if (answer.error == ERROR_SUCCESS && answer.Probed()) {
        const QUERY_SERVICE_CONFIGW& configuration = answer.buffer.front();
        record.StartType = configuration.dwStartType;
        record.ErrorControl = configuration.dwErrorControl;
        record.PathName = StringFromPointer(configuration.lpBinaryPathName);
        record.LoadOrderGroup = StringFromPointer(configuration.lpLoadOrderGroup);
        record.TagID = configuration.dwTagId;
        record.Dependencies = StringFromPointer(configuration.lpDependencies);
        record.StartName = StringFromPointer(configuration.lpServiceStartName);
    } else if (answer.Probed() || answer.neededSize != 0) {
        ShowQueryError(answer, L"QueryServicConfig");
    }
}

CServices ToRecord(const ENUM_SERVICE_STATUSW& entry) {
    const SERVICE_STATUS& status = entry.ServiceStatus;
    return {
        .WaitHint = status.dwWaitHint,
        .CheckPoint = status.dwCheckPoint,
        .ServiceSpecificExitCode = status.dwServiceSpecificExitCode,
        .Win32ExitCode = status.dwWin32ExitCode,
        .CurrentStatus = status.dwCurrentState,
        .ControlsAccepted = status.dwControlsAccepted,
        .ServiceName = StringFromPointer(entry.lpServiceName),
        .DisplayName = StringFromPointer(entry.lpDisplayName),
        .ServiceType = status.dwServiceType,
    };
}

bool SendControl(const ServiceHandle& service, DWORD control) {
    SERVICE_STATUS status{};
    return service && ControlService(service.Get(), control, &status);
}

std::wstring DescribeManagerError(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
            return L"Access denied.";
        case ERROR_INVALID_HANDLE:
            return L"Invalid handle was passed to the function.";
        case ERROR_INVALID_PARAMETER:
            return L"An invalid parameter was passed.";
        case ERROR_DATABASE_DOES_NOT_EXIST:
            return L"SCM Database does not exist.";
        default:
            return Concat(L"An untrapped error occurred (", std::to_wstring(error), L").");
    }
}

}  // namespace

std::optional<ServiceList> EnumerateServices(const std::wstring& machine, DWORD state, DWORD type) {
    const ServiceHandle manager = OpenManager(machine, SC_MANAGER_CONNECT | SC_MANAGER_ENUMERATE_SERVICE);
    if (!manager) {
        const DWORD error = GetLastError();
        ShowEnumerationError(
            error, Concat(L':', kLineBreak, FormatApiError(error, L"EnumerateServices", L"OpenSCManager")));
        return std::nullopt;
    }

    DWORD count = 0;
    const auto query = [&](ENUM_SERVICE_STATUSW* buffer, DWORD size, DWORD* needed) {
        return EnumServicesStatusW(manager.Get(), type, state, buffer, size, needed, &count, nullptr);
    };
    const auto answer = Ask<ENUM_SERVICE_STATUSW>(query);
    if (answer.error != ERROR_SUCCESS) {
        ShowEnumerationError(answer.error);
        return std::nullopt;
    }

    ServiceList services;
    for (const ENUM_SERVICE_STATUSW& entry : std::span(answer.buffer).first(count)) {
        ReadConfiguration(manager.Get(), services.emplace_back(ToRecord(entry)));
    }
    return services;
}

std::optional<ServiceList> EnumerateDependentServices(const std::wstring& name, const std::wstring& machine) {
    const ServiceHandle service = OpenByName(name, machine, SERVICE_ENUMERATE_DEPENDENTS);
    DWORD count = 0;
    const auto query = [&](ENUM_SERVICE_STATUSW* buffer, DWORD size, DWORD* needed) {
        return EnumDependentServicesW(service.Get(), SERVICE_STATE_ALL, buffer, size, needed, &count);
    };
    const auto answer = Ask<ENUM_SERVICE_STATUSW>(query);
    if (answer.error != ERROR_SUCCESS) {
        ShowQueryError(answer, L"EnumDependentServices");
        return std::nullopt;
    }

    ServiceList services;
    for (const ENUM_SERVICE_STATUSW& entry : std::span(answer.buffer).first(count)) {
        services.push_back({.ServiceName = StringFromPointer(entry.lpServiceName)});
    }
    return services;
}

const CServices* FindService(const ServiceList& services, std::wstring_view name) {
    const auto found = std::ranges::find_if(
        services, [name](const CServices& service) { return EqualsNoCase(service.ServiceName, name); });
    return found == services.end() ? nullptr : &*found;
}

bool StartServiceByName(const std::wstring& name, const std::wstring& machine) {
    const ServiceHandle service = OpenByName(name, machine, SERVICE_START);
    return service && StartServiceW(service.Get(), 0, nullptr);
}

bool StopServiceByName(const std::wstring& name, const std::wstring& machine) {
    return SendControl(OpenByName(name, machine, SERVICE_STOP), SERVICE_CONTROL_STOP);
}

bool PauseServiceByName(const std::wstring& name, const std::wstring& machine) {
    return SendControl(OpenByName(name, machine, SERVICE_PAUSE_CONTINUE), SERVICE_CONTROL_PAUSE);
}

bool ContinueServiceByName(const std::wstring& name, const std::wstring& machine) {
    return SendControl(OpenByName(name, machine, SERVICE_PAUSE_CONTINUE), SERVICE_CONTROL_CONTINUE);
}

SERVICE_STATUS QueryServiceByName(const std::wstring& name, const std::wstring& machine) {
    const ServiceHandle service = OpenByName(name, machine, SERVICE_QUERY_STATUS);
    SERVICE_STATUS status{};
    return service && QueryServiceStatus(service.Get(), &status) ? status : SERVICE_STATUS{};
}

std::wstring FormatApiError(DWORD error, std::wstring_view procedure, std::wstring_view function) {
    return Concat(DescribeManagerError(error), kLineBreak, L"Calling Procedure:  ", procedure, kLineBreak,
                  L"API Function:  ", function);
}

}  // namespace orvelta
