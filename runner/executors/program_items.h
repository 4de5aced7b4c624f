#pragma once

#include <string>

#include "runner/executors/run_host.h"

// Starting and ending programs and services.
namespace orvelta::runner {

// Also for the main application.
void RunStartItem(const MacroItem& item, RunHost& host);
void RunDosItem(const MacroItem& item, RunHost& host);
void RunEndItem(const MacroItem& item, RunHost& host);
void RunServiceItem(const MacroItem& item, RunHost& host);

// Starts the program in its own folder and waits for its end; `show` is a SW_ value. Starts nothing unless
// the program or its parameters hold a ":".
void RunProgram(const std::wstring& program, const std::wstring& parameters, int show, RunHost& host);

}  // namespace orvelta::runner
