#pragma once

// A settings folder holding the language a window saved, for the runs of the program that
// read it (XDG_CONFIG_HOME), removed at the end.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace aircoil::testing_support {

class SavedLanguage {
public:
    explicit SavedLanguage(const std::string& code) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "aircoil-lang-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "aircoil");
        std::ofstream(folder_ / "aircoil" / "aircoil.conf") << "language=" << code << "\n";
    }
    ~SavedLanguage() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SavedLanguage(const SavedLanguage&) = delete;
    SavedLanguage& operator=(const SavedLanguage&) = delete;
    std::string variable() const { return "XDG_CONFIG_HOME=" + folder_.string(); }

private:
    std::filesystem::path folder_;
};

}  // namespace aircoil::testing_support
