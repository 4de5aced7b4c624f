#pragma once

#include <windows.h>

#include <string>

#include "common/system/installation.h"

namespace orvelta::ui {

enum class Sound { None, Question };
enum class BoxPlace { OverForegroundWindow, InWorkArea };

// A message box that appears where the user is looking. `style` and the result are those of MessageBox.
int ApiMsgBox(const std::wstring& prompt, UINT style, const std::wstring& title = kProductName,
              Sound sound = Sound::None, BoxPlace place = BoxPlace::OverForegroundWindow);

// In the middle of the screen, for a box that belongs to no window.
int ShowCenteredBox(const std::wstring& prompt, UINT style, const std::wstring& title = kProductName);

void ShowInformation(const std::wstring& text, const std::wstring& title = kProductName);
void ShowError(const std::wstring& text, const std::wstring& title = kProductName);

// Yes and No, with the question sound. Anything but Yes is false.
[[nodiscard]] bool AskYesNo(const std::wstring& question, const std::wstring& title = kProductName);

// By its alias, such as "SystemExclamation". Does not wait for the sound.
void PlaySystemSound(const wchar_t* alias);

}  // namespace orvelta::ui
