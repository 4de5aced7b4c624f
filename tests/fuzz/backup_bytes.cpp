#include "tests/fuzz/backup_check.h"
#include "tests/fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    return orvelta::fuzz::FeedBytes(data, size, orvelta::fuzz::CheckBackupBytes);
}
