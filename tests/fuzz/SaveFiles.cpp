// A save file as the store finds it at a start. The first byte says where the input lies and what lies beside it;
// the rest is the file. Whatever the file holds, the store opens, or shows an error and writes nothing, and a good
// file beside a bad one is never lost. What the store says it has written, it reads back.

#include <filesystem>
#include <utility>

#include "Fuzz.h"
#include "Store.h"
#include "save/ErrorTexts.h"
#include "save/Migration.h"

namespace {

namespace fs = std::filesystem;
using save::Value;

enum Layout : std::uint8_t {
    INPUT_IS_BACKUP = 1,   ///< Else it is the live file.
    GOOD_BESIDE = 2,       ///< A good save is the other file; else there is none.
    INPUT_IS_NEWER = 4,    ///< The input is dated after the other file.
    INPUT_IS_JOURNAL = 8,  ///< The input is the journal of a good live file, left by a crash.
    ON_A_PHONE = 16,       ///< Else on a desktop.
};

const char* const GOOD_NAME = "good";

fuzz::Store& storeFor(bool onPhone) {
    static fuzz::Store desktop;
    static fuzz::Store phone(platform::DeviceKind::IOS);
    return onPhone ? phone : desktop;
}

/// A save written by the store itself, as the game leaves one.
const std::string& goodSave() {
    static const std::string bytes = [] {
        fuzz::Store& store = storeFor(false);
        store.wipe();
        save::MySqlLite& so = store.open();
        so.data["name"] = GOOD_NAME;
        so.data["stages"] = save::Value::List{{5, 5, 3}, Value::Element::INT};
        so.data["System.MigrationNo"] = 1;
        if (!so.flush()) fuzz::fail("the store cannot write a new save");
        store.close();
        return *store.device().files.read(store.live());
    }();
    return bytes;
}

void write(fuzz::Store& store, const fs::path& file, std::string_view bytes) {
    if (!store.device().files.write(file, bytes)) fuzz::fail("cannot write " + file.string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::uint8_t layout = data[0];
    const std::string_view file = fuzz::asText(data + 1, size - 1);
    const std::string& good = goodSave();
    fuzz::Store& store = storeFor(layout & ON_A_PHONE);
    auto& disk = store.device().files;
    store.wipe();

    const bool inputIsJournal = layout & INPUT_IS_JOURNAL;
    const bool inputIsBackup = !inputIsJournal && (layout & INPUT_IS_BACKUP);
    const bool goodBeside = inputIsJournal || (layout & GOOD_BESIDE);
    fs::path input = inputIsBackup ? store.backup() : store.live();
    fs::path other = inputIsBackup ? store.live() : store.backup();
    if (inputIsJournal) other = std::exchange(input, fs::path(store.live()) += "-journal");
    if (goodBeside) write(store, other, good);
    write(store, input, file);
    if (goodBeside) {
        const auto shift = std::chrono::seconds(layout & INPUT_IS_NEWER ? -10 : 10);
        fs::last_write_time(other, fs::last_write_time(input) + shift);
    }

    save::MySqlLite& so = store.open();
    if (!store.shown.message.empty()) {
        // A stopped store has not written over the backup, and its button puts the backup in place or says not.
        if (goodBeside && !inputIsBackup && !inputIsJournal) {
            fuzz::check(disk.read(store.backup()) == good, "a bad live file cost the backup");
        }
        if (!store.shown.onButton) return 0;
        const auto backupBefore = disk.read(store.backup());
        store.shown.onButton();
        if (store.shown.message == save::errorTexts::RESTORED) {
            fuzz::check(disk.read(store.live()) == backupBefore, "the restore button did not put the backup in place");
        }
        return 0;
    }

    if (goodBeside && inputIsBackup) {
        fuzz::check(so.data["name"] == Value(GOOD_NAME), "a bad backup took the place of a good live file");
    }
    if (goodBeside && !inputIsBackup && !inputIsJournal) {
        fuzz::check(disk.read(store.backup()) == good, "a live file that opened cost the backup");
    }

    save::Migration().migrate(so.data);
    so.data["probe"] = "written";
    (void)so.backupEXE();
    if (!so.flush()) return 0;
    save::MySqlLite& again = store.open();
    fuzz::check(store.shown.message.empty(), "a save that was just written cannot be opened: " + store.shown.message);
    fuzz::check(again.data["probe"] == Value("written"), "a written key did not come back");
    return 0;
}
