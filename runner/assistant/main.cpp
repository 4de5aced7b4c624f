// Runs unseen for as long as the runner shows a question or a reminder. The runner ends it.

#include <windows.h>

// A plain sleep would leave the "starting" cursor on: Windows shows it until a program asks for a message.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    }
    return 0;
}
