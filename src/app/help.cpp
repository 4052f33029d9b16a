#include "app/help.h"

#include <QCoreApplication>
#include <QTranslator>

#include "cli/run_commands.h"
#include "cli/search_svg.h"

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
            "  aircoil --help | -h\n"
            "  aircoil --version\n\n") +
        QCoreApplication::translate(
            "Help",
            "Inductance of a close-wound, single-layer, air-core coil.\n\n"
            "Modes:\n"
            "  (no argument)  Open the window.\n"
            "  calc           Print the coil length (mm) and then the inductance (uH), one per\n"
            "                 line, as the window's boxes show them after a calculation.\n"
            "  calc < COILS   Without coil options: one coil per line of standard input\n"
            "                 (coil diameter, wire diameter, turns, separated by tabs, else\n"
            "                 by semicolons, else by commas; fields may be in double quotes;\n"
            "                 a first line without numbers is a header). Prints one line per\n"
            "                 line: the length and the inductance, tab-separated; an empty\n"
            "                 line gives an empty line; a refused coil gives empty fields and\n"
            "                 \"line N: ...\" on standard error.\n"
            "  search         Print one row per step, as the window prints them: the turn value\n"
            "                 T = turns + step x wire diameter, then the latest inductance of\n"
            "                 the rational form and of the logarithmic form.\n\n") +
        QCoreApplication::translate(
            "Help",
            "Turns for a target inductance:\n"
            "  turns          Print one line, tab-separated: the smallest whole number of\n"
            "                 turns N whose inductance reaches the target, its length (mm)\n"
            "                 and inductance (uH) as the window's boxes show them; N - 1\n"
            "                 with its length and inductance (empty when N is 1); the exact\n"
            "                 turns, the smallest number of turns that reaches the target,\n"
            "                 and its length. --tsv: a header line, then the same as numbers.\n"
            "  turns < TARGETS  Without coil options: one target per line of standard input\n"
            "                 (coil diameter, wire diameter, target uH), read as calc reads\n"
            "                 COILS; prints the line turns prints for each. Refused targets\n"
            "                 end as refused coils of calc do.\n"
            "  --inductance TEXT  the target inductance in microhenries (turns only)\n\n") +
        QCoreApplication::translate(
            "Help",
            "Options:\n"
            "  --coil-diameter TEXT  coil diameter b in millimetres\n"
            "  --wire-diameter TEXT  wire diameter in millimetres\n"
            "  --turns TEXT          number of turns\n"
            "  --steps TEXT          number of search steps (search only)\n"
            "  --tsv                 search: a header line, then tab-separated numbers\n"
            "                        (turns, rational form uH, logarithmic form uH);\n"
            "                        calc < COILS: length and inductance as numbers\n"
            "  --svg                 search: the plot as an SVG image (at most %1 steps;\n"
            "                        more give exit status %2 and no output)\n"
            "  -h, --help            print this help and exit\n"
            "  --version             print the version and exit\n\n")
            .arg(cli::kSvgRowLimit)
            .arg(cli::kExitUsage) +
        QCoreApplication::translate(
            "Help",
            "Each TEXT is read as the window reads a box: \"20mm\" is 20, \"1,5\" is 1, text\n"
            "without a number is 0. A value may also follow '=': --turns=-5.\n\n") +
        QCoreApplication::translate(
            "Help",
            "Exit status:\n"
            "  %1success\n"
            "  %2the window could not be opened (no display)\n"
            "  %3the warning \"ゼロ以上再入力\" on standard error: an input was refused, or\n"
            "      a search step cannot be computed (the rows before it are printed), or\n"
            "      a line of COILS was refused\n"
            "  %4the command line is wrong\n"
            "  %5an internal failure, such as memory running out\n"
            "  %6the input could not be read or the output could not be written\n\n")
            .arg(statusColumn(cli::kExitOk), statusColumn(cli::kExitNoWindow),
                 statusColumn(cli::kExitRefused), statusColumn(cli::kExitUsage),
                 statusColumn(cli::kExitInternal), statusColumn(cli::kExitOutput)) +
        QCoreApplication::translate(
            "Help",
            "Language:\n"
            "  --lang en|ja          the language of the window, this help, the warning and\n"
            "                        the messages on standard error and the plot's words, in\n"
            "                        any mode (the numbers are the same in both). Without it:\n"
            "                        the language last chosen in the window, else Japanese.\n\n") +
        QCoreApplication::translate("Help", "Example:\n") +
        QStringLiteral(
            "  aircoil calc --coil-diameter 20 --wire-diameter 1 --turns 20\n"
            "  aircoil search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8 --tsv\n"
            "  printf '20,1,20\\n20,0.5,10\\n' | aircoil calc\n"
            "  aircoil turns --coil-diameter 20 --wire-diameter 1 --inductance 10\n");
    QCoreApplication::removeTranslator(&translator);
    return text.toStdString();
}

}  // namespace aircoil
