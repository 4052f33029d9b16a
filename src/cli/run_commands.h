#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/messages.h"
#include "commands/coil_texts.h"
#include "layout/languages.h"

namespace aircoil::cli {

// Exit statuses of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitNoWindow = 1;   // the window could not be opened
inline constexpr int kExitRefused = 2;    // the warning: refused input or a step without value
inline constexpr int kExitUsage = 64;     // the command line itself is wrong (EX_USAGE)
inline constexpr int kExitOutput = 74;    // standard output could not be written (EX_IOERR)
inline constexpr int kExitInternal = 70;  // out of memory or another internal failure (EX_SOFTWARE)
// Every exit status, in the order the help, the manual page and the README list them.
inline constexpr int kExitStatuses[] = {kExitOk,    kExitNoWindow, kExitRefused,
                                        kExitUsage, kExitInternal, kExitOutput};

// Where a command writes. A reader that closes the pipe early (`| head`) ends the command
// quietly with kExitOk: SIGPIPE must be ignored (see ignoreBrokenPipe) so that the write
// fails with EPIPE instead of killing the process. Any other write failure is reported on
// `err` once and ends the command with kExitOutput.
class Output {
public:
    // What goes to `err` (the warning and every message) is in `language`; what goes to `out`
    // has the same numbers in both languages, with the units of search's rows and the plot's
    // words in `language`.
    Output(std::FILE* out, std::FILE* err, layout::Language language = layout::kDefaultLanguage)
        : out_(out), err_(err), language_(language) {}

    // Writes `text` and a line break; false once writing has failed.
    bool line(std::string_view text);
    // Writes `bytes` as they are (whole lines); false once writing has failed.
    bool write(std::string_view bytes);
    // Flushes; false if that fails.
    bool flush();
    // After a failed write: the exit status, with the reason on `err` unless the pipe closed.
    int failure();
    // The program's one warning on `err`, after what was written to `out` so far.
    void warning();
    // Why an input was refused, as a line on `err` (the warning, or the coil as wound's
    // reasons), after what was written to `out` so far.
    void refusal(std::string_view reason);
    layout::Language language() const { return language_; }
    // One message (messages.h) as a line on `err`, written at once.
    void say(Message message, std::initializer_list<std::string_view> arguments = {});
    // The message's text in the output's language, to be part of another message.
    std::string text(Message message,
                     std::initializer_list<std::string_view> arguments = {}) const {
        return messageText(message, language_, arguments);
    }
    // A remark that changes nothing: "aircoil: <text>" on `err`.
    void note(std::string_view text);
    // A problem with what was asked, as for a wrong command line: "aircoil: <problem>" on
    // `err`, then a line pointing to the help.
    void problem(std::string_view problem);

private:
    std::FILE* out_;
    std::FILE* err_;
    layout::Language language_;
    int errno_ = 0;
};

// Keeps the process alive when a reader closes the pipe, so that Output sees EPIPE.
void ignoreBrokenPipe();

// `aircoil calc`: the length text (as the window's Text3 shows it), then the inductance text
// (as Text5 shows it), one per line; or the warning and kExitRefused.
int runCalculate(const CoilTexts& coil, Output& output);

// `aircoil search`: one line per row as the window prints it in the output's language (the
// unit "μＨ" or "µH"), pulled one at a time so that memory stays flat for any
// step count; with `tsv` a header and tab-separated numbers instead. A step that cannot be
// computed ends the table with the warning and kExitRefused.
int runSearch(const CoilTexts& coil, std::string_view steps, bool tsv, Output& output);

}  // namespace aircoil::cli
