/*
 * Writes values to a small file and reads them back by index, then checks that damaged content
 * reads as undefined and that failed writes are reported.
 */
#include <gtest/gtest.h>

#include "save/MyFile.h"
#include "standin/TemporaryFiles.h"

namespace save {
namespace {

struct MyFileTest : testing::Test {
    standin::TemporaryFiles files;
    MyFile file{files, "note"};
};

TEST_F(MyFileTest, KeepsWhatIsAppendedUntilWrittenAnewOrRemoved) {
    const Value values[] = {"執事 と\nお嬢様", "", Value::list({"a", true})};
    for (const Value& value : values) {
        ASSERT_TRUE(file.append(value));
    }
    for (int index = 0; index < 3; ++index) {
        // A new object for each read, so the values must come from the file and not from memory.
        EXPECT_EQ(MyFile(files, "note").read(index), values[index]) << index;
    }

    // Replaces all three values: index 0 now gives 7 and index 1 nothing.
    ASSERT_TRUE(file.write(7));
    EXPECT_EQ(file.read().toInt(), 7);
    EXPECT_TRUE(file.read(1).isUndefined());

    EXPECT_TRUE(file.remove());
    EXPECT_FALSE(file.exists());
    EXPECT_TRUE(file.read().isUndefined());
}

TEST_F(MyFileTest, ReportsFailedWritesAndReadsNothingFromDamage) {
    for (const char* damage : {"garbage", "P !!!\n"}) {
        ASSERT_TRUE(files.write(files.storageFolder() / "note", damage));
        EXPECT_TRUE(file.read().isUndefined()) << damage;
    }
    files.failWrites = true;
    EXPECT_FALSE(file.write("new"));
    EXPECT_FALSE(file.append("more"));
}

}  // namespace
}  // namespace save
