#include "editor/document/held_macro.h"

#include "common/store/pointer_file.h"
#include "common/store/stored_macro.h"

namespace orvelta::editor {
namespace {

struct HeldText {
    const wchar_t* done;
    const wchar_t* advice;
};

// In the order of HeldChange.
constexpr HeldText kHeldTexts[] = {
    {L" was not saved", L"Your change is still here: please, save it again later."},
    {L" was not deleted", L"Please, delete it again later."},
    {L" was not replaced", L"Please, try again later."},
};

}  // namespace

bool ReportHeldMacro(const std::wstring& name, Prompts& prompts, HeldChange change) {
    if (!StoredMacro(name).IsHeldByAnotherProgram()) {
        return false;
    }
    const HeldText& text = kHeldTexts[static_cast<size_t>(change)];
    prompts.ReportFailure(Concat(MacroCaption(name), text.done,
                                 L", because another program has been saving it for too long! ",
                                 text.advice));
    return true;
}

}  // namespace orvelta::editor
