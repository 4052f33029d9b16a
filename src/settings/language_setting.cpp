#include "settings/language_setting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace aircoil::settings {
namespace {

constexpr std::string_view kLanguageKey = "language=";
// A settings file is a few bytes; anything longer is not ours to read through.
constexpr std::size_t kLargestFile = std::size_t{64} * 1024;

std::optional<std::filesystem::path> absoluteFolder(const char* value) {
    if (!value || !*value) return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;  // relative values are invalid, as XDG says
    return folder;
}

// The file's lines, or none when it cannot be read (missing, a folder, too large).
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (in.bad()) return std::nullopt;
    return lines;
}

// Writes the whole file anew beside the old one, then puts it in its place, so that a run
// that ends halfway never leaves half a file.
bool replaceFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return false;
    std::string pattern = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return false;
    std::string_view rest = text;
    bool written = true;
    while (written && !rest.empty()) {
        const ssize_t count = ::write(descriptor, rest.data(), rest.size());
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(count));
    }
    written = ::fsync(descriptor) == 0 && written;
    written = ::close(descriptor) == 0 && written;
    if (written) written = ::rename(pattern.c_str(), file.c_str()) == 0;
    if (!written) ::unlink(pattern.c_str());
    return written;
}

}  // namespace

std::optional<std::filesystem::path> settingsFile() {
    std::optional<std::filesystem::path> folder = absoluteFolder(std::getenv("XDG_CONFIG_HOME"));
    if (!folder) {
        const std::optional<std::filesystem::path> home = absoluteFolder(std::getenv("HOME"));
        if (!home) return std::nullopt;
        folder = *home / ".config";
    }
    return *folder / "aircoil" / "aircoil.conf";
}

std::optional<layout::Language> savedLanguage() {
    const std::optional<std::filesystem::path> file = settingsFile();
    if (!file) return std::nullopt;
    const std::optional<std::vector<std::string>> lines = readLines(*file);
    if (!lines) return std::nullopt;
    std::optional<layout::Language> language;
    for (const std::string& line : *lines) {
        if (line.starts_with(kLanguageKey)) {
            language = layout::languageFromCode(std::string_view(line).substr(kLanguageKey.size()));
        }
    }
    return language;  // the last language line counts
}

bool saveLanguage(layout::Language language) {
    const std::optional<std::filesystem::path> file = settingsFile();
    if (!file) return false;
    std::string text;
    for (const std::string& line : readLines(*file).value_or(std::vector<std::string>{})) {
        if (!line.starts_with(kLanguageKey)) text += line + '\n';
    }
    text += std::string(kLanguageKey) + std::string(layout::languageCode(language)) + '\n';
    return replaceFile(*file, text);
}

layout::Language chosenLanguage(std::optional<layout::Language> fromCommandLine) {
    if (fromCommandLine) return *fromCommandLine;
    return savedLanguage().value_or(layout::kDefaultLanguage);
}

}  // namespace aircoil::settings
