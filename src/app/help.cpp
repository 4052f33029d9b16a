#include "app/help.h"

#include <QCoreApplication>
#include <QTranslator>

#include "cli/run_commands.h"
#include "cli/search_svg.h"
#include "layout/languages.h"

namespace aircoil {
namespace {

// An exit status as the first column of its line in the help: the number, then blanks up to
// the meanings' column.
QString statusColumn(int status) { return QStringLiteral("%1").arg(status, -4); }

}  // namespace

std::string helpText(layout::Language language) {
    // English is the source text; Japanese comes from the translation built into the program,
    // whatever the system's locale.
    QTranslator translator;
    if (language == layout::Language::Japanese &&
        translator.load(QStringLiteral("aircoil_ja"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&translator);
    }
    // The warning as the run's language writes it: the window's own text.
    const std::string_view warningText = layout::kWarning.in(language);
    const QString warning =
        QString::fromUtf8(warningText.data(), static_cast<qsizetype>(warningText.size()));
    const QString text =
        QCoreApplication::translate("Help", "Usage:\n") +
        QStringLiteral(
            "  aircoil\n"
            "  aircoil calc --coil-diameter TEXT --wire-diameter TEXT --turns TEXT\n"
            "  aircoil calc [--tsv] < COILS\n"
            "  aircoil search --coil-diameter TEXT --wire-diameter TEXT --turns TEXT --steps TEXT "
            "[--tsv | --svg]\n"
            "  aircoil turns --coil-diameter TEXT --wire-diameter TEXT --inductance TEXT [--tsv]\n"
            "  aircoil turns [--tsv] < TARGETS\n"
            "  aircoil turns --wound --coil-diameter TEXT --wire-diameter TEXT --inductance TEXT\n"
            "        [--copper-diameter TEXT] [--pitch TEXT] [--tsv]\n"
            "  aircoil turns --wound [--tsv] < TARGETS\n"
            "  aircoil wound --coil-diameter TEXT --wire-diameter TEXT --turns TEXT\n"
            "        [--copper-diameter TEXT] [--pitch TEXT] [--tsv]\n"
            "  aircoil wound [--tsv] < COILS\n"
            "  aircoil --help | -h\n"
            "  aircoil --version\n") +
        QCoreApplication::translate(
            "Help",
            "Any of these may add --lang en|ja.\n"
            "\n"
            "Inductance of a close-wound, single-layer, air-core coil as the window computes it:\n"
            "the handbook approximation, the window's own two formulas (a rational form where\n"
            "twice the length is at most the diameter, a logarithmic form beyond). It is not the\n"
            "inductance of the coil as wound, and no factor turns one into the other; see the\n"
            "manual page, NOTES.\n"
            "\n"
            "Modes:\n"
            "  (no argument)  Open the window.\n"
            "  calc           Print the coil length (mm), then the inductance (µH), one per\n"
            "                 line, as the window's boxes show them after a calculation.\n"
            "  search         Print one row per step, as the window prints them: the turn\n"
            "                 value T = turns + step x wire diameter, then the latest\n"
            "                 inductance of the rational form and of the logarithmic form.\n"
            "  turns          Print one line of eight tab-separated fields (below) for a\n"
            "                 target inductance: the fewest whole turns that reach it.\n"
            "  calc < COILS   Without coil options: one coil per line of standard input\n"
            "                 (coil diameter, wire diameter, turns), separated by tabs, else\n"
            "                 by semicolons, else by commas; fields may be in double quotes;\n"
            "                 a first line without numbers is a header. Each line gives one\n"
            "                 line of output: the length and the inductance, tab-separated.\n"
            "                 An empty line gives an empty line; a refused line gives empty\n"
            "                 fields and \"line N: ...\" on standard error.\n"
            "  turns < TARGETS  The same for targets (coil diameter, wire diameter, target\n"
            "                 µH): each line gives the line turns prints (without the\n"
            "                 header), a refused line eight empty fields.\n"
            "\n") +
        QCoreApplication::translate(
            "Help",
            "Fields of turns, with their --tsv header names:\n"
            "  1 turns               N, the fewest whole turns whose inductance reaches the "
            "target\n"
            "  2 length_mm           the length of N turns (mm), as the length box shows it\n"
            "  3 microhenries        the inductance of N turns (µH), as the inductance box shows "
            "it\n"
            "  4 turns_below         N - 1 (fields 4 to 6 are empty when N is 1)\n"
            "  5 length_below_mm     the length of N - 1 turns (mm)\n"
            "  6 microhenries_below  the inductance of N - 1 turns (µH), short of the target\n"
            "  7 exact_turns         n*, the smallest number of turns that reaches the target\n"
            "  8 exact_length_mm     the length of n* turns (mm)\n"
            "\n") +
        QCoreApplication::translate(
            "Help",
            "The coil as wound (wind a coil by this figure):\n"
            "  wound          Print one line of five tab-separated fields for a coil as wound:\n"
            "                 1 length_mm             its length, turns x pitch (mm)\n"
            "                 2 wound_microhenries    the inductance as wound (µH): Nagaoka's\n"
            "                                         current sheet with Rosa's corrections for\n"
            "                                         round wire, on the mean diameter (coil\n"
            "                                         diameter + wire diameter)\n"
            "                 3 program_microhenries  the program's figure for the same coil\n"
            "                                         diameter, wire diameter and turns (µH)\n"
            "                 4 wire_length_mm        the wire's helix, without leads (mm)\n"
            "                 5 resistance_ohms       annealed copper at 20 °C (Ω)\n"
            "  wound < COILS  The same per line: coil diameter, wire diameter, turns, and\n"
            "                 optionally the copper diameter and the pitch.\n"
            "  turns --wound  The eight fields of turns for the coil as wound (lengths are\n"
            "                 turns x pitch); its TARGETS lines may add the copper diameter\n"
            "                 and the pitch too.\n"
            "A coil is refused, with the reason on standard error and exit status 2, when a\n"
            "size is not above zero, the copper is thicker than the wire, the pitch is below\n"
            "the wire diameter, or it has fewer than one turn.\n"
            "\n") +
        QCoreApplication::translate(
            "Help",
            "Options:\n"
            "  --coil-diameter TEXT  coil diameter b in millimetres (calc, search, turns)\n"
            "  --wire-diameter TEXT  wire diameter in millimetres (calc, search, turns)\n"
            "  --turns TEXT          number of turns (calc, search)\n"
            "  --steps TEXT          number of search steps (search)\n"
            "  --inductance TEXT     the target inductance in microhenries (turns)\n"
            "  --copper-diameter TEXT  the bare copper in millimetres, at most the wire\n"
            "                        diameter (wound, turns --wound; default: the wire)\n"
            "  --pitch TEXT          centre to centre of neighbouring turns in millimetres,\n"
            "                        at least the wire diameter (wound, turns --wound;\n"
            "                        default: the wire diameter, turn against turn)\n"
            "  --wound               turns: the turns for the coil as wound\n"
            "  --tsv                 a header line, then tab-separated numbers, each the\n"
            "                        shortest decimal that reads back to the same value:\n"
            "                        search: turns, rational_uH, logarithmic_uH (a field is\n"
            "                        empty while its form has no value yet);\n"
            "                        turns: the eight fields above;\n"
            "                        wound: the five fields above;\n"
            "                        calc < COILS: length and inductance, without a header;\n"
            "                        turns < TARGETS, wound < COILS: their fields,\n"
            "                        without a header\n"
            "  --svg                 search: the plot as an SVG image (at most %1 steps;\n"
            "                        more give exit status %2 and no output)\n"
            "  --lang en|ja          the language of this run (see Language)\n"
            "  -h, --help            print this help and exit\n"
            "  --version             print the version and exit\n"
            "\n")
            .arg(cli::kSvgRowLimit)
            .arg(cli::kExitUsage) +
        QCoreApplication::translate(
            "Help",
            "Each TEXT is read as the window reads a box: \"20mm\" is 20, \"1,5\" is 1, text\n"
            "without a number is 0. Other text after the number than the option's own unit\n"
            "(mm; µH or uH) is named on standard error, once per value (with its line number\n"
            "in COILS and TARGETS); the result is the same. A value may also follow '=':\n"
            "--turns=-5.\n"
            "\n") +
        QCoreApplication::translate(
            "Help",
            "Exit status:\n"
            "  %1success\n"
            "  %2the window could not be opened (no display)\n"
            "  %3the warning \"%7\" on standard error: an input was refused,\n"
            "      or a search step cannot be computed (the rows before it are printed), or\n"
            "      a line of COILS or TARGETS was refused\n"
            "  %4the command line is wrong, or search --svg with more than %8 steps\n"
            "  %5an internal failure, such as memory running out\n"
            "  %6the input could not be read or the output could not be written\n"
            "\n")
            .arg(statusColumn(cli::kExitOk), statusColumn(cli::kExitNoWindow),
                 statusColumn(cli::kExitRefused), statusColumn(cli::kExitUsage),
                 statusColumn(cli::kExitInternal), statusColumn(cli::kExitOutput), warning)
            .arg(cli::kSvgRowLimit) +
        QCoreApplication::translate(
            "Help",
            "Language:\n"
            "  --lang en|ja          the language of the window, this help, the warning and\n"
            "                        the messages on standard error and the plot's words, in\n"
            "                        any mode (the numbers are the same in both). Without it:\n"
            "                        the language last chosen in the window, else Japanese.\n"
            "\n") +
        QCoreApplication::translate("Help", "Example:\n") +
        QStringLiteral(
            "  aircoil calc --coil-diameter 20 --wire-diameter 1 --turns 20\n"
            "  aircoil search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8 --tsv\n"
            "  aircoil turns --coil-diameter 20 --wire-diameter 1 --inductance 10 --tsv\n"
            "  printf '20,1,20\\n20,0.5,10\\n' | aircoil calc\n"
            "  printf '20,1,10\\n20,0.5,1\\n' | aircoil turns\n"
            "  aircoil wound --coil-diameter 19 --wire-diameter 1 --turns 20\n"
            "  aircoil turns --wound --coil-diameter 20 --wire-diameter 1 --inductance 10\n");
    QCoreApplication::removeTranslator(&translator);
    return text.toStdString();
}

}  // namespace aircoil
