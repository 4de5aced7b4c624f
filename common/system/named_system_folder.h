#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// On 64-bit Windows a 32-bit program that names the system folder is sent to the folder of the 32-bit system
// files, which holds other files, other programs and fewer of them. A call that acts on a path given by the
// user holds a NamedSystemFolder while it runs, so that the path names what it names in Explorer and for a
// 64-bit program: while one lives and one of its paths lies in the system folder, this thread sees the real
// system folder. Anything else, and every thread of a 64-bit program or on 32-bit Windows, is left alone.
//
// The text of the path stays as it was written, since it may be handed on to a 64-bit program, a started
// program's working folder or the Recycle Bin, none of which knows the alias that a 32-bit program could use
// in its place. The view lasts only for the call: loading a library depends on it.
namespace orvelta {

class NamedSystemFolder {
public:
    // Paths of files and folders, relative ones counting from the current folder. Whether a path lies in the
    // system folder is decided on the path as Windows reads it (FullPathAsRead).
    explicit NamedSystemFolder(std::initializer_list<std::wstring_view> paths);
    ~NamedSystemFolder();

    // What the shell opens in a folder: relative to the folder, searched for there and then as Windows
    // searches when it has no folder of its own, and for a shortcut what the shortcut opens.
    [[nodiscard]] static NamedSystemFolder ForShell(std::wstring_view file, std::wstring_view folder);

    // The program of a new process, which counts from the current folder whatever folder the process starts
    // in, and is searched for as Windows searches when it has no folder of its own.
    [[nodiscard]] static NamedSystemFolder ForProcess(std::wstring_view program, std::wstring_view folder);

    NamedSystemFolder(const NamedSystemFolder&) = delete;
    NamedSystemFolder& operator=(const NamedSystemFolder&) = delete;

private:
    explicit NamedSystemFolder(bool shows);

    // The whole path of a program or document as Windows finds it.
    static std::wstring ProgramPath(std::wstring_view program, std::wstring_view startFolder,
                                    bool searchesStartFolder);

    void* redirection_ = nullptr;
    bool shows_ = false;
};

// Only a 32-bit program on 64-bit Windows is sent elsewhere when it names the system folder.
bool IsSystemFolderRedirected();

// The shell's dialogs list folders for as long as they are shown, and load libraries meanwhile, so they
// cannot be given the real system folder by a NamedSystemFolder. Where the folder is redirected, a dialog is
// handed a path in the system folder under the alias that reaches the real one, and what the user chose there
// is named back under the system folder's own name, which the runner and a 64-bit program know. Elsewhere
// both give the path as it is.
std::wstring ShownSystemFolderPath(std::wstring_view path);
std::wstring NamedSystemFolderPath(std::wstring_view path);

}  // namespace orvelta
