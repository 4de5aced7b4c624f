#include "tests/support/probe.h"

#include "common/base/paths.h"
#include "common/system/files.h"
#include "tests/support/folders.h"
#include "tests/support/probe/records.h"
#include "tests/support/wait.h"
#include "tests/support/window.h"

namespace orvelta::test {
namespace {

using probe::EventKind;

struct RecordedEvent : probe::Event {
    std::wstring text;
};

std::vector<RecordedEvent> ReadEvents(const std::wstring& program, EventKind kind) {
    const std::string file = ReadFileBytes(program + probe::kEventsSuffix).value_or("");
    std::string_view rest = file;
    const auto take = [&](void* target, size_t size) {
        const size_t taken = rest.copy(static_cast<char*>(target), size);
        rest.remove_prefix(taken);
        return taken == size;
    };

    std::vector<RecordedEvent> events;
    for (probe::Event event; take(&event, sizeof event);) {
        std::wstring text(event.textLength, L'\0');
        if (take(text.data(), text.size() * sizeof(wchar_t)) && event.kind == kind) {
            events.push_back({event, std::move(text)});
        }
    }
    return events;
}

std::wstring ArgumentsOf(std::wstring_view commandLine) {
    const size_t nameEnd = commandLine.starts_with(L'"') ? commandLine.find(L'"', 1) : 0;
    const size_t blank = commandLine.find(L' ', nameEnd);
    return blank == std::wstring_view::npos ? L"" : std::wstring(commandLine.substr(blank + 1));
}

}  // namespace

void PrintTo(const ProbeClick& click, std::ostream* out) {
    constexpr const char* kNames[] = {"left", "right", "middle", "double"};
    *out << kNames[static_cast<int>(click.click)] << " click at " << click.x << ", " << click.y;
}

Probe::Probe(std::wstring_view exeName, ProbeOptions options)
    : path_(ScratchPath(exeName)), options_(std::move(options)) {
    probe::Settings settings{.exitCode = options_.exitCode, .refusesToClose = options_.refusesToClose};
    options_.title.copy(settings.title, std::size(settings.title) - 1);
    options_.button.copy(settings.button, std::size(settings.button) - 1);
    WriteScratchFile(Concat(exeName, probe::kSettingsSuffix),
                     {reinterpret_cast<const char*>(&settings), sizeof settings});
    if (!CopyFileW(TestProgramFile(L"test_probe.exe").c_str(), path_.c_str(), FALSE)) {
        Fail(L"Cannot create " + path_);
    }
}

Program Probe::Start(std::wstring_view arguments) const {
    Program program(path_, arguments);
    if (!options_.title.empty()) {
        WaitForWindowThat(L"the probe's window", [&](const Window& window) {
            return window.ProcessId() == program.Id();
        }).Activate();
    }
    return program;
}

std::vector<ProbeStart> Probe::Starts() const {
    std::vector<ProbeStart> starts;
    for (const RecordedEvent& event : ReadEvents(path_, EventKind::Started)) {
        const size_t lineFeed = event.text.find(L'\n');
        const std::wstring commandLine = event.text.substr(lineFeed + 1);
        starts.push_back({commandLine, ArgumentsOf(commandLine), AddBackslash(event.text.substr(0, lineFeed)),
                          static_cast<int>(event.code)});
    }
    return starts;
}

ProbeStart Probe::WaitForStart() const {
    Await(path_ + L" to start", [this] { return !Starts().empty(); });
    return Starts().front();
}

std::wstring Probe::Text() const {
    const std::vector<RecordedEvent> changes = ReadEvents(path_, EventKind::TextChanged);
    return changes.empty() ? L"" : changes.back().text;
}

std::vector<Keys> Probe::KeysPressed() const {
    std::vector<Keys> keys;
    for (const RecordedEvent& event : ReadEvents(path_, EventKind::KeyPressed)) {
        keys.emplace_back(event.code, event.modifiers);
    }
    return keys;
}

std::vector<ProbeClick> Probe::Clicks() const {
    std::vector<ProbeClick> clicks;
    for (const RecordedEvent& event : ReadEvents(path_, EventKind::Clicked)) {
        clicks.push_back({static_cast<Mouse>(event.code), event.position.x, event.position.y});
    }
    return clicks;
}

size_t Probe::ButtonPresses() const {
    return ReadEvents(path_, EventKind::ButtonPressed).size();
}

bool Probe::WasAskedToClose() const {
    return !ReadEvents(path_, EventKind::AskedToClose).empty();
}

}  // namespace orvelta::test
