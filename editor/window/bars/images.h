#pragma once

#include <windows.h>

#include <commctrl.h>

#include "common/base/unique_handle.h"

namespace orvelta::editor {

using ImageListHandle = UniqueHandle<HIMAGELIST, ImageList_Destroy>;

inline constexpr int kSmallImageSize = 16;
inline constexpr int kLargeImageSize = 24;

// The images of the menus and of the side panel's items. Each value is an index into the small list.
enum class SmallImage {
    New,
    Run,
    Help,
    About,
    Exit,
    Start,
    MainApplication,
    Console,
    End,
    Unload,
    Service,
    Explorer,
    Settings,
    Add,
    GameWizard,
    StandardWizard,
    Remove,
    Keystroke,
    Mouse,
    Manager,
    FreeWizard,
    CaptureWizard,
    Activate,
    Watch,
};

// The images of the tool bar and of the side panel's titles. Each value is an index into the large list.
enum class LargeImage {
    New,
    Open,
    SaveAs,
    Delete,
    Run,
    Favorites,
    Tray,
    Exit,
    Wizards,
    Add,
    Manager,
    Schedule,
    Remove,
    Cancel,
    Edit,
    Save,
    MoveDown,
    MoveUp,
};

// Both lists have 32 bits per pixel, with alpha. The handle is empty when an image could not be loaded.
[[nodiscard]] ImageListHandle LoadSmallImages();
[[nodiscard]] ImageListHandle LoadLargeImages();

}  // namespace orvelta::editor
