#include "editor/document/held_macro.h"

#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"

namespace orvelta::editor {

bool ReportHeldMacro(const std::wstring& name, Prompts& prompts) {
    if (!StoredMacro(name).IsHeldByAnotherProgram()) {
        return false;
    }
    prompts.ReportFailure(Concat(MacroCaption(name),
                                 L" was not saved, because another program has been saving it for too long! "
                                 L"Your change is still here: please, save it again later."));
    return true;
}

}  // namespace orvelta::editor
