#pragma once

// Every message the program writes on standard error, in both languages, the warning aside
// (layout::kWarning, the window's own text): wrong command lines, failed reads and writes,
// the refused lines of a coil list, the line shown at a terminal, the window that cannot
// open, an internal failure. Numbers on standard output never depend on the language.
//
// The messages stand beside the command line, not in the layout table: no front end draws
// them, and the page's layout.json stays the window's words only.
//
// A text may hold "{0}" to "{9}" where its arguments go (an option's name, a line number, a
// system's reason), each language in its own order; a message that names a list of things
// takes the list already joined, with the separator of the same language.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "layout/languages.h"

namespace aircoil::cli {

enum class Message : std::uint8_t {
    // The command line (exit status 64), each followed by TryHelp.
    TryHelp,
    UnknownCommand,
    UnknownOption,
    CommandUnknownOption,
    UnexpectedArgument,
    TakesNoValue,
    GivenTwice,
    NeedsValue,
    MissingOptions,
    OptionSeparator,
    TsvIsForLists,
    TsvExcludesSvg,
    LangNeedsValue,
    LangValue,
    SvgTooManySteps,
    WoundOnly,
    // Reading and writing (exit status 74), and an internal failure (70).
    CannotWrite,
    CannotRead,
    InternalFailure,
    InternalFailureUnknown,
    // Coil lists on standard input (calc and turns without coil options).
    LineProblem,
    LineTooLong,
    OneField,
    FieldCount,
    OneFieldOfRange,
    FieldCountOfRange,
    CoilFields,
    TargetFields,
    WoundFields,
    WoundTargetFields,
    TerminalNote,
    Coils,
    Targets,
    // The window without a display (exit status 1).
    NoWindow,
    NoDisplay,
    NotSet,
    CannotConnect,
    ReasonSeparator,
};

struct MessageEntry {
    Message message;
    std::string_view name;   // the message's name where tests name it
    std::size_t arguments;   // how many of {0}, {1}, ... it takes; each language uses them all
    layout::Bilingual text;  // Japanese, English
};

// clang-format off
inline constexpr std::array<MessageEntry, 38> kMessages{{
    {Message::TryHelp, "try_help", 0,
     {"詳しくは 'aircoil --help' を実行してください。", "Try 'aircoil --help'."}},
    {Message::UnknownCommand, "unknown_command", 1,
     {"{0} というコマンドはありません", "unknown command {0}"}},
    {Message::UnknownOption, "unknown_option", 1,
     {"{0} というオプションはありません", "unknown option {0}"}},
    // {0}: calc, search or turns
    {Message::CommandUnknownOption, "command_unknown_option", 2,
     {"{0}: {1} というオプションはありません", "{0}: unknown option {1}"}},
    {Message::UnexpectedArgument, "unexpected_argument", 2,
     {"{0}: 余分な引数 {1} があります", "{0}: unexpected argument {1}"}},
    {Message::TakesNoValue, "takes_no_value", 1,
     {"オプション {0} に値は付けられません", "option {0} takes no value"}},
    {Message::GivenTwice, "given_twice", 1,
     {"オプション {0} が二度指定されています", "option {0} given twice"}},
    {Message::NeedsValue, "needs_value", 1,
     {"オプション {0} には値が必要です", "option {0} needs a value"}},
    // {1}: the options, joined with OptionSeparator
    {Message::MissingOptions, "missing_options", 2,
     {"{0}: {1} が指定されていません", "{0}: missing {1}"}},
    {Message::OptionSeparator, "option_separator", 0, {"、", ", "}},
    {Message::TsvIsForLists, "tsv_is_for_lists", 0,
     {"calc: オプション '--tsv' は標準入力からコイルを読むときだけ使えます",
      "calc: option '--tsv' is for coils read from standard input"}},
    {Message::TsvExcludesSvg, "tsv_excludes_svg", 0,
     {"オプション '--tsv' と '--svg' は同時に使えません",
      "options '--tsv' and '--svg' exclude each other"}},
    {Message::LangNeedsValue, "lang_needs_value", 0,
     {"オプション '--lang' には値（en か ja）が必要です",
      "option '--lang' needs a value (en or ja)"}},
    {Message::LangValue, "lang_value", 1,
     {"オプション '--lang' の値は en か ja です（{0} は使えません）",
      "option '--lang' takes en or ja, not {0}"}},
    {Message::SvgTooManySteps, "svg_too_many_steps", 1,
     {"search --svg: ステップが {0} を超えています。グラフに描けるのは {0} ステップまでです（--tsv なら制限はありません）",
      "search --svg: more than {0} steps; the plot draws at most {0} (--tsv writes any number)"}},
    // {0}: --copper-diameter or --pitch
    {Message::WoundOnly, "wound_only", 1,
     {"turns: {0} は --wound と一緒に使います", "turns: {0} is for the coil as wound (--wound)"}},
    // {0}: the system's reason (strerror)
    {Message::CannotWrite, "cannot_write", 1,
     {"aircoil: 出力を書き込めません: {0}", "aircoil: cannot write the output: {0}"}},
    {Message::CannotRead, "cannot_read", 1,
     {"aircoil: 入力を読めません: {0}", "aircoil: cannot read the input: {0}"}},
    // {0}: what the failure says of itself (std::exception::what)
    {Message::InternalFailure, "internal_failure", 1,
     {"aircoil: 内部エラー: {0}", "aircoil: {0}"}},
    {Message::InternalFailureUnknown, "internal_failure_unknown", 0,
     {"aircoil: 内部エラー", "aircoil: internal error"}},
    // {0}: the line's number; {1}: what is wrong with it (one of the next three or the warning)
    {Message::LineProblem, "line_problem", 2, {"{0} 行目: {1}", "line {0}: {1}"}},
    {Message::LineTooLong, "line_too_long", 1,
     {"{0} バイトを超えています", "longer than {0} bytes"}},
    // {0}/{1}: the fields a line holds (CoilFields or TargetFields)
    {Message::OneField, "one_field", 1,
     {"欄が 1 個です。3 個（{0}）必要です", "1 field, expected 3 ({0})"}},
    {Message::FieldCount, "field_count", 2,
     {"欄が {0} 個です。3 個（{1}）必要です", "{0} fields, expected 3 ({1})"}},
    // The same where the last two fields may be left out (the coil as wound)
    {Message::OneFieldOfRange, "one_field_of_range", 1,
     {"欄が 1 個です。3～5 個（{0}）必要です", "1 field, expected 3 to 5 ({0})"}},
    {Message::FieldCountOfRange, "field_count_of_range", 2,
     {"欄が {0} 個です。3～5 個（{1}）必要です", "{0} fields, expected 3 to 5 ({1})"}},
    {Message::CoilFields, "coil_fields", 0,
     {"コイルの直径、線径、巻数", "coil diameter, wire diameter, turns"}},
    {Message::TargetFields, "target_fields", 0,
     {"コイルの直径、線径、目標 μＨ", "coil diameter, wire diameter, target µH"}},
    {Message::WoundFields, "wound_fields", 0,
     {"コイルの直径、線径、巻数、銅線径、ピッチ。後の二つは省略できます",
      "coil diameter, wire diameter, turns, copper diameter, pitch; the last two may be left out"}},
    {Message::WoundTargetFields, "wound_target_fields", 0,
     {"コイルの直径、線径、目標 μＨ、銅線径、ピッチ。後の二つは省略できます",
      "coil diameter, wire diameter, target µH, copper diameter, pitch; the last two may be left out"}},
    // {0}: the command; {1}: what a line holds (Coils or Targets); {2}: its fields; {3} to
    // {5}: the options that give them instead
    {Message::TerminalNote, "terminal_note", 6,
     {"aircoil {0}: 端末から{1}を一行に一つずつ読みます（{2}）。Ctrl+D で入力を終えます。{3}、{4}、{5} で指定することもできます。",
      "aircoil {0}: reading {1} from the terminal, one a line: {2}. End with Ctrl+D, or give {3}, {4} and {5}."}},
    {Message::Coils, "coils", 0, {"コイル", "coils"}},
    {Message::Targets, "targets", 0, {"目標", "targets"}},
    // {0}: every display tried (NoDisplay), joined with ReasonSeparator
    {Message::NoWindow, "no_window", 1,
     {"aircoil: ウインドウを開けません: {0}。コマンドラインでの使い方は 'aircoil --help' を見てください",
      "aircoil: cannot open a window: {0}; for the command line see 'aircoil --help'"}},
    // {0}: X11 or Wayland; {1}: why (NotSet or CannotConnect)
    {Message::NoDisplay, "no_display", 2,
     {"{0} のディスプレイがありません（{1}）", "no {0} display ({1})"}},
    {Message::NotSet, "not_set", 1, {"{0} が設定されていません", "{0} is not set"}},
    {Message::CannotConnect, "cannot_connect", 1, {"{0} に接続できません", "cannot connect to {0}"}},
    {Message::ReasonSeparator, "reason_separator", 0, {"、", " and "}},
}};
// clang-format on

constexpr const MessageEntry& messageEntry(Message message) {
    return kMessages[static_cast<std::size_t>(message)];
}

// Calls `put` with each piece of `text` in turn: the text between placeholders, and for "{N}"
// the Nth argument (nothing for an argument not given).
template <typename Put>
constexpr void fillMessage(std::string_view text, std::span<const std::string_view> arguments,
                           Put put) {
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        if (open == std::string_view::npos || open + 2 >= text.size()) {
            put(text);
            return;
        }
        put(text.substr(0, open));
        const auto index = static_cast<std::size_t>(text[open + 1] - '0');
        if (index < arguments.size()) put(arguments[index]);
        text.remove_prefix(open + 3);
    }
}

namespace message_checks {

// Whether `text` holds "{0}" to "{count - 1}", each at least once, and no other brace.
constexpr bool placeholdersAre(std::string_view text, std::size_t count) {
    std::array<bool, 10> used{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') return false;
        if (text[i] != '{') continue;
        if (i + 2 >= text.size() || text[i + 2] != '}') return false;
        const char digit = text[i + 1];
        if (digit < '0' || digit > '9' || static_cast<std::size_t>(digit - '0') >= count) {
            return false;
        }
        used[static_cast<std::size_t>(digit - '0')] = true;
        i += 2;
    }
    for (std::size_t n = 0; n < count; ++n) {
        if (!used[n]) return false;
    }
    return true;
}

// A Japanese text is not an English one left in its place: it holds a character beyond ASCII.
constexpr bool beyondAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

constexpr bool everyMessageInBothLanguages() {
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        const MessageEntry& entry = kMessages[i];
        const std::string_view japanese = entry.text.japanese, english = entry.text.english;
        if (static_cast<std::size_t>(entry.message) != i || entry.name.empty()) return false;
        if (japanese.empty() || english.empty() || japanese == english) return false;
        if (!beyondAscii(japanese)) return false;
        if (entry.arguments > 10 || !placeholdersAre(japanese, entry.arguments) ||
            !placeholdersAre(english, entry.arguments)) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (kMessages[j].name == entry.name) return false;
        }
    }
    return kMessages.size() == static_cast<std::size_t>(Message::ReasonSeparator) + 1;
}

}  // namespace message_checks

static_assert(message_checks::everyMessageInBothLanguages(),
              "every message needs its Japanese and English texts, in the enum's order, with "
              "the same placeholders");

// The message in `language` with its arguments in place.
std::string messageText(Message message, layout::Language language,
                        std::span<const std::string_view> arguments);
std::string messageText(Message message, layout::Language language,
                        std::initializer_list<std::string_view> arguments = {});

// Writes the message and a line break to `file` at once, without taking memory: it also
// serves when memory has run out.
void writeMessageLine(std::FILE* file, Message message, layout::Language language,
                      std::initializer_list<std::string_view> arguments = {});

}  // namespace aircoil::cli
