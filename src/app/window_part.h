#pragma once

// The part of the program that needs Qt: the window, and the help (whose Japanese comes from a
// Qt translation). It is a library of its own, aircoil-window.so, which main() loads only when a
// window opens or the help is asked for, so that the command line's other modes start without
// loading Qt (window_part_loader.h). Its two entries, as C functions; the language crosses as
// its code, "ja" or "en".

extern "C" {

// Opens Form1 and runs the event loop until the program ends; returns the exit status. A
// display must be known to answer (display_check.h): Qt would abort without one. Once Qt holds
// its own connection to the display, `displayTaken` is called (main() then lets its probes'
// connections go).
using AircoilRunWindow = int(int argc, char** argv, const char* language, void (*displayTaken)());
AircoilRunWindow aircoil_run_window;

// The text of `aircoil --help` in the language, valid until the next call.
using AircoilHelpText = const char*(int argc, char** argv, const char* language);
AircoilHelpText aircoil_help_text;
}
