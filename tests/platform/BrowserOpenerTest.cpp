/*
 * Puts a small script in the place of xdg-open and reads back the arguments it was started with,
 * to show that a URL arrives whole and that anything else starts nothing.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/desktop/BrowserOpener.h"
#include "standin/TemporaryFiles.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

/// The only xdg-open on the path is the one that a test writes.
class BrowserOpenerTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so normalPath already holds the old value.
    // The destructor puts it back because the environment belongs to the whole process.
    BrowserOpenerTest() { setenv("PATH", files.storageFolder().c_str(), 1); }
    ~BrowserOpenerTest() override { setenv("PATH", normalPath.c_str(), 1); }

    const std::string normalPath = std::getenv("PATH");
    standin::TemporaryFiles files;
    BrowserOpener opener;
};

TEST_F(BrowserOpenerTest, PassesAUrlUntouchedAndNothingThatIsNoUrl) {
    const auto program = files.storageFolder() / "xdg-open";
    const auto seen = files.storageFolder() / "xdg-open.seen";
    // Brackets around each argument would show a URL that was split, and appending would show a
    // start by one of the refused inputs.
    ASSERT_TRUE(files.write(program, "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.seen\"\n"));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    for (const char* refused : {"", "--help", "/bin/sh", "FILE:///bin/sh"}) {
        EXPECT_FALSE(opener.open(refused)) << refused;
    }
    const std::string url = "https://127.0.0.1/?a=$(id)&b='; echo *";
    EXPECT_TRUE(opener.open(url));
    // The script runs in a process of its own and may write after open() has returned.
    ASSERT_TRUE(support::pollUntil([] {}, [&] { return files.size(seen) > 0u; }));
    EXPECT_EQ(files.read(seen), "[" + url + "]");
}

TEST_F(BrowserOpenerTest, TellsWhenThereIsNoBrowser) {
    EXPECT_FALSE(opener.open("https://127.0.0.1/"));
}

}  // namespace
}  // namespace platform
