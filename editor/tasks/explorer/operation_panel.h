#pragma once

#include <memory>

#include "common/ui/panels.h"
#include "editor/tasks/explorer/explorer_fields.h"

namespace orvelta::editor {

// The inputs of one family of operations. A panel keeps them while another is shown.
class OperationPanel : public ui::Panel {
public:
    // The user has chosen this operation of the panel's family.
    virtual void Choose(const ExplorerOperation& operation) { operation_ = &operation; }

    virtual void Display(const ExplorerFields& fields) = 0;
    virtual ExplorerFields Read() const = 0;

    // After an Add that keeps the editor open.
    virtual void ClearInputs() { Display({}); }

    // When the user goes back to no operation.
    virtual void ClearFields() { ClearInputs(); }

protected:
    explicit OperationPanel(ui::Window& editor);

    const ExplorerOperation& Operation() const { return *operation_; }

private:
    const ExplorerOperation* operation_ = &ExplorerOperations().front();
};

// Null for None.
std::unique_ptr<OperationPanel> MakeOperationPanel(ExplorerFamily family, ui::Window& editor);

}  // namespace orvelta::editor
