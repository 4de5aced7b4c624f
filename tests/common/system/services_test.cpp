#include "common/system/services.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "common/base/program_call.h"
#include "common/system/processes.h"
#include "tests/common/system/box_catcher.h"
#include "tests/support/driver.h"

namespace orvelta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ServiceHandle = UniqueHandle<SC_HANDLE, CloseServiceHandle>;

// Installs the companion as a service, under a name that no earlier test has used.
class Services : public testing::Test {
protected:
    void Install() {
        const ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE));
        service_.Reset(CreateServiceW(manager.Get(), name_.c_str(), (L"Shown " + name_).c_str(), DELETE,
                                      SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                      command_.c_str(), L"Probes", nullptr, nullptr, nullptr, nullptr));
        ASSERT_TRUE(service_);
    }

    void TearDown() override {
        KillProcessByName(L"system_companion.exe");
        DeleteService(service_.Get());
    }

    bool Reaches(DWORD state) const {
        return WaitFor([&] { return QueryServiceByName(name_).dwCurrentState == state; });
    }

    static inline int installed_ = 0;
    const std::wstring name_ = L"Probe" + std::to_wstring(++installed_);
    const std::wstring command_ = JoinCommandLine(TestProgramFile(L"system_companion.exe"), L"service");
    ServiceHandle service_;
    BoxCatcher boxes_;
};

TEST_F(Services, EachIsListedOnceWithItsStatusAndConfiguration) {
    Install();
    const ServiceList services = EnumerateServices().value();
    EXPECT_EQ(std::ranges::count(services, name_, &CServices::ServiceName), 1);
    EXPECT_NE(FindService(services, L"Spooler"), nullptr);

    const CServices* service = FindService(services, ToUpper(name_));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->DisplayName, L"Shown " + name_);
    EXPECT_EQ(service->CurrentStatus, DWORD{SERVICE_STOPPED});
    EXPECT_EQ(service->StartType, DWORD{SERVICE_DEMAND_START});
    EXPECT_EQ(service->PathName, command_);
    EXPECT_EQ(service->LoadOrderGroup, L"Probes");
    EXPECT_EQ(service->StartName, L"LocalSystem");

    EXPECT_EQ(FindService(EnumerateServices(L"", SERVICE_ACTIVE).value(), name_), nullptr);
    EXPECT_THAT(EnumerateDependentServices(name_).value(), IsEmpty());
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

TEST_F(Services, AreStartedPausedContinuedAndStoppedByName) {
    Install();
    EXPECT_FALSE(StopServiceByName(name_));
    ASSERT_TRUE(StartServiceByName(name_));
    ASSERT_TRUE(Reaches(SERVICE_RUNNING));
    EXPECT_FALSE(StartServiceByName(name_));
    ASSERT_TRUE(PauseServiceByName(name_));
    ASSERT_TRUE(Reaches(SERVICE_PAUSED));
    ASSERT_TRUE(ContinueServiceByName(name_));
    ASSERT_TRUE(Reaches(SERVICE_RUNNING));
    ASSERT_TRUE(StopServiceByName(name_));
    ASSERT_TRUE(Reaches(SERVICE_STOP_PENDING));
}

TEST_F(Services, AMissingOneFailsSilently) {
    EXPECT_FALSE(StartServiceByName(name_));
    EXPECT_FALSE(StopServiceByName(name_));
    EXPECT_EQ(QueryServiceByName(name_).dwCurrentState, 0u);
    EXPECT_THAT(boxes_.Take(), IsEmpty());
}

TEST_F(Services, AFailedEnumerationIsToldInABox) {
    EXPECT_FALSE(EnumerateServices(L"", SERVICE_STATE_ALL, 0));
    EXPECT_THAT(boxes_.Take(), ElementsAre(L"Error enumerating services: The following error occurred (87)"));

    EXPECT_EQ(FormatApiError(ERROR_ACCESS_DENIED, L"Caller", L"Callee"),
              L"Access denied.\r\nCalling Procedure:  Caller\r\nAPI Function:  Callee");
}

}  // namespace
}  // namespace orvelta::test
