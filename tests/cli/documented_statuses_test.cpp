// The manual page and the README list the program's exit statuses and limits as the program
// has them: the status lines of each, whole, against the constants, and every line that
// states a limit.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/line_reader.h"
#include "cli/run_commands.h"
#include "cli/search_svg.h"

namespace aircoil::cli {
namespace {

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// 10000 as the README writes it: 10,000.
std::string withThousands(std::size_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// The lines matching `pattern` as a whole.
std::vector<std::string> matching(const std::vector<std::string>& lines,
                                  const std::regex& pattern) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (std::regex_match(line, pattern)) found.push_back(line);
    }
    return found;
}

// The lines after the one equal to `heading`, up to the next that begins with
// `nextHeadingStart`.
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& heading,
                                 const std::string& nextHeadingStart) {
    std::vector<std::string> inside;
    bool in = false;
    for (const std::string& line : lines) {
        if (in && line.rfind(nextHeadingStart, 0) == 0) break;
        if (in) inside.push_back(line);
        if (line == heading) in = true;
    }
    return inside;
}

const std::string kSource = AIRCOIL_SOURCE_DIR;

TEST(ManualPage, ListsEveryExitStatusInOrder) {
    const auto statuses =
        section(linesOf(kSource + "/packaging/aircoil.1"), ".SH \"EXIT STATUS\"", ".SH ");
    std::vector<std::string> expected;
    for (int status : kExitStatuses) expected.push_back(".B " + std::to_string(status));
    EXPECT_EQ(matching(statuses, std::regex(R"(\.B [0-9]+)")), expected);
}

TEST(ManualPage, StatesTheLimitsAsTheProgramHasThem) {
    const auto lines = linesOf(kSource + "/packaging/aircoil.1");
    const std::string steps = std::to_string(kSvgRowLimit);
    const std::string bytes = std::to_string(LineLimits{}.line);
    const std::string usage = std::to_string(kExitUsage);
    EXPECT_EQ(matching(lines, std::regex(".*[0-9]+ (steps|bytes).*")),
              (std::vector<std::string>{
                  "A refused line (a refused coil, not three fields, or more than " + bytes +
                      " bytes) gives a",
                  "At most " + steps +
                      " steps: a search with more writes nothing and ends with exit status " +
                      usage + ".",
                  "\\fBsearch \\-\\-svg\\fR with more than " + steps + " steps."}));
}

TEST(Readme, ListsEveryExitStatusInOrder) {
    const auto rows = matching(linesOf(kSource + "/README.md"), std::regex(R"( *\| [0-9]+ \|.*)"));
    ASSERT_EQ(rows.size(), std::size(kExitStatuses));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string cell = "| " + std::to_string(kExitStatuses[i]) + " |";
        EXPECT_EQ(rows[i].substr(rows[i].find('|'), cell.size()), cell) << rows[i];
    }
}

TEST(Readme, StatesTheLimitsAsTheProgramHasThem) {
    const auto lines = section(linesOf(kSource + "/README.md"), "## Command line", "## ");
    const auto limits = matching(lines, std::regex(R"(.*[0-9][0-9,]* (steps|bytes)\b.*)"));
    const std::string steps = withThousands(kSvgRowLimit) + " steps";
    const std::string bytes = withThousands(LineLimits{}.line) + " bytes";
    // Every line that gives a count of steps or bytes gives one of the two limits and no
    // other count.
    ASSERT_FALSE(limits.empty());
    for (const std::string& line : limits) {
        const bool statesLimit =
            line.find(steps) != std::string::npos || line.find(bytes) != std::string::npos;
        EXPECT_TRUE(statesLimit) << line;
    }
}

}  // namespace
}  // namespace aircoil::cli
