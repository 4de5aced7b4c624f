#pragma once

#include <string>
#include <string_view>

#include "tests/support/window.h"

// The system's own dialogs. Each constructor waits for one to appear.
namespace orvelta::test {

class MessageDialog : public Window {
public:
    MessageDialog();

    const std::wstring& Title() const { return title_; }
    const std::wstring& Message() const { return message_; }

    // With IDOK, IDYES, IDNO, IDCANCEL ...; the box is gone afterwards.
    void Answer(int button) const;

private:
    std::wstring title_;
    std::wstring message_;
};

// Waits for a message box, answers it and returns what it said.
std::wstring AnswerMessage(int button = IDOK);

bool IsMessageBox(const Window& window);
bool IsMessageShown();

// The open and save dialogs.
class FileDialog : public Window {
public:
    FileDialog();

    std::wstring FileName() const;

    // The dialog stays open while it asks whether to overwrite, or when it refuses the path.
    void Choose(std::wstring_view path) const;
    // As Choose, with the keys that a user presses into the name box as it is, Enter last.
    void Type(std::wstring_view text) const;
    void Cancel() const;
};

class FolderDialog : public Window {
public:
    FolderDialog();

    void Choose(const std::wstring& folder) const;
    void Cancel() const;
};

}  // namespace orvelta::test
