#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/desktop/CommandLine.h"
#include "standin/TemporaryFolder.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Arguments = std::vector<std::string>;

class CommandLineTest : public testing::Test {
protected:
    std::optional<Settings> read(const Arguments& arguments) { return readSettings(arguments, defaultConfig, out); }

    void expectOneLineError(const Arguments& arguments, const std::string& naming) {
        EXPECT_THAT([&] { read(arguments); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(naming), Not(HasSubstr("\n")))))
            << testing::PrintToString(arguments);
    }

    standin::TemporaryFolder folder;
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
    std::ofstream(defaultConfig) << "# mine\nplatform = ios\nscreen = 1170x2532\ndata-dir = \"my saves\"\n";
    const Settings settings = read({"--platform", "android", "--api-host", "127.0.0.1:8443"}).value();
    EXPECT_EQ(settings.device, DeviceKind::ANDROID);
    EXPECT_EQ(settings.screen, (PixelSize{1170, 2532}));
    EXPECT_EQ(settings.dataDir, "my saves");
    EXPECT_EQ(settings.apiHost, "127.0.0.1:8443");

    const std::string other = folder.path() / "other.ini";
    std::ofstream(other) << "verbose = true\n";
    const Settings fromOther = read({"--config", other}).value();
    EXPECT_TRUE(fromOther.verbose);
    EXPECT_EQ(fromOther.device, DeviceKind::WINDOWS);
}

TEST_F(CommandLineTest, HelpAndVersionAreAnsweredInsteadOfPlayed) {
    EXPECT_FALSE(read({"--version"}));
    EXPECT_THAT(out.str(), testing::MatchesRegex("Tivalune [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_FALSE(read({"--help"}));
    EXPECT_THAT(out.str(), HasSubstr("--data-dir"));
}

TEST_F(CommandLineTest, ABadFlagGetsOneLineThatNamesIt) {
    for (const char* screen : {"640", "640x", "x1120", "0x0", "-640x1120", "640x1120x2", "99999999999x100"}) {
        expectOneLineError({std::string("--screen=") + screen}, "--screen");
    }
    expectOneLineError({"--platform", "other"}, "--platform");
    expectOneLineError({"--api-host", "https://127.0.0.1/"}, "--api-host");
    expectOneLineError({"--push-host", "127.0.0.1"}, "--api-host");
    expectOneLineError({"--attribution-key", "TOOSHORT"}, "--attribution-key");
    expectOneLineError({"--attribution-key", std::string(32, 'a')}, "--attribution-key");
    expectOneLineError({"--ca-file", "missing.pem"}, "missing.pem");
    expectOneLineError({"--config", "missing.ini"}, "missing.ini");
    expectOneLineError({"--data-dir"}, "--data-dir");
    expectOneLineError({"--fullscreen"}, "--fullscreen");
}

TEST_F(CommandLineTest, ABadConfigLineGetsOneLineThatNamesIt) {
    std::ofstream(defaultConfig) << "platfrom = ios\n";
    expectOneLineError({}, "platfrom");
    expectOneLineError({}, defaultConfig);
    std::ofstream(defaultConfig) << "screen = big\n";
    expectOneLineError({}, "screen");
}

}  // namespace
}  // namespace platform
