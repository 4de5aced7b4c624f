#include "tests/support/servers.h"

#include "common/base/text.h"
#include "common/system/sized_text.h"
#include "tests/support/wait.h"

namespace orvelta::test {
namespace {

std::wstring ReadVariable(const std::wstring& name) {
    std::wstring value = ReadSizedText(
        [&](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(name.c_str(), buffer, size); });
    if (value.empty()) {
        Fail(name + L" is not set. Run this program through ctest, which starts its servers.");
    }
    return value;
}

}  // namespace

int ServerPort(const std::wstring& variable) {
    return ToInt(ReadVariable(variable));
}

std::wstring ServerPath(const std::wstring& variable) {
    return L"Z:" + ReplaceAll(ReadVariable(variable), L"/", L"\\");
}

}  // namespace orvelta::test
