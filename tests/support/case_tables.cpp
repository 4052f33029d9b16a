#include "support/case_tables.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace aircoil::cases {
namespace {

[[noreturn]] void badTable(const std::string& file, const std::string& line, const char* why) {
    std::cerr << file << ": " << why << ": " << line << '\n';
    std::abort();
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The table's lines without comments, each split at its tabs.
std::vector<std::vector<std::string>> readTable(const std::string& name) {
    const std::string file = std::string(AIRCOIL_CASE_DIR) + "/" + name;
    std::ifstream in(file);
    if (!in) badTable(file, "", "cannot be read");
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        lines.push_back(splitTabs(line));
    }
    return lines;
}

CoilInput coilInput(const std::vector<std::string>& f, std::size_t first) {
    return {unescape(f[first]), unescape(f[first + 1]), unescape(f[first + 2])};
}

std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& f : fields) line += f + '|';
    return line;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string unescape(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out.push_back(field[i]);
            continue;
        }
        const char e = field[++i];
        switch (e) {
            case 't': out.push_back('\t'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case '0': out.push_back('\0'); break;
            case 'x': {
                const int high = i + 2 < field.size() ? hexValue(field[i + 1]) : -1;
                const int low = high >= 0 ? hexValue(field[i + 2]) : -1;
                if (low < 0) badTable("escape", field, "\\x needs two hex digits");
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                break;
            }
            default: out.push_back(e); break;  // \\ and any other escaped character
        }
    }
    return out;
}

std::vector<CalculateCase> loadCalculateCases() {
    std::vector<CalculateCase> cases;
    for (const std::vector<std::string>& f : readTable("calculate_cases.tsv")) {
        if (f.size() != 7) badTable("calculate_cases.tsv", joined(f), "expected 7 fields");
        CalculateCase c{f[0], coilInput(f, 1), std::nullopt};
        if (f[4] == "shows") {
            c.expected = CoilReadout{.inductance = f[5], .length = f[6]};
        } else if (f[4] != "refused") {
            badTable("calculate_cases.tsv", joined(f), "outcome is shows or refused");
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<SearchCase> loadSearchCases() {
    std::vector<SearchCase> cases;
    for (const std::vector<std::string>& f : readTable("search_cases.tsv")) {
        if (f[0] == "row" && !cases.empty()) {
            cases.back().leadingRows.emplace_back(f.begin() + 1, f.end());
            continue;
        }
        if (f[0] != "case" || f.size() != 8) badTable("search_cases.tsv", joined(f), "bad line");
        if (f[6] != "completed" && f[6] != "stopped") {
            badTable("search_cases.tsv", joined(f), "the end is completed or stopped");
        }
        const SearchStatus end =
            f[6] == "completed" ? SearchStatus::Completed : SearchStatus::StoppedOnBadStep;
        cases.push_back({f[1],
                         coilInput(f, 2),
                         unescape(f[5]),
                         end,
                         static_cast<std::size_t>(std::stoul(f[7])),
                         {}});
    }
    return cases;
}

}  // namespace aircoil::cases
