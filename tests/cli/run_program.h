#pragma once

// Runs the built program with an exact argument vector and environment, as a shell would,
// and collects what it wrote and how it ended.

#include <string>
#include <vector>

namespace aircoil::testing_support {

struct ProgramRun {
    std::string out;
    std::string err;
    int exitStatus = -1;  // -1 when ended by a signal
    int signal = 0;       // the signal that ended it, 0 if none
    bool coreDumped = false;
};

// `arguments` excludes the program's name; `environment` is the whole environment
// ("NAME=value"), nothing inherited. Standard input is the file `input` (/dev/null unless
// given). Standard output is collected, or written to the file `output` when one is named
// (such as /dev/full).
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment,
                      const std::string& input = "/dev/null", const std::string& output = "");

// The same in a clean environment (cleanEnvironment()), with `input` as the text of standard
// input (written to a temporary file, removed afterwards).
ProgramRun runWithInput(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& input);

// `variables` and the sanitizers' settings of this process (ASAN_OPTIONS, LSAN_OPTIONS,
// UBSAN_OPTIONS), which pass through every environment a test gives, however clean.
std::vector<std::string> cleanEnvironment(std::vector<std::string> variables = {});

// The environment of this process, less the variables named.
std::vector<std::string> environmentWithout(const std::vector<std::string>& names);

}  // namespace aircoil::testing_support
