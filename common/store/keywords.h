#pragma once

// Every word that the store holds as data. They are compared exactly, and existing macros depend on them.
// The words for the task kinds are in macro_item.h, those for the hot keys in favorites.h.
namespace orvelta::keyword {

// A field that the item's kind does not use.
inline constexpr wchar_t kUnused[] = L"-";
inline constexpr wchar_t kSkip[] = L"Skip";

inline constexpr wchar_t kYes[] = L"Yes";
inline constexpr wchar_t kNo[] = L"No";
inline constexpr wchar_t kOn[] = L"On";
inline constexpr wchar_t kOff[] = L"Off";
inline constexpr wchar_t kTrue[] = L"True";
inline constexpr wchar_t kFalse[] = L"False";
inline constexpr wchar_t kOk[] = L"Ok";
inline constexpr wchar_t kFlagSet[] = L"1";
inline constexpr wchar_t kFlagClear[] = L"0";

// Start, Main and DOS
inline constexpr wchar_t kNormal[] = L"Normal";
inline constexpr wchar_t kMinimized[] = L"Minimized";
inline constexpr wchar_t kMaximized[] = L"Maximized";
inline constexpr wchar_t kWaitAsMain[] = L"Main";
inline constexpr wchar_t kShow[] = L"Show";
inline constexpr wchar_t kHide[] = L"Hide";

// End
inline constexpr wchar_t kEndApplication[] = L"End Application";
inline constexpr wchar_t kEndProcess[] = L"End Process";

// Unload
inline constexpr wchar_t kCloseNicely[] = L"Close Nicely";
inline constexpr wchar_t kQuit[] = L"Quit";
inline constexpr wchar_t kForceQuit[] = L"Force Quit";
inline constexpr wchar_t kOldUnload[] = L"Unload";

// Active
inline constexpr wchar_t kActiveWindow[] = L"Active Window";
inline constexpr wchar_t kAllTitle[] = L"All title";
inline constexpr wchar_t kPartOfTitle[] = L"Part of title";

// Service
inline constexpr wchar_t kStart[] = L"Start";
inline constexpr wchar_t kStop[] = L"Stop";

// Explorer
inline constexpr wchar_t kCopyFile[] = L"Copy File";
inline constexpr wchar_t kCopyFolder[] = L"Copy Folder";
inline constexpr wchar_t kMoveFile[] = L"Move File";
inline constexpr wchar_t kMoveFolder[] = L"Move Folder";
inline constexpr wchar_t kDeleteFile[] = L"Delete File";
inline constexpr wchar_t kDeleteFolder[] = L"Delete Folder";
inline constexpr wchar_t kRenameFile[] = L"Rename File";
inline constexpr wchar_t kRenameFolder[] = L"Rename Folder";
inline constexpr wchar_t kExplore[] = L"Explore";
inline constexpr wchar_t kNewFolder[] = L"New Folder";
inline constexpr wchar_t kFtpUpload[] = L"FTP - Upload";
inline constexpr wchar_t kFtpDownload[] = L"FTP - Download";
inline constexpr wchar_t kOldCopy[] = L"Copy";
inline constexpr wchar_t kOldMove[] = L"Move";
inline constexpr wchar_t kOldRename[] = L"Rename";
inline constexpr wchar_t kShowProgress[] = L"Show progress";
inline constexpr wchar_t kMakeUnique[] = L"Make Unique";
inline constexpr wchar_t kRecycleBin[] = L"Recycle Bin";
inline constexpr wchar_t kPermanentlyDelete[] = L"Permanently delete";

// FTP items and profiles
inline constexpr wchar_t kProgressAndBalloon[] = L"Progress & Balloon";
inline constexpr wchar_t kProgress[] = L"Progress";
inline constexpr wchar_t kBalloon[] = L"Balloon";
inline constexpr wchar_t kAlertAndWait[] = L"Alert & Wait";
inline constexpr wchar_t kAlert[] = L"Alert";
inline constexpr wchar_t kWait[] = L"Wait";
inline constexpr wchar_t kAuto[] = L"Auto";
inline constexpr wchar_t kText[] = L"Text";
inline constexpr wchar_t kBinary[] = L"Binary";

// Keystroke (and kText)
inline constexpr wchar_t kShortkey[] = L"Shortkey";
inline constexpr wchar_t kSpecialKey[] = L"Special key";

// Mouse Event
inline constexpr wchar_t kMouseAction[] = L"Mouse Action";
inline constexpr wchar_t kClick[] = L"Click";
inline constexpr wchar_t kDoubleClick[] = L"Double click";
inline constexpr wchar_t kRightClick[] = L"Right click";

// Watch
inline constexpr wchar_t kIfItStarts[] = L"If it starts...";
inline constexpr wchar_t kIfItEnds[] = L"If it ends...";
inline constexpr wchar_t kContentChanges[] = L"Content changes...";
inline constexpr wchar_t kShowBalloon[] = L"Show Balloon";

// Command: the settings in File (and kAlert)
inline constexpr wchar_t kChangeWallpaper[] = L"Change wallpaper";
inline constexpr wchar_t kDelaySetting[] = L"Delay (hr:min:sec)";
inline constexpr wchar_t kCdDrive[] = L"CD Drive";
inline constexpr wchar_t kFreeRam[] = L"Free RAM";
inline constexpr wchar_t kMinimizeAllWindows[] = L"Minimize all windows";
inline constexpr wchar_t kScreenCapture[] = L"Screen capture";
inline constexpr wchar_t kShutdown[] = L"Shutdown";
inline constexpr wchar_t kPassword[] = L"Password";

// Command: their operations and operands (and kFreeRam)
inline constexpr wchar_t kSkipAll[] = L"Skip all";
inline constexpr wchar_t kSkipItem[] = L"Skip item";
inline constexpr wchar_t kReminder[] = L"Reminder";
inline constexpr wchar_t kWallpaper[] = L"Wallpaper";
inline constexpr wchar_t kStretch[] = L"Stretch";
inline constexpr wchar_t kTile[] = L"Tile";
inline constexpr wchar_t kCenter[] = L"Center";
inline constexpr wchar_t kDelay[] = L"Delay";
inline constexpr wchar_t kEject[] = L"Eject";
inline constexpr wchar_t kClose[] = L"Close";
inline constexpr wchar_t kMinimize[] = L"Minimize";
inline constexpr wchar_t kAllWindows[] = L"All windows";
inline constexpr wchar_t kScreen[] = L"Screen";
inline constexpr wchar_t kWindow[] = L"Window";
inline constexpr wchar_t kDefault[] = L"Default";
inline constexpr wchar_t kForce[] = L"Force";

// Command: the memory levels of "Free RAM"
inline constexpr wchar_t kMemoryNone[] = L"None";
inline constexpr wchar_t kMemoryLowest[] = L"Lowest (fastest)";
inline constexpr wchar_t kMemoryLower[] = L"Lower (faster)";
inline constexpr wchar_t kMemoryLow[] = L"Low (fast)";
inline constexpr wchar_t kMemoryMedium[] = L"Medium (slow)";
inline constexpr wchar_t kMemoryHigh[] = L"High (slower)";

// Cycle (and kAuto, kStretch, kShowBalloon)
inline constexpr wchar_t kCycleWallpapers[] = L"Cycle wallpapers";
inline constexpr wchar_t kRandom[] = L"Random";
inline constexpr wchar_t kSort[] = L"Sort";
inline constexpr wchar_t kNoBalloon[] = L"No Balloon";

}  // namespace orvelta::keyword
