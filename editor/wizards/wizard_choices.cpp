#include "editor/wizards/wizard_choices.h"

#include <utility>

#include "common/base/paths.h"
#include "editor/controls/memory_levels.h"

namespace orvelta::editor {
namespace {

using Items = std::vector<MacroItem>;

constexpr wchar_t kApplicationsToEnd[] = L"Applications to end: ";
constexpr wchar_t kApplicationsToStart[] = L"Applications to start: ";
constexpr wchar_t kServicesToStop[] = L"Services to stop: ";

std::wstring CountLine(const wchar_t* label, const TextList& list) {
    return label + std::to_wstring(list.size());
}

MacroContent NumberedFromZero(Items items) {
    const size_t count = items.size();
    return {.items = std::move(items), .counter = count};
}

MacroItem StartItem(const std::wstring& path, const std::wstring& delay = kNoDelay) {
    return {.module = KindKeyword(TaskKind::Start),
            .file = path,
            .command = {},
            .target = GetParentFolder(path),
            .window = keyword::kNormal,
            .delay = delay,
            .wait = keyword::kNo};
}

void AppendForEachName(Items& items, const TextList& names, TaskKind kind, const wchar_t* command) {
    for (const std::wstring& name : names) {
        items.push_back({.module = KindKeyword(kind), .file = name, .command = command});
    }
}

void GoSaveEndApps(Items& items, const TextList& programs) {
    AppendForEachName(items, programs, TaskKind::End, keyword::kEndProcess);
}

void GoSaveStopServices(Items& items, const TextList& services) {
    AppendForEachName(items, services, TaskKind::Service, keyword::kStop);
}

void GoSaveStartServices(Items& items, const TextList& services) {
    AppendForEachName(items, services, TaskKind::Service, keyword::kStart);
}

void GoSaveStartApps(Items& items, const TextList& paths) {
    for (const std::wstring& path : paths) {
        items.push_back(StartItem(path));
    }
}

void GoSaveMainApp(Items& items, const std::wstring& path, const std::wstring& parameters) {
    MacroItem& item = items.emplace_back(StartItem(path));
    item.module = KindKeyword(TaskKind::Main);
    item.command = parameters;
    item.wait = keyword::kWaitAsMain;
}

void GoSaveFreeRam(Items& items, const std::wstring& level) {
    items.push_back(FreeRamItem(level));
}

void GoSaveCapture(Items& items, const CaptureChoices& choices) {
    items.push_back(choices.capture.ToItem(choices.delay));
}

void GoSaveStartAfter(Items& items, const CaptureChoices& choices) {
    if (choices.opensImage) {
        items.push_back(StartItem(choices.capture.path, L"00:00:01"));
    } else if (!choices.application.empty()) {
        items.push_back(StartItem(choices.application, L"00:00:03"));
    }
}

}  // namespace

TextList StandardChoices::Summary() const {
    return {CountLine(kApplicationsToEnd, programsToEnd), CountLine(kApplicationsToStart, filesToStart)};
}

MacroContent StandardChoices::Content() const {
    Items items;
    GoSaveEndApps(items, programsToEnd);
    GoSaveStartApps(items, filesToStart);
    return NumberedFromZero(std::move(items));
}

TextList GameChoices::Summary() const {
    return {CountLine(kApplicationsToEnd, programsToEnd), CountLine(kServicesToStop, servicesToStop),
            L"Main Application: " + GetFileName(mainApplication),
            CountLine(kApplicationsToStart, filesToStart),
            CountLine(L"Services to start: ", servicesToStart)};
}

MacroContent GameChoices::Content() const {
    Items items;
    GoSaveEndApps(items, programsToEnd);
    GoSaveStopServices(items, servicesToStop);
    GoSaveMainApp(items, mainApplication, parameters);
    GoSaveStartApps(items, filesToStart);
    GoSaveStartServices(items, servicesToStart);
    return NumberedFromZero(std::move(items));
}

TextList FreeResourcesChoices::Summary() const {
    return {CountLine(kApplicationsToEnd, programsToEnd), CountLine(kServicesToStop, servicesToStop),
            L"Free RAM target: " + memoryLevel};
}

MacroContent FreeResourcesChoices::Content() const {
    Items items;
    GoSaveEndApps(items, programsToEnd);
    GoSaveStopServices(items, servicesToStop);
    GoSaveFreeRam(items, memoryLevel);
    return NumberedFromZero(std::move(items));
}

TextList CaptureChoices::Summary() const {
    const std::wstring& started = opensImage ? capture.path : application;
    return {L"Save Image As: " + capture.path,
            L"Start after capture: " + (started.empty() ? L"none" : started)};
}

MacroContent CaptureChoices::Content() const {
    MacroContent content{.firstNumber = 1, .counter = 3};
    GoSaveCapture(content.items, *this);
    GoSaveStartAfter(content.items, *this);
    return content;
}

}  // namespace orvelta::editor
