#include "runner/executors/path_refusal.h"

#include <windows.h>

#include "common/system/error_text.h"
#include "common/ui/message_box.h"

namespace orvelta::runner {

void TellPathTooLong(const std::wstring& path, std::wstring_view failure) {
    ui::ShowCenteredBox(DescribeFileError(ERROR_FILENAME_EXCED_RANGE, path, failure), MB_OK);
}

}  // namespace orvelta::runner
