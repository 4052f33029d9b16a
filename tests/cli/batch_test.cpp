// `aircoil calc` reading coils from standard input, through the built program: the shared
// Calculate table as one file against calc on each row, the header rule, line endings, refused
// lines and their messages, exit statuses and the help.
#include <gtest/gtest.h>

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ignored_notes.h"
#include "run_program.h"
#include "support/case_tables.h"
#include "text/format_number.h"
#include "text/read_number.h"

namespace aircoil {
namespace {

using testing_support::cleanEnvironment;
using testing_support::ProgramRun;
using namespace std::string_literals;

// The message a refused coil gets, wrapped by lineNote. The cases below expect one such note for
// each refused line, numbered as the program counts lines.
const std::string kWarning = "ゼロ以上再入力";

// A refused line's message in the default language, Japanese (both languages:
// messages_test.cpp).
std::string lineNote(std::size_t line, const std::string& problem) {
    // Line numbers are 1-based and count the header line too. Each note is one line of standard
    // error ending in a line feed.
    return std::to_string(line) + " 行目: " + problem + "\n";
}
// The note for a line that does not split into three fields. For example, "20,1" gives
// fieldCount(2) and "20,1,20,5" gives fieldCount(4).
std::string fieldCount(std::size_t fields) {
    return "欄が " + std::to_string(fields) + " 個です。3 個（コイルの直径、線径、巻数）必要です";
}
// The line limit in bytes. In the cases below, a line of exactly 65536 bytes before its line feed
// is read, and one byte more is refused.
const std::string kTooLong = "65536 バイトを超えています";
// A field's text after its number (ignored_text_test.cpp has both languages).
std::string ignored(std::size_t line, const std::string& shown, const std::string& read,
                    const std::string& unit = "（㎜）") {
    // `shown` is the field as written, `read` is the number taken from its start, and `unit` is
    // the millimetre suffix. The turns field has no unit, so cases pass "" for it, as with "２０ターン"
    // read as 20.
    return lineNote(
        line, "'" + shown + "' を " + read + unit + " と読みました。数値の後の文字は無視されます");
}
std::string noNumber(std::size_t line, const std::string& shown,
                     const std::string& unit = "（㎜）") {
    // A field that does not start with a number is read as 0. That usually makes the coil refused,
    // which gives a second note for the same line.
    return lineNote(line, "'" + shown + "' には数値がないので 0" + unit + " と読みました");
}

// A scratch file holding `text`, removed at the end of the test.
class InputFile {
public:
    // mkstemp replaces the X's with a unique name and creates the file. The descriptor is closed
    // at once because the text is written through the ofstream.
    explicit InputFile(const std::string& text) {
        char path[] = "/tmp/aircoil-batch-XXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0) throw std::runtime_error("mkstemp failed");
        close(fd);
        path_ = path;
        // Binary mode writes the bytes unchanged, so CR, NUL and invalid UTF-8 in the cases reach
        // the program exactly as given.
        std::ofstream(path_, std::ios::binary) << text;
    }
    // The destructor removes the file. Copying is deleted so that two objects never remove the
    // same path.
    ~InputFile() { std::remove(path_.c_str()); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The file is destroyed when this function returns. runProgram has already finished by then, since
// it returns the exit status, and it uses the file's path as the program's standard input.
ProgramRun runWithInput(const std::vector<std::string>& arguments, const std::string& input) {
    const InputFile file(input);
    return testing_support::runProgram(AIRCOIL_PROGRAM, arguments, cleanEnvironment(), file.path());
}

// Splits on line feeds only. A last line without a line feed still counts, a final line feed adds
// no empty element, and "" gives no lines. A refused row's "\t\n" becomes "\t".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A box's text as a field of a line: tabs and line feeds, which would end the field or the
// line, become blanks, which readNumber skips just as it skips them. A carriage return at the
// end of the last field would be taken for a CR LF ending; it ends the number either way.
std::string asField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n') c = ' ';
    }
    return text;
}

// Used only when comparing readings: a turns field ending in CR is read here as the program would
// read it, with the CR taken as part of the line ending.
std::string lineEndingOfLastField(const std::string& text) {
    return text.ends_with('\r') ? text.substr(0, text.size() - 1) : text;
}

TEST(BatchCalculate, SharedTableAsOneFileGivesWhatCalcGivesForEachRow) {
    const std::vector<cases::CalculateCase> table = cases::loadCalculateCases();
    std::string input = "coil diameter\twire diameter\tturns\n";  // the header, line 1
    for (const cases::CalculateCase& c : table) {
        const std::string fields[] = {asField(c.input.coilDiameter), asField(c.input.wireDiameter),
                                      asField(c.input.turns)};
        // The rewritten texts read as the originals do, so the row still tests what it names.
        ASSERT_EQ(readNumber(fields[0]), readNumber(c.input.coilDiameter)) << c.name;
        ASSERT_EQ(readNumber(fields[1]), readNumber(c.input.wireDiameter)) << c.name;
        ASSERT_EQ(readNumber(lineEndingOfLastField(fields[2])), readNumber(c.input.turns))
            << c.name;
        // Tabs separate the fields, so commas inside a box text stay part of that field.
        input += fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\n";
    }
    // Both runs read the same file, so plain output and --tsv can be compared row by row.
    const ProgramRun batch = runWithInput({"calc"}, input);
    const ProgramRun tsv = runWithInput({"calc", "--tsv"}, input);
    const std::vector<std::string> shown = lines(batch.out), numbers = lines(tsv.out);
    // Every data line gives exactly one output line, refused or not. That keeps output row i
    // aligned with table row i.
    ASSERT_EQ(shown.size(), table.size());
    ASSERT_EQ(numbers.size(), table.size());

    std::string expectedErrors;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const cases::CalculateCase& c = table[row];
        SCOPED_TRACE(c.name);
        // "\t" is what a refused line prints: an empty length and an empty inductance.
        std::string expected = "\t";
        // An argument cannot carry a NUL because a C string ends there. Rows holding one take the
        // table's answer instead of a separate calc run.
        if (c.input.coilDiameter.find('\0') == std::string::npos &&
            c.input.wireDiameter.find('\0') == std::string::npos &&
            c.input.turns.find('\0') == std::string::npos) {
            // What calc prints for the row's own texts, one process per row.
            const ProgramRun calc = testing_support::runProgram(
                AIRCOIL_PROGRAM,
                {"calc", "--coil-diameter", c.input.coilDiameter, "--wire-diameter",
                 c.input.wireDiameter, "--turns", c.input.turns},
                cleanEnvironment());
            const std::vector<std::string> calcLines = lines(calc.out);
            // calc prints the length and the inductance on two lines. Any other result leaves
            // expected at "\t", the refused form.
            if (calc.exitStatus == 0 && calcLines.size() == 2)
                expected = calcLines[0] + "\t" + calcLines[1];
        } else if (c.expected) {  // no argument holds a NUL: the table's answer, which calc's own
                                  // tests check
            expected = c.expected->length + "\t" + c.expected->inductance;
        }
        EXPECT_EQ(shown[row], expected);
        // A row is refused exactly when the table gives no expected answer. Any mismatch means the
        // per-row calc and the table disagree.
        EXPECT_EQ(expected == "\t", !c.expected) << "calc and the table disagree";
        if (expected == "\t") {
            expectedErrors += lineNote(row + 2, kWarning);
            EXPECT_EQ(numbers[row], "\t");
            continue;
        }
        // --tsv: the same two values, written through the patterns, give the shown texts.
        const std::size_t tab = numbers[row].find('\t');
        ASSERT_NE(tab, std::string::npos) << numbers[row];
        const double length = std::strtod(numbers[row].substr(0, tab).c_str(), nullptr);
        const double inductance = std::strtod(numbers[row].substr(tab + 1).c_str(), nullptr);
        EXPECT_EQ(*formatNumber(length, kLengthPattern) + "\t" +
                      *formatNumber(inductance, kInductancePattern),
                  expected);
    }
    // Texts after numbers are said too (ignored_text_test.cpp).
    EXPECT_EQ(testing_support::withoutIgnoredTextNotes(batch.err), expectedErrors);
    EXPECT_EQ(testing_support::withoutIgnoredTextNotes(tsv.err), expectedErrors);
    // Exit status is 2 when any line is refused and 0 otherwise. --tsv must end the same way.
    EXPECT_EQ(batch.exitStatus, expectedErrors.empty() ? 0 : 2);
    EXPECT_EQ(tsv.exitStatus, batch.exitStatus);
}

// One run of `calc` with `input` as standard input, with the exact standard output, standard error
// and exit status expected.
struct BatchCase {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
    int exitStatus;
};

// Without this, gtest would print the case's bytes. With it, a failure names the case.
void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

class BatchLines : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchLines, AnswerEachLine) {
    const BatchCase& c = GetParam();
    const ProgramRun r = runWithInput({"calc"}, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.exitStatus, c.exitStatus);
}

// The plain output line for the coil 20, 1, 20. Most cases below expect it.
const std::string kShown = "20.\t13.2075\n";

// The cases show the rules. A first line whose fields are all words, even with units or digits
// inside them, is skipped as a header. A first line with a number field, or one that is refused,
// is a coil. Empty lines print empty lines. Quoted fields may hold separators and doubled quotes.
// A tab as separator wins over ';' and ','. Bytes that are not text are shown escaped as \xff and
// \x00. An overlong line is refused once and reading goes on at the next line.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchLines,
    testing::Values(
        BatchCase{"header_of_words_is_skipped", "coil diameter,wire diameter,turns\n20,1,20\n",
                  kShown, "", 0},
        BatchCase{"header_with_units_and_digits_in_words", "b (mm)\td1 (mm)\tturns\n20\t1\t20\n",
                  kShown, "", 0},
        BatchCase{"refused_first_line_is_a_coil_not_a_header", "0,1,5\n20,1,20\n", "\t\n" + kShown,
                  lineNote(1, kWarning), 2},
        BatchCase{"a_letter_among_numbers_is_a_coil", "x,1,20\n", "\t\n",
                  noNumber(1, "x") + lineNote(1, kWarning), 2},
        BatchCase{
            "only_the_first_line_can_be_a_header", "b,d,n\nb,d,n\n", "\t\n",
            noNumber(2, "b") + noNumber(2, "d") + noNumber(2, "n", "") + lineNote(2, kWarning), 2},
        BatchCase{"empty_first_line_is_an_empty_line_not_a_header", "\n20,1,20\n", "\n" + kShown,
                  "", 0},
        BatchCase{"crlf_endings", "coil,wire,turns\r\n20,1,20\r\n20,0.5,10\r\n",
                  kShown + "5.\t.3211\n", "", 0},
        BatchCase{"byte_order_mark_at_the_start",
                  "\xEF\xBB\xBF"
                  "20,1,20\n",
                  kShown, "", 0},
        BatchCase{"tab_separated_line_keeps_its_decimal_comma", "20\t1,5\t20\n", kShown,
                  ignored(1, "1,5", "1"), 0},
        BatchCase{"units_blanks_and_full_width_as_in_a_box", " 20 mm ,１,２０ターン\n", kShown,
                  ignored(1, "２０ターン", "20", ""), 0},
        BatchCase{"last_line_without_line_feed", "20,1,20", kShown, "", 0},
        BatchCase{"empty_input", "", "", "", 0},
        BatchCase{
            "wrong_field_counts", "20,1\n20,1,20,5\n 20\n20,1,20\n", "\t\n\t\n\t\n" + kShown,
            lineNote(1, fieldCount(2)) + lineNote(2, fieldCount(4)) + lineNote(3, fieldCount(1)),
            2},
        BatchCase{"empty_lines_keep_the_lines_aligned", "20,1,20\n\n\r\n20,0,1\n\n",
                  kShown + "\n\n\t\n\n", lineNote(4, kWarning), 2},
        // Lists as spreadsheets write them: quoted fields, ';' where the decimal comma is used.
        BatchCase{"quoted_fields_are_a_coil", "\"20\",\"1\",\"20\"\n", kShown, "", 0},
        BatchCase{"quoted_header_is_skipped", "\"coil diameter\",\"wire\",\"turns\"\n20,1,20\n",
                  kShown, "", 0},
        BatchCase{"semicolons_keep_a_decimal_comma", "b;d;n\n20;1,5;20\n\"20\";\"1\";\"20\"\n",
                  kShown + kShown, ignored(2, "1,5", "1"), 0},
        BatchCase{"separators_and_doubled_quotes_inside_quotes",
                  "\"20,5\",1,20\n\"20 \"\"mm\"\"\";1;20\n\"2\"0,1,20\n", kShown + kShown + kShown,
                  ignored(1, "20,5", "20") + ignored(2, "20 \"mm\"", "20"), 0},
        BatchCase{"unclosed_quote_runs_to_the_end_of_the_line", "\"20,1,20\n20,1,20\n",
                  "\t\n" + kShown, lineNote(1, fieldCount(1)), 2},
        BatchCase{"tab_wins_over_semicolon", "20\t1;5\t20\n", kShown, ignored(1, "1;5", "1"), 0},
        BatchCase{"invalid_utf8_and_nul_read_as_in_a_box",
                  "20,1\xff"
                  "5,20\n20,\xff"
                  "1,20\n20,1\0"
                  "5,20\n"s,
                  kShown + "\t\n" + kShown,
                  ignored(1, "1\\xff5", "1") + noNumber(2, "\\xff1") + lineNote(2, kWarning) +
                      ignored(3, "1\\x005", "1"),
                  2},
        BatchCase{"line_at_the_limit", "20,1,20" + std::string(65536 - 7, ' ') + "\n", kShown, "",
                  0},
        BatchCase{"overlong_line_is_refused_and_skipped",
                  "20,1,20" + std::string(65536 - 6, ' ') + "\n20,1,20\n", "\t\n" + kShown,
                  lineNote(1, kTooLong), 2},
        BatchCase{"huge_line_without_line_feed", std::string(1 << 20, '7'), "\t\n",
                  lineNote(1, kTooLong), 2}),
    [](const testing::TestParamInfo<BatchCase>& param) { return std::string(param.param.name); });

// Each number is the shortest decimal of its value (as std::to_chars writes it), and the
// values are the ones calc shows.
TEST(BatchCalculate, TsvWritesTheShortestNumbers) {
    const ProgramRun r = runWithInput({"calc", "--tsv"}, "20,1,20\n20,0,20\n20,0.5,10\n");
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    EXPECT_EQ(out[1], "\t");
    // The output row index paired with the plain text calc shows for that coil.
    const std::pair<std::size_t, std::string> shown[] = {{0, kShown}, {2, "5.\t.3211\n"}};
    for (const auto& [row, text] : shown) {
        const std::size_t tab = out[row].find('\t');
        ASSERT_NE(tab, std::string::npos) << out[row];
        const std::string fields[] = {out[row].substr(0, tab), out[row].substr(tab + 1)};
        double values[2] = {};
        for (std::size_t i = 0; i < 2; ++i) {
            values[i] = std::strtod(fields[i].c_str(), nullptr);
            char shortest[32];
            // std::to_chars without a format writes the shortest text that reads back as the same
            // double. Equality means --tsv wrote no extra digits.
            const auto written = std::to_chars(shortest, shortest + sizeof shortest, values[i]);
            EXPECT_EQ(fields[i], std::string(shortest, written.ptr)) << out[row];
        }
        EXPECT_EQ(*formatNumber(values[0], kLengthPattern) + "\t" +
                      *formatNumber(values[1], kInductancePattern) + "\n",
                  text);
    }
    EXPECT_EQ(r.err, lineNote(2, kWarning));
    EXPECT_EQ(r.exitStatus, 2);
}

TEST(BatchCalculate, SomeCoilOptionsAreStillAUsageError) {
    // Giving some but not all coil options is a usage error, exit status 64, and nothing is
    // written to standard output even though input is waiting.
    const ProgramRun r = runWithInput({"calc", "--coil-diameter", "20"}, "20,1,20\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "aircoil: calc: --wire-diameter、--turns が指定されていません\n"
              "詳しくは 'aircoil --help' を実行してください。\n");
    EXPECT_EQ(r.exitStatus, 64);
}

TEST(BatchCalculate, UnreadableInputIsReportedWithStatus74) {
    // "/" is given as standard input. Reading a directory fails, and the error text is shown after
    // the program's own message, with exit status 74.
    const ProgramRun r =
        testing_support::runProgram(AIRCOIL_PROGRAM, {"calc"}, cleanEnvironment(), "/");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "aircoil: 入力を読めません: Is a directory\n");
    EXPECT_EQ(r.exitStatus, 74);
}

TEST(BatchCalculate, HelpDescribesCoilsFromStandardInputInBothLanguages) {
    // Each language's help must contain its own sentence for coils read from standard input.
    const std::pair<const char*, const char*> languages[] = {
        {"--lang=en", "one coil per line of standard input"},
        {"--lang=ja", "標準入力の一行に一つずつコイルを"},
    };
    for (const auto& [language, described] : languages) {
        const ProgramRun r = testing_support::runProgram(AIRCOIL_PROGRAM, {"--help", language},
                                                         cleanEnvironment({}));
        SCOPED_TRACE(language);
        // The usage line and the --tsv section are searched for in both languages.
        EXPECT_NE(r.out.find("aircoil calc [--tsv] < COILS"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(described), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("calc < COILS:"), std::string::npos) << r.out;  // under --tsv
    }
}

}  // namespace
}  // namespace aircoil
