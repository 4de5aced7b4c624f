#include <windows.h>

#include <gmock/gmock.h>
#include <objbase.h>
#include <wrl/client.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/base/text.h"
#include "common/system/code_page.h"
#include "common/system/files.h"
#include "common/system/installation.h"
#include "common/ui/help.h"

namespace orvelta::test {

// The reader that the help viewer itself uses. No SDK header declares it. Outside the unnamed namespace,
// where the compiler would conclude that nothing implements it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
struct HelpStorage : IUnknown {
    virtual HRESULT WINAPI StgCreateDocfile(const wchar_t*, DWORD, DWORD, IStorage**) = 0;
    virtual HRESULT WINAPI StgCreateDocfileOnILockBytes(ILockBytes*, DWORD, DWORD, IStorage**) = 0;
    virtual HRESULT WINAPI StgIsStorageFile(const wchar_t*) = 0;
    virtual HRESULT WINAPI StgIsStorageILockBytes(ILockBytes*) = 0;
    virtual HRESULT WINAPI StgOpenStorage(const wchar_t*, IStorage*, DWORD, SNB, DWORD, IStorage**) = 0;
};
#pragma GCC diagnostic pop

namespace {

using Microsoft::WRL::ComPtr;

constexpr CLSID kHelpStorageClass = {
    0x5d02926a, 0x212e, 0x11d0, {0x9d, 0xf9, 0, 0xa0, 0xc9, 0x22, 0xe6, 0xec}};
constexpr IID kHelpStorageId = {0x88cc31de, 0x27ab, 0x11d0, {0x9d, 0xf9, 0, 0xa0, 0xc9, 0x22, 0xe6, 0xec}};

class HelpFile : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_HRESULT_SUCCEEDED(CoInitialize(nullptr)); }
    static void TearDownTestSuite() { CoUninitialize(); }

    void SetUp() override {
        const std::wstring path = GetAbsolutePath(InstalledFile(Concat(LR"(..\..\Orvelta\)", kHelpFile)));
        ComPtr<HelpStorage> reader;
        ASSERT_HRESULT_SUCCEEDED(
            CoCreateInstance(kHelpStorageClass, nullptr, CLSCTX_INPROC_SERVER, kHelpStorageId, &reader));
        ASSERT_HRESULT_SUCCEEDED(reader->StgOpenStorage(
            path.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &file_));
    }

    // Empty when the help file has no such entry.
    std::string Read(const wchar_t* name) const {
        ComPtr<IStream> stream;
        std::string bytes;
        if (SUCCEEDED(file_->OpenStream(name, nullptr, STGM_READ, 0, &stream))) {
            char block[4096];
            ULONG size = 0;
            while (SUCCEEDED(stream->Read(block, sizeof block, &size)) && size > 0) {
                bytes.append(block, size);
            }
        }
        return bytes;
    }

    // #IVB holds its own size, then pairs of a context number and the offset of a page's name in #STRINGS.
    std::map<DWORD, std::wstring> ReadContextMap() const {
        const std::string table = Read(L"#IVB");
        const std::string names = Read(L"#STRINGS");
        std::vector<DWORD> words(table.size() / sizeof(DWORD));
        std::memcpy(words.data(), table.data(), words.size() * sizeof(DWORD));

        std::map<DWORD, std::wstring> pages;
        for (size_t index = 1; index + 1 < words.size(); index += 2) {
            pages[words[index]] = FromAnsi(&names.at(words[index + 1]));
        }
        return pages;
    }

private:
    ComPtr<IStorage> file_;
};

TEST_F(HelpFile, HoldsEveryPageAndContextNumberThatProgramsAskFor) {
    std::map<DWORD, std::wstring> contexts;
    for (const ui::HelpPage& page : ui::HelpPages()) {
        EXPECT_THAT(Read(page.file), testing::HasSubstr("<h1>")) << page.file;
        if (page.context) {
            EXPECT_TRUE(contexts.emplace(*page.context, page.file).second)
                << *page.context << " is used twice";
        }
    }
    EXPECT_THAT(ReadContextMap(), testing::ContainerEq(contexts));
}

}  // namespace
}  // namespace orvelta::test
