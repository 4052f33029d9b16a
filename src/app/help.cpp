#include "app/help.h"

#include <QCoreApplication>
#include <QTranslator>

namespace aircoil {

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
            "                 (coil diameter, wire diameter, turns, separated by tabs or\n"
            "                 commas; a first line without numbers is a header). Prints one\n"
            "                 line per coil: the length and the inductance, tab-separated;\n"
            "                 a refused coil gives empty fields and \"line N: ...\" on\n"
            "                 standard error.\n"
            "  search         Print one row per step, as the window prints them: the turn value\n"
            "                 T = turns + step x wire diameter, then the latest inductance of\n"
            "                 the rational form and of the logarithmic form.\n\n") +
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
            "  --svg                 search: the plot as an SVG image (at most 10000 steps;\n"
            "                        more give exit status 64 and no output)\n"
            "  -h, --help            print this help and exit\n"
            "  --version             print the version and exit\n\n") +
        QCoreApplication::translate(
            "Help",
            "Each TEXT is read as the window reads a box: \"20mm\" is 20, \"1,5\" is 1, text\n"
            "without a number is 0. A value may also follow '=': --turns=-5.\n\n") +
        QCoreApplication::translate(
            "Help",
            "Exit status:\n"
            "  0   success\n"
            "  1   the window could not be opened (no display)\n"
            "  2   the warning \"ゼロ以上再入力\" on standard error: an input was refused, or\n"
            "      a search step cannot be computed (the rows before it are printed), or\n"
            "      a line of COILS was refused\n"
            "  64  the command line is wrong\n"
            "  74  the input could not be read or the output could not be written\n\n") +
        QCoreApplication::translate(
            "Help",
            "Language:\n"
            "  --lang en|ja          the language of the window, this help, the warning on\n"
            "                        standard error and the plot's words, in any mode (the\n"
            "                        numbers are the same in both). Without it: the language\n"
            "                        last chosen in the window, else Japanese.\n\n") +
        QCoreApplication::translate("Help", "Example:\n") +
        QStringLiteral(
            "  aircoil calc --coil-diameter 20 --wire-diameter 1 --turns 20\n"
            "  aircoil search --coil-diameter 20 --wire-diameter 1 --turns 5 --steps 8 --tsv\n"
            "  printf '20,1,20\\n20,0.5,10\\n' | aircoil calc\n");
    QCoreApplication::removeTranslator(&translator);
    return text.toStdString();
}

}  // namespace aircoil
