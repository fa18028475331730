/*
 * Opens the save store on real files, changes the live file or the backup from outside, opens it
 * again and checks what was loaded, shown and left on disk. Many tests begin with "old" in the
 * backup and "new" in the live file, so the name read after a restart tells which of them was
 * used. File times steer the recovery: a damaged live file no newer than a sound backup is
 * replaced without a word, a newer one only when the button is pressed. The tests therefore set
 * those times themselves.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "save/Device.h"
#include "save/ErrorTexts.h"
#include "support/FifoWatch.h"
#include "support/ReadOnlyFolder.h"

namespace save {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Store : public testing::Test, protected Bench {
protected:
    // Fetched through the device on each call, because a restart replaces the store and its data
    // with it.
    Data& data() { return device.so->data; }

    /// Runs SQL on the live file behind the store's back.
    std::vector<SqlRow> sql(const std::string& text) { return Database(device.live, Database::Mode::CREATE).run(text); }

    // Returns nothing because ASSERT_TRUE needs that; a failure leaves this helper but not the
    // test that called it.
    void writeFile(const fs::path& file, const std::string& bytes) { ASSERT_TRUE(device.files.write(file, bytes)); }

    /// A device that has never started.
    void startAfresh() {
        // The store is closed before its files are removed.
        device.so.reset();
        for (const auto& entry : fs::directory_iterator(device.files.storageFolder())) {
            fs::remove(entry);
        }
        device.restart();
    }

    /// Leaves "old" in the backup and "new" in the live file, and ends the store.
    void playTwoScenes() {
        // The backup falls between the two saves, which is what makes the files differ.
        ASSERT_TRUE(device.saveAs("old") && device.so->backupEXE() && device.saveAs("new"));
        device.so.reset();
    }

    /// Wrecks the last page but leaves the header, so that SQLite still opens the file.
    void corrupt(const fs::path& file, std::chrono::seconds newerThanBackup = 0s) {
        constexpr std::size_t PAGE = 4096;
        std::string bytes = *device.files.read(file);
        // Overwrites the final 4096 bytes; the file must be longer than one page for its header to
        // survive.
        writeFile(file, bytes.replace(bytes.size() - PAGE, PAGE, PAGE, 'x'));
        // The write above made the file the newest, so its time is set from the backup's. The
        // backup must therefore exist; 0s gives both the same age and 1s makes this file newer.
        fs::last_write_time(file, fs::last_write_time(device.backup) + newerThanBackup);
    }
};

TEST_F(Store, KeepsOneRowForEachKey) {
    // A plain value is stored with type P, nested lists as AA. There each cell ends with a tab and
    // each row with a line break: the empty first element gives "\n", and the row of an empty cell
    // and 100 gives "\t100\t\n".
    data() = {{"count", 3}, {"flag", true}, {"rows", Value::list({{}, Value::list({{}, 100})})}};
    ASSERT_TRUE(device.so->flush());
    EXPECT_THAT(
        sql("SELECT * FROM etc_data_zib ORDER BY key"),
        ElementsAre(SqlRow{"count", "3", "P"}, SqlRow{"flag", "true", "P"}, SqlRow{"rows", "\n\t100\t\n", "AA"}));

    device.restart();
    // The number comes back as text, since the row does not tell the two apart.
    EXPECT_EQ(data()["count"], Value("3"));
    data()["rows"][1][1] = 1;  // A change deep inside must not reach the snapshot.
    data()["flag"] = nullptr;
    // Setting a key to null removes its row, whereas erasing it from the data leaves the row as it
    // was: "count" is still 3 below and "flag" is gone.
    data().erase("count");
    ASSERT_TRUE(device.so->flush());
    EXPECT_THAT(sql("SELECT * FROM etc_data_zib ORDER BY key"),
                ElementsAre(SqlRow{"count", "3", "P"}, SqlRow{"rows", "\n\t1\t\n", "AA"}));
}

TEST_F(Store, WritesAndBacksUpOnlyWhatChanged) {
    EXPECT_EQ(device.files.size(device.backup), 0u) << "a first start makes a backup at once";
    data()["count"] = "3";
    ASSERT_TRUE(device.so->flush() && device.so->backupEXE());
    const auto before = device.files.read(device.live);
    EXPECT_EQ(device.files.read(device.backup), before);

    // With the backup gone, a needless copy would show by the file coming back.
    fs::remove(device.backup);
    // The number 3 is stored just like the text "3", and looking up a key that was never set
    // stores nothing. So there is nothing to write, and both calls succeed without touching a
    // file.
    data()["count"] = 3;
    EXPECT_TRUE(data()["never set"].isNull());
    ASSERT_TRUE(device.so->flush() && device.so->backupEXE());
    EXPECT_EQ(device.files.read(device.live), before);
    EXPECT_FALSE(fs::exists(device.backup));
}

TEST_F(Store, AFailedFlushWritesNothingAndIsMadeUpByTheNext) {
    ASSERT_TRUE(device.saveAs("old"));
    // Refuses the row of 'z' alone, so the flush fails although "name" could be written. That
    // "old" stays shows that a flush goes through as a whole or not at all.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON etc_data_zib WHEN new.key = 'z' BEGIN SELECT RAISE(ABORT, 'no'); END");
    data()["z"] = 1;
    EXPECT_FALSE(device.saveAs("new"));
    EXPECT_THAT(sql("SELECT value FROM etc_data_zib"), ElementsAre(SqlRow{"old"}));

    sql("DROP TRIGGER refuse");
    // No value is set again in between: the changes of the failed flush are still pending and go
    // out with this one.
    EXPECT_TRUE(device.so->flush());
    EXPECT_EQ(device.nameAfterRestart(), "new");
}

TEST_F(Store, AWriteThatFailsIsToldOnceAndAtEachSceneChangeUntilOneSucceeds) {
    const auto refuseWrites = [&] {
        sql("CREATE TRIGGER refuse BEFORE INSERT ON etc_data_zib BEGIN SELECT RAISE(ABORT, 'no'); END");
    };
    const struct {
        const char* cause;
        // Starts the failure and returns a guard that ends it. A shared_ptr runs its deleter even
        // when it holds a null pointer, so leaving the scope undoes the failure.
        std::function<std::shared_ptr<void>()> fail;
        const char* told;
    } cases[] = {
        {"a full disk",
         [&] {
             refuseWrites();
             // The trigger's error is the same as in the last case; the low free space alone makes
             // the message speak of a full disk.
             device.files.freeBytes = 40'000'000;
             return std::shared_ptr<void>(nullptr, [&](void*) {
                 sql("DROP TRIGGER refuse");
                 device.files.freeBytes = 10'000'000'000;
             });
         },
         "空き容量が足りず、進行状況を保存できていません"},
        {"a read-only folder", [&] { return std::make_shared<support::ReadOnlyFolder>(device.files.storageFolder()); },
         "書き込む権限がなく、進行状況を保存できていません"},
        {"any other failure",
         [&] {
             refuseWrites();
             return std::shared_ptr<void>(nullptr, [&](void*) { sql("DROP TRIGGER refuse"); });
         },
         "書き込みに失敗し、進行状況を保存できていません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        startAfresh();
        ASSERT_TRUE(device.saveAs("old"));
        // Drops anything told before the failure, since the lines are counted exactly below.
        device.notices.clear();
        {
            const auto failing = c.fail();
            EXPECT_FALSE(device.saveAs("new"));
            EXPECT_FALSE(device.so->flush());
            EXPECT_THAT(device.notices, ElementsAre(c.told)) << "once, however often it fails";
            // The game backs up at a scene change, and this is where the failure may be told a
            // second time.
            device.so->backupEXE();
            EXPECT_THAT(device.notices, ElementsAre(c.told, c.told)) << "again at a scene change";
        }
        // The failure has ended with the scope above, and "new" is still unwritten here. The
        // second call shows that no further line follows.
        device.so->backupEXE();
        device.so->backupEXE();
        EXPECT_EQ(device.notices.size(), 2u) << "nothing once it is written";
        EXPECT_EQ(device.error.message, "");
        EXPECT_EQ(device.nameAfterRestart(), "new");
    }
    // What a full disk answers, whatever room it reports.
    EXPECT_EQ(errorTexts::unsaved(SqlError(13, "database or disk is full"), false), cases[0].told);
}

TEST_F(Store, DamagedRowsLoadAndCanBeWrittenAgain) {
    // Rows without a value, without a type, with an unknown type and with text that does not fit
    // its type.
    sql("INSERT INTO etc_data_zib VALUES ('a', NULL, 'P'), ('b', NULL, 'AA'), ('c', '7', 'XYZ'), ('d', '8', NULL),"
        "('e', 'no line end', 'VVI')");
    device.restart();
    EXPECT_EQ(data()["c"].toInt(), 7);
    for (const char* key : {"a", "b", "c", "d", "e"}) {
        data()[key] = "mended";
    }
    ASSERT_TRUE(device.so->flush());
    // One distinct row for five keys: the type is replaced along with the value, so no odd type
    // stays behind.
    EXPECT_THAT(sql("SELECT DISTINCT value, type FROM etc_data_zib"), ElementsAre(SqlRow{"mended", "P"}));
}

TEST_F(Store, AMissingOrEmptyLiveFileStartsFromTheBackup) {
    playTwoScenes();
    fs::remove(device.live);
    EXPECT_EQ(device.nameAfterRestart(), "old");

    // Second round: the live file exists but is empty, and the backup cannot be copied over it.
    // The store then refuses writes and offers the button, and a later start recovers once copying
    // works.
    device.so.reset();
    writeFile(device.live, "");
    device.files.failWrites = true;
    EXPECT_FALSE(device.restart().flush()) << "an empty save must not start while the backup cannot be copied";
    EXPECT_EQ(device.error.buttonLabel, errorTexts::RESTORE_BUTTON);

    device.files.failWrites = false;
    EXPECT_EQ(device.nameAfterRestart(), "old");
    EXPECT_EQ(device.error.message, "");
}

TEST_F(Store, ACorruptLiveFileNoNewerThanTheBackupIsReplacedSilently) {
    playTwoScenes();
    // Given the backup's own time, since an equal age still counts as no newer.
    corrupt(device.live);
    EXPECT_EQ(device.nameAfterRestart(), "old");
    EXPECT_EQ(device.error.message, "");
    EXPECT_TRUE(device.saveAs("again"));
}

TEST_F(Store, ALiveFileWhoseKeyIndexLostRowsIsReplacedToo) {
    // As a damaged journal can leave it: the pages are sound, but the index no longer holds the row.
    playTwoScenes();
    // Pages are counted from 0 here, so bytes 8192 to 12287 are exchanged.
    constexpr std::size_t PAGE = 4096, INDEX_PAGE = 2;
    const fs::path emptied = device.file("emptied.db");
    ASSERT_TRUE(device.files.copy(device.live, emptied));
    // Deleting in a copy gives an index page that is well formed but empty. Put into the live
    // file, it contradicts the table page, which still holds the row.
    Database(emptied, Database::Mode::READ_WRITE).run("DELETE FROM etc_data_zib");
    std::string bytes = *device.files.read(device.live);
    writeFile(device.live,
              bytes.replace(INDEX_PAGE * PAGE, PAGE, device.files.read(emptied)->substr(INDEX_PAGE * PAGE, PAGE)));
    fs::last_write_time(device.live, fs::last_write_time(device.backup));

    EXPECT_EQ(device.nameAfterRestart(), "old");
    EXPECT_EQ(device.error.message, "");
}

TEST_F(Store, ANewerCorruptLiveFileIsReplacedOnlyByTheButton) {
    playTwoScenes();
    // 3:00 UTC is 12:00 in Japan, so the message must read 12時0分5秒.
    const auto noonInJapan = std::chrono::sys_days(2025y / 4 / 1) + 3h + 5s;
    fs::last_write_time(device.backup, std::chrono::file_clock::from_sys(noonInJapan));
    corrupt(device.live, 1s);
    const auto damaged = device.files.read(device.live);

    EXPECT_TRUE(device.restart().data.empty());
    EXPECT_THAT(device.error.message, AllOf(HasSubstr("エラーコード：1　\tセーブデータの読み込みに失敗しました。"),
                                            HasSubstr("バックアップは  【2025年4月1日 12時0分5秒】")));
    // Until the player decides, neither a save nor a backup may go through, and the damaged file
    // must keep its bytes.
    EXPECT_FALSE(device.saveAs("lost"));
    EXPECT_FALSE(device.so->backupEXE());
    EXPECT_EQ(device.files.read(device.live), damaged);

    // SQLite would apply a journal left beside the file to the restored save, so the restore has
    // to remove it.
    writeFile(device.file("zibDB.db-journal"), "left by the damaged file");
    // A copy, because the press shows a new message, which overwrites the stored function while it
    // runs, and because it is pressed a second time below.
    const auto press = device.error.onButton;
    press();
    EXPECT_EQ(device.error.message, errorTexts::RESTORED);
    EXPECT_EQ(device.error.buttonLabel, "");
    EXPECT_FALSE(fs::exists(device.file("zibDB.db-journal")));
    // With writes failing, a second restore could not succeed and would change the message, so the
    // unchanged message shows that the press was ignored.
    device.files.failWrites = true;
    press();
    EXPECT_EQ(device.error.message, errorTexts::RESTORED) << "only the first press counts";
    // The restored save is taken up by the next start, not by this store.
    EXPECT_FALSE(device.so->flush());
    EXPECT_EQ(device.nameAfterRestart(), "old");
}

TEST_F(Store, ACorruptBackupNeverReplacesTheLiveFile) {
    playTwoScenes();
    corrupt(device.backup);
    writeFile(device.live, std::string(2000, '?'));
    // Older than the backup, which would normally mean a silent replacement; with the backup
    // damaged as well, the store asks instead, and the button then refuses.
    fs::last_write_time(device.live, fs::last_write_time(device.backup) - 1s);

    device.restart();
    ASSERT_EQ(device.error.buttonLabel, errorTexts::RESTORE_BUTTON);
    // Calls a copy, since showing the result replaces the function that is running.
    std::function(device.error.onButton)();
    EXPECT_EQ(device.error.message, errorTexts::NOT_RESTORED);
    EXPECT_EQ(device.files.read(device.live), std::string(2000, '?'));
}

TEST_F(Store, TheBackupSurvivesAFailedCopyAndALiveFileThatWentBad) {
    ASSERT_TRUE(device.saveAs("old") && device.so->backupEXE() && device.saveAs("new"));
    const auto goodBackup = device.files.read(device.backup);
    const auto goodLive = device.files.read(device.live);

    // Failed copying, a damaged live file and an empty one must each make the backup fail and
    // leave the earlier one as it was.
    device.files.failWrites = true;
    EXPECT_FALSE(device.so->backupEXE());
    device.files.failWrites = false;
    corrupt(device.live);
    EXPECT_FALSE(device.so->backupEXE());
    writeFile(device.live, "");
    EXPECT_FALSE(device.so->backupEXE());
    // A damaged journal can leave a sound file with a vast empty tail, which must not be read into memory.
    writeFile(device.live, *goodLive);
    // 1 << 38 is 274877906944, the size that the log line must name.
    fs::resize_file(device.live, std::uintmax_t{1} << 38);
    EXPECT_FALSE(device.so->backupEXE());
    EXPECT_TRUE(device.log.contains("zibDB.db: 274877906944 bytes are more than a save holds"));
    EXPECT_EQ(device.files.read(device.backup), goodBackup);

    writeFile(device.live, *goodLive);
    // The refused attempts did not count as a backup, so this one still copies although nothing
    // was saved since.
    EXPECT_TRUE(device.so->backupEXE()) << "it stayed stale";
    EXPECT_EQ(device.files.read(device.backup), goodLive);
}

TEST_F(Store, ALiveTableOfOtherColumnsIsRecoveredAsADamagedFile) {
    // The third table has the right column names but declares no key, and is treated as damaged
    // like the others.
    for (const char* columns :
         {"key TEXT, value TEXT", "id INTEGER PRIMARY KEY, blob BLOB", "key TEXT, value TEXT, type TEXT"}) {
        for (const bool newer : {false, true}) {
            SCOPED_TRACE(testing::Message() << columns << (newer ? ", newer" : ", older"));
            startAfresh();
            playTwoScenes();
            const auto goodBackup = device.files.read(device.backup);
            fs::remove(device.live);
            Database(device.live, Database::Mode::CREATE)
                .run(std::string("CREATE TABLE etc_data_zib (") + columns +
                     "); INSERT INTO etc_data_zib DEFAULT VALUES");
            // Creating the table made the file new, so its age is set from the backup's
            // afterwards.
            fs::last_write_time(device.live, fs::last_write_time(device.backup) + (newer ? 1s : -1s));

            device.restart();
            // Starting on such a table must not carry it over into the backup.
            EXPECT_EQ(device.files.read(device.backup), goodBackup);
            if (newer) {
                EXPECT_THAT(device.error.message, HasSubstr("エラーコード：1"));
                ASSERT_EQ(device.error.buttonLabel, errorTexts::RESTORE_BUTTON);
                std::function(device.error.onButton)();
                EXPECT_EQ(device.error.message, errorTexts::RESTORED);
            } else {
                EXPECT_EQ(device.error.message, "");
            }
            EXPECT_EQ(device.nameAfterRestart(), "old");
        }
    }
}

// Only something other than the game can put such a table in place while it runs. Over a backup that holds a save
// the copy is refused anyway; over one that holds none, such as the empty file of an early build, it must not be
// made either: the backup is also what a transfer sends.
TEST_F(Store, ALiveTableOfOtherColumnsThatAppearsInPlayIsNeverBackedUp) {
    // Closed first, so that the next start finds the empty backup and play goes on with it.
    device.so.reset();
    writeFile(device.backup, "");
    device.restart();
    ASSERT_TRUE(device.saveAs("new"));
    fs::remove(device.live);
    Database(device.live, Database::Mode::CREATE)
        .run("CREATE TABLE etc_data_zib (key TEXT, value TEXT); INSERT INTO etc_data_zib VALUES ('name', 'other')");

    EXPECT_FALSE(device.so->backupEXE());
    EXPECT_EQ(fs::file_size(device.backup), 0U);
}

TEST_F(Store, ABackupThatHoldsNoSaveIsNoBackup) {
    // One backup is an empty file, the other a sound database without the save's table.
    for (const std::string backup : {"", "CREATE TABLE other (a)"}) {
        // With a usable backup the older live file would be replaced silently; here both ages must
        // lead to the button.
        for (const auto age : {-1s, 1s}) {
            SCOPED_TRACE(testing::Message() << '"' << backup << "\", live " << age.count());
            startAfresh();
            playTwoScenes();
            fs::remove(device.backup);
            writeFile(device.backup, "");
            if (!backup.empty()) Database(device.backup, Database::Mode::CREATE).run(backup);
            // Comes after the new backup is in place, because the age is taken from that file.
            corrupt(device.live, age);
            const auto damaged = device.files.read(device.live);

            device.restart();
            EXPECT_THAT(device.error.message, HasSubstr("バックアップは  【日時不明】"));
            ASSERT_EQ(device.error.buttonLabel, errorTexts::RESTORE_BUTTON);
            std::function(device.error.onButton)();
            EXPECT_EQ(device.error.message, errorTexts::NOT_RESTORED);
            // With nothing to restore from, the button must leave the damaged file as it is.
            EXPECT_EQ(device.files.read(device.live), damaged);
        }
    }
}

TEST_F(Store, ALiveFileThatIsNoFileIsADamagedOneAndIsNeverWaitedOn) {
    for (const bool isFolder : {false, true}) {
        for (const auto age : {-1s, 1s}) {
            SCOPED_TRACE(testing::Message() << (isFolder ? "a folder" : "a FIFO") << ", live " << age.count());
            startAfresh();
            playTwoScenes();
            fs::remove(device.live);
            std::optional<support::FifoWatch> fifo;
            if (isFolder) {
                fs::create_directory(device.live);
            } else {
                // Opening a FIFO to read normally blocks until someone writes to it, which would
                // hang the start; the watch tells whether the store did so.
                ASSERT_TRUE(fifo.emplace(device.live).made());
            }
            fs::last_write_time(device.live, fs::last_write_time(device.backup) + age);

            device.restart();
            if (fifo) {
                EXPECT_FALSE(fifo->waitedOn());
            }
            // A FIFO can be replaced as a damaged file is; a folder cannot, and is left as it is.
            if (!isFolder && age < 0s) {
                EXPECT_EQ(device.error.message, "");
                EXPECT_EQ(device.so->data["name"], Value("old"));
                continue;
            }
            EXPECT_THAT(device.error.message, HasSubstr("セーブデータの読み込みに失敗しました。"));
            ASSERT_EQ(device.error.buttonLabel, errorTexts::RESTORE_BUTTON);
            std::function(device.error.onButton)();
            EXPECT_EQ(device.error.message, isFolder ? errorTexts::NOT_RESTORED : errorTexts::RESTORED);
            EXPECT_EQ(fs::is_directory(device.live), isFolder);
        }
    }
}

TEST_F(Store, ABackupThatIsNoFileIsNoBackupAndIsLoggedOnce) {
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder ? "a folder" : "a FIFO");
        startAfresh();
        playTwoScenes();
        fs::remove(device.backup);
        std::optional<support::FifoWatch> fifo;
        if (isFolder) {
            fs::create_directory(device.backup);
        } else {
            ASSERT_TRUE(fifo.emplace(device.backup).made());
        }
        // The log line is counted below, so what earlier starts logged must be gone.
        device.log.clear();

        // A sound live file is enough to play on: no error is shown, and saving works while both
        // backups are refused.
        EXPECT_EQ(device.nameAfterRestart(), "new");
        EXPECT_EQ(device.error.message, "");
        EXPECT_TRUE(device.saveAs("newer"));
        EXPECT_FALSE(device.so->backupEXE());
        EXPECT_FALSE(device.so->backupEXE());
        // One line for the start and both refused backups together.
        EXPECT_EQ(device.log.count("zibDB_BACKUP.db: not a file, so the save has no backup"), 1);
        EXPECT_EQ(fs::status(device.backup).type(), isFolder ? fs::file_type::directory : fs::file_type::fifo);

        device.so.reset();
        // Older than the backup, yet not replaced, because a folder or a FIFO offers nothing to
        // restore.
        corrupt(device.live, -1s);
        device.restart();
        if (fifo) {
            EXPECT_FALSE(fifo->waitedOn());
        }
        EXPECT_THAT(device.error.message, HasSubstr("バックアップは  【日時不明】"));
        ASSERT_EQ(device.error.buttonLabel, errorTexts::RESTORE_BUTTON);
        std::function(device.error.onButton)();
        EXPECT_EQ(device.error.message, errorTexts::NOT_RESTORED);
    }
}

TEST_F(Store, ATableThatCannotBeMadeStopsItWithoutAButton) {
    device.so.reset();
    fs::remove(device.live);
    // The view takes the name of the store's table, so the table can neither be used nor created.
    Database(device.live, Database::Mode::CREATE).run("CREATE VIEW etc_data_zib AS SELECT 1 AS key");
    EXPECT_FALSE(device.restart().flush());
    EXPECT_THAT(device.error.message, testing::StartsWith("SQLエラー<br>-------------------<br><br>1<br>"));
    EXPECT_EQ(device.error.buttonLabel, "");
}

TEST_F(Store, NeedsFiftyMegabytes) {
    playTwoScenes();
    device.files.freeBytes = 49'999'999;
    // Nothing is loaded below the limit, but the file is kept: one byte more and the next start
    // finds "new" again.
    EXPECT_EQ(device.nameAfterRestart(), "");
    EXPECT_EQ(device.error.message,
              "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte");
    EXPECT_FALSE(device.saveAs("lost"));

    device.files.freeBytes = 50'000'000;
    EXPECT_EQ(device.nameAfterRestart(), "new");
}

TEST_F(Store, APhoneNeedsTheMasterFile) {
    // Takes effect at the next restart, which builds the platform anew from the settings.
    device.settings.device = platform::DeviceKind::ANDROID;
    EXPECT_TRUE(device.restart().flush()) << "the shipped one opens";

    // The empty asset folder takes the shipped master away. A master that is absent and one that
    // cannot be read give different messages, and either one stops writing.
    const fs::path master = device.files.useEmptyAssetFolder() / "zibDB_Master.db";
    EXPECT_FALSE(device.restart().flush());
    EXPECT_EQ(device.error.message, "マスターデータが存在しません");

    writeFile(master, std::string(2000, '?'));
    EXPECT_FALSE(device.restart().flush());
    EXPECT_THAT(device.error.message, HasSubstr("エラーコード：3　マスターデータの読み込みに失敗しました。"));

    fs::remove(master);
    // On Windows the same start succeeds without the master file.
    device.settings.device = platform::DeviceKind::WINDOWS;
    EXPECT_TRUE(device.restart().flush());
}

}  // namespace
}  // namespace save
