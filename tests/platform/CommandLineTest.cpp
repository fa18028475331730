/*
 * Feeds flags and settings files to readSettings() and checks the settings, the printed answers
 * and the wording of errors. Flags and file are merged into one Settings, with flags winning, and
 * --help and --version yield no settings but write to the stream. Errors arrive as a runtime_error
 * of a single line that names the flag, or the file and line, at fault. The tests write their
 * files into a temporary folder, and a test that writes none runs without a settings file.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/desktop/CommandLine.h"
#include "standin/TemporaryFolder.h"
#include "support/FifoWatch.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Arguments = std::vector<std::string>;

class CommandLineTest : public testing::Test {
protected:
    // The default path is handed over as a function. An empty result means that the question was
    // answered in out and there is nothing to play.
    std::optional<Settings> read(const Arguments& arguments) {
        return readSettings(
            arguments, [this] { return std::filesystem::path(defaultConfig); }, out);
    }

    void expectOneLineError(const Arguments& arguments, const std::string& naming) {
        EXPECT_THAT([&] { read(arguments); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(naming), Not(HasSubstr("\n")))))
            << testing::PrintToString(arguments);
    }

    standin::TemporaryFolder folder;
    // Built from folder, so it must stay declared after it.
    const std::string defaultConfig = folder.path() / "settings.ini";
    std::ostringstream out;
};

TEST_F(CommandLineTest, WithNothingSaidItIsAnOfflineDesktop) {
    const Settings settings = read({}).value();
    EXPECT_EQ(settings.device, DeviceKind::WINDOWS);
    EXPECT_EQ(settings.apiHost, "");
    EXPECT_FALSE(settings.screen);
}

TEST_F(CommandLineTest, AFlagWinsOverTheConfigFile) {
    // Covers comments with # and ;, blank and indented lines, optional spaces around the equals
    // sign and quotes that are stripped. A store-scheme may hold several values and may be
    // repeated: "a b" and then "c" give a, b, c.
    std::ofstream(defaultConfig)
        << "# mine\n\nplatform = ios\n  screen=1170x2532\n; the folder\ndata-dir = \"my saves\"\n"
           "push-host = 127.0.0.1:9\nstore-scheme = a b\nstore-scheme = c\n";
    // The file's push-host needs an api-host, which comes from a flag here, so that rule has to be
    // checked after the merge.
    const Settings settings = read({"--platform", "android", "--api-host", "127.0.0.1:8443"}).value();
    EXPECT_EQ(settings.device, DeviceKind::ANDROID);
    EXPECT_EQ(settings.screen, (PixelSize{1170, 2532}));
    EXPECT_EQ(settings.dataDir, "my saves");
    EXPECT_EQ(settings.apiHost, "127.0.0.1:8443");
    EXPECT_EQ(settings.pushHost, "127.0.0.1:9");
    EXPECT_EQ(settings.storeSchemes, (std::vector<std::string>{"a", "b", "c"}));
    // A list given by flag replaces the file's list and does not add to it. The api-host is
    // repeated because the file still names a push-host.
    EXPECT_EQ(read({"--api-host", "127.0.0.1", "--store-scheme", "x"}).value().storeSchemes,
              std::vector<std::string>{"x"});

    const std::string other = folder.path() / "other.ini";
    std::ofstream(other) << "verbose = true\n";
    // The named file is read in place of the default one, whose platform = ios therefore has no
    // effect.
    const Settings fromOther = read({"--config", other}).value();
    EXPECT_TRUE(fromOther.verbose);
    EXPECT_EQ(fromOther.device, DeviceKind::WINDOWS);
}

TEST_F(CommandLineTest, HelpAndVersionAreAnsweredInsteadOfPlayed) {
    EXPECT_FALSE(read({"--version"}));
    EXPECT_THAT(out.str(), testing::MatchesRegex("Tivalune [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    // The version text is still in out, hence a search for a part of the help and not a match of
    // the whole.
    EXPECT_FALSE(read({"--help"}));
    EXPECT_THAT(out.str(), HasSubstr("--data-dir"));
}

TEST_F(CommandLineTest, ABadFlagGetsOneLineThatNamesIt) {
    // The last value is too large for a 32-bit int and must be refused, not wrapped around.
    for (const char* screen : {"640", "640x", "x1120", "0x0", "-640x1120", "640x1120x2", "99999999999x100"}) {
        expectOneLineError({std::string("--screen=") + screen}, "--screen");
    }
    expectOneLineError({"--platform", "other"}, "--platform");
    expectOneLineError({"--api-host", "https://127.0.0.1/"}, "--api-host");
    expectOneLineError({"--push-host", "127.0.0.1"}, "--push-host needs --api-host");
    expectOneLineError({"--ad-click-host", "127.0.0.1:8443"}, "--ad-click-host");
    expectOneLineError({"--attribution-key", "TOOSHORT"}, "--attribution-key");
    expectOneLineError({"--attribution-key", std::string(32, 'a')}, "--attribution-key");
    expectOneLineError({"--ca-file", "missing.pem"}, "missing.pem");
    // A file asked for by name has to exist, whereas a missing default file is no error.
    expectOneLineError({"--config", "missing.ini"}, "missing.ini");
    expectOneLineError({"--data-dir"}, "--data-dir");
    expectOneLineError({"--fullscreen"}, "--fullscreen");
}

TEST_F(CommandLineTest, ABadConfigLineGetsOneLineThatNamesTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"platfrom = ios", "line 2: 'platfrom' is not a setting"},
        {"help = true", "line 2: 'help' is not a setting"},
        {"[section]", "line 2: '[section]' is not 'name = value'"},
        {"screen 480x840", "line 2: 'screen 480x840' is not 'name = value'"},
        {"= ios", "line 2: '= ios' is not 'name = value'"},
        {"screen = big", "line 2: --screen: 'big' is not WxH"},
        {"verbose = maybe", "line 2: verbose is true or false, not 'maybe'"},
        {"platform = ios\nplatform = android", "line 3: platform is set already on line 2"},
    };
    for (const auto& [lines, complaint] : cases) {
        // Opening the stream empties the file of the previous case. The comment line comes first
        // so that the complaint must count it, which makes the case's own first line number 2.
        std::ofstream(defaultConfig) << "# mine\n" << lines << "\n";
        expectOneLineError({}, defaultConfig + ", " + complaint);
    }
}

TEST_F(CommandLineTest, ASettingsFileFromAnotherEditorIsReadAndOneThatIsNotTextIsCalledSo) {
    // A byte order mark at the start, CRLF line ends, and UTF-8 text and a tab in a comment are
    // all accepted.
    std::ofstream(defaultConfig)
        << "\xEF\xBB\xBFscreen = 480x840\r\n# \xE8\xA8\xAD\xE5\xAE\x9A\tmine\r\nverbose = true\r\n";
    const Settings settings = read({}).value();
    EXPECT_EQ(settings.screen, (PixelSize{480, 840}));
    EXPECT_TRUE(settings.verbose);

    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain literal would end. The other cases are a
    // cut-off UTF-8 sequence, control characters, which count even inside a comment, and a byte
    // order mark that is not at the start.
    const std::pair<std::string, int> cases[] = {
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, 1},
        {"# mine\nscreen = 480x840\0junk\n"s, 2},
        {"platform = ios\xC3\n", 1},
        {"# \x1b[31mred\n", 1},
        {"# \xC2\x85\n", 1},
        {"verbose = true\n\xEF\xBB\xBF\n", 2},
    };
    for (const auto& [bytes, lineNo] : cases) {
        // Binary mode keeps the line ends as they are written here on every platform.
        std::ofstream(defaultConfig, std::ios::binary) << bytes;
        EXPECT_THAT([&] { read({}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StrEq(defaultConfig + ", line " + std::to_string(lineNo) + ": the file is not text")))
            << testing::PrintToString(bytes);
    }
}

TEST_F(CommandLineTest, ASettingsFileThatIsNoFileIsRefusedWithoutBeingWaitedOn) {
    const std::string named = folder.path() / "named.ini";
    // Opening a FIFO for reading blocks until somebody writes to it, so the kind of file must be
    // checked before it is opened.
    const support::FifoWatch fifo(named);
    ASSERT_TRUE(fifo.made());
    expectOneLineError({"--config", named}, named + ": not a file");
    // The version is answered even though the named settings file could not be used.
    EXPECT_FALSE(read({"--config", named, "--version"}));
    std::filesystem::create_directory(defaultConfig);
    expectOneLineError({}, defaultConfig + ": not a file");
    EXPECT_FALSE(fifo.waitedOn());
}

TEST_F(CommandLineTest, HelpListsTheSettingsInTheWordsOfTheReadme) {
    read({"--help"});
    // Matches two spaces, the flag, a gap of at least two spaces and the description. A
    // description that runs on to a second line would not be joined to the first.
    const std::regex helpLine("  (--[^ ].*?)  +(.*)");
    std::vector<std::string> inHelp;
    std::istringstream help(out.str());
    for (std::string line; std::getline(help, line);) {
        if (std::smatch parts; std::regex_match(line, parts, helpLine) && parts[1] != "--version") {
            inHelp.push_back(parts.str(1) + ": " + parts.str(2));
        }
    }

    const std::regex tableRow("\\| `(--[^`]*)` \\| (.*) \\|");
    // Undoes the table's markup, the backticks and the bar escaped as \|, so that both lists hold
    // plain words.
    const auto plain = [](std::string text) {
        text = std::regex_replace(text, std::regex("\\\\\\|"), "|");
        return std::regex_replace(text, std::regex("`"), "");
    };
    std::vector<std::string> inReadme;
    std::ifstream readme(README_FILE);
    for (std::string line; std::getline(readme, line);) {
        if (std::smatch parts; std::regex_match(line, parts, tableRow)) {
            inReadme.push_back(plain(parts.str(1)) + ": " + plain(parts.str(2)));
        }
    }
    // Compares order as well as wording.
    EXPECT_EQ(inHelp, inReadme);
    // Two empty lists would be equal too, if neither expression matched any longer. The number has
    // to follow when a setting is added or removed.
    EXPECT_EQ(inHelp.size(), 13U);
}

}  // namespace
}  // namespace platform
