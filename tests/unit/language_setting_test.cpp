// The language chosen in the window is kept in a settings file under the XDG config folder:
// read back by later runs, and never a reason to fail when the file is missing, broken or
// cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "settings/language_setting.h"

namespace aircoil::settings {
namespace {

namespace fs = std::filesystem;
using layout::Language;

// A private folder as XDG_CONFIG_HOME and HOME, both restored afterwards.
class SettingsFolder : public testing::Test {
protected:
    // Both variables are saved, and an unset one is saved as nullopt, so TearDown can put back
    // exactly what was there, unset included.
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        // mkdtemp replaces the XXXXXX at the end of the writable buffer in place, and root_ then
        // takes that changed name. Neither config nor home is created here; each test makes what
        // it needs.
        std::string pattern = (fs::temp_directory_path() / "aircoil-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ::setenv("HOME", (root_ / "home").c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // The error_code overloads do not throw, so a folder that was never created does not make
        // teardown fail.
        std::error_code ignored;
        fs::permissions(root_ / "config", fs::perms::owner_all, ignored);
        fs::remove_all(root_, ignored);
    }
    // Where the tests expect the settings to lie when XDG_CONFIG_HOME points into the private
    // folder.
    fs::path file() const { return root_ / "config" / "aircoil" / "aircoil.conf"; }
    void write(const std::string& text) const {
        fs::create_directories(file().parent_path());
        // Binary mode keeps the bytes exact, so "\r\n" and NUL reach the reader as written.
        std::ofstream(file(), std::ios::binary) << text;
    }
    std::string read() const {
        std::ostringstream text;
        text << std::ifstream(file(), std::ios::binary).rdbuf();
        return text.str();
    }

    fs::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Without XDG_CONFIG_HOME or HOME there is no path at all. Reading then gives no choice, saving
// fails, and the choice falls to Japanese.
TEST_F(SettingsFolder, TheFileLiesUnderXdgConfigHomeElseUnderHomeConfig) {
    EXPECT_EQ(settingsFile(), file());
    ::setenv("XDG_CONFIG_HOME", "relative/folder", 1);  // not absolute: ignored, as XDG says
    EXPECT_EQ(settingsFile(), root_ / "home" / ".config" / "aircoil" / "aircoil.conf");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsFile(), root_ / "home" / ".config" / "aircoil" / "aircoil.conf");
    ::unsetenv("HOME");
    EXPECT_EQ(settingsFile(), std::nullopt);
    EXPECT_EQ(savedLanguage(), std::nullopt);
    EXPECT_FALSE(saveLanguage(Language::English));
    EXPECT_EQ(chosenLanguage(std::nullopt), Language::Japanese);
}

// A language given on the command line wins over a saved one; the saved one is only used when none
// is given.
TEST_F(SettingsFolder, ASavedChoiceIsReadBackAndTheCommandLineComesFirst) {
    EXPECT_EQ(chosenLanguage(std::nullopt), Language::Japanese);  // nothing saved yet
    ASSERT_TRUE(saveLanguage(Language::English));
    EXPECT_EQ(read(), "language=en\n");
    EXPECT_EQ(savedLanguage(), Language::English);
    EXPECT_EQ(chosenLanguage(std::nullopt), Language::English);
    EXPECT_EQ(chosenLanguage(Language::Japanese), Language::Japanese);
    ASSERT_TRUE(saveLanguage(Language::Japanese));
    EXPECT_EQ(chosenLanguage(std::nullopt), Language::Japanese);
    EXPECT_EQ(chosenLanguage(Language::English), Language::English);
}

// What a file may hold, and what a run makes of it.
TEST_F(SettingsFolder, ABrokenFileMeansNoChoice) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<Language> read;
    };
    // A line is accepted only as exactly "language=en" or "language=ja", in lower case and without
    // spaces, with a CR before the newline allowed. The last such line counts. Binary bytes, or a
    // file of 70 KiB, mean no choice even when a valid line is inside.
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"english", "language=en\n", Language::English},
        {"crlf", "language=en\r\n", Language::English},
        {"no_final_newline", "language=en", Language::English},
        {"other_keys_around", "x=1\nlanguage=en\ny=2\n", Language::English},
        {"last_one_counts", "language=en\nlanguage=ja\n", Language::Japanese},
        {"unknown_language", "language=fr\n", std::nullopt},
        {"upper_case", "language=EN\n", std::nullopt},
        {"spaces", "language = en\n", std::nullopt},
        {"binary", std::string("\0\xff\xfe language=en\0", 16), std::nullopt},
        {"too_large", std::string(70 * 1024, 'x') + "\nlanguage=en\n", std::nullopt},
    };
    // Each case overwrites the same file, so no case sees what the one before it wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.text);
        EXPECT_EQ(savedLanguage(), c.read);
        EXPECT_EQ(chosenLanguage(std::nullopt), c.read.value_or(Language::Japanese));
    }
}

// Saving rewrites only the language: comments and other keys stay in their order, and one language
// line stands in place of both.
TEST_F(SettingsFolder, SavingKeepsTheLinesItDoesNotKnow) {
    write("# mine\nx=1\nlanguage=ja\nlanguage=ja\n");
    ASSERT_TRUE(saveLanguage(Language::English));
    EXPECT_EQ(read(), "# mine\nx=1\nlanguage=en\n");
}

// A folder where the file belongs is neither read nor replaced.
TEST_F(SettingsFolder, AFolderInPlaceOfTheFileIsNoChoiceAndCannotBeWritten) {
    fs::create_directories(file());
    EXPECT_EQ(savedLanguage(), std::nullopt);
    EXPECT_FALSE(saveLanguage(Language::English));
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(SettingsFolder, AFolderThatCannotBeCreatedOrWrittenLosesTheChoiceOnly) {
    // XDG_CONFIG_HOME names a plain file: the folder cannot be made.
    std::ofstream(root_ / "plain") << "x";
    ::setenv("XDG_CONFIG_HOME", (root_ / "plain").c_str(), 1);
    EXPECT_FALSE(saveLanguage(Language::English));
    EXPECT_EQ(savedLanguage(), std::nullopt);
    // A folder without write permission (root writes anyway, so only its result is checked).
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    write("language=ja\n");
    fs::permissions(file().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    // root ignores the missing write permission, so what is read back must match whatever the save
    // reported.
    const bool saved = saveLanguage(Language::English);
    EXPECT_EQ(savedLanguage(), saved ? Language::English : Language::Japanese);
    if (::geteuid() != 0) {
        EXPECT_FALSE(saved);
    }
    fs::permissions(file().parent_path(), fs::perms::owner_all);
    // No temporary file is left beside the settings.
    int entries = 0;
    // The count shows that only aircoil.conf is left in the folder after the save, whether that
    // save succeeded or failed.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file().parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace aircoil::settings
