// The three tables of textfile/, as one input: stageData.txt, hintData.txt and stickerData.txt, cut by form feeds.
// Each either loads, and then every reader answers for every number, or is refused with the file and row named.

#include "progress/Tables.h"

#include <algorithm>

#include "Fuzz.h"
#include "MemoryFiles.h"
#include "progress/TextManager.h"

// Writes the pieces into memory, loads them as tables and then asks for numbers inside and just
// outside each range. Only a `TableError` is an accepted refusal; another exception leaves the
// function and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using progress::Tables;
    const char* const names[] = {Tables::STAGE_FILE, Tables::HINT_FILE, Tables::STICKER_FILE};
    // At most as many pieces as names, so `names[i]` below stays in range; with fewer pieces the
    // later files do not exist.
    const auto texts = fuzz::pieces(fuzz::asText(data, size), std::size(names));

    fuzz::MemoryFiles files;
    progress::TextManager manager(files);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        (void)files.write(files.assetFolder() / "textfile" / names[i], texts[i]);
    }
    try {
        for (const char* name : names) {
            manager.addFile(name);
        }
        const Tables tables(manager);
        // Runs past both ends: with 2 stages it asks for -1, 0, 1, 2 and 3.
        for (int stageNo = -1; stageNo <= tables.getStageNum() + 1; ++stageNo) {
            const std::string& tag = tables.getStageTag(stageNo);
            (void)tables.getStageName(stageNo), (void)tables.getNewPosY(stageNo), (void)Tables::getDispStageNo(stageNo);
            for (int hintNo = 0; hintNo <= tables.getHintNum(tag) + 1; ++hintNo) {
                (void)tables.getHintContent(tag, hintNo);
            }
            for (int slot = 0; slot <= tables.getStickerNum(stageNo) + 1; ++slot) {
                const int stickerNo = tables.getStickerNo(stageNo, slot);
                fuzz::check(stickerNo >= 0 && stickerNo <= tables.getStickerMax(), "a slot gives no sticker");
                // 0 stands for an empty slot, which has no way back to check.
                if (stickerNo == 0) continue;
                // Ties both directions together: if slot 2 of stage 3 gives sticker 7, sticker 7
                // must name stage 3 and slot 2. A sticker listed in two slots would fail here.
                fuzz::check(tables.getStickerStageNo(stickerNo) == stageNo && tables.getStickerSlot(stickerNo) == slot,
                            "a sticker does not lead back to its slot");
            }
        }
        for (int stickerNo = 0; stickerNo <= tables.getStickerMax() + 1; ++stickerNo) {
            (void)tables.getStickerName(stickerNo), (void)tables.getStickerHint(stickerNo);
            (void)tables.getStickerRarity(stickerNo);
        }
        fuzz::check(tables.getStageNum() <= Tables::STAGE_LIMIT, "more stages than a save holds");
    } catch (const progress::TableError& error) {
        const std::string_view message = error.what();
        // One of the three names anywhere in the message is enough.
        fuzz::check(std::ranges::any_of(names, [&](const char* name) { return message.find(name) != message.npos; }),
                    "a table error names no file: " + std::string(message));
    }
    return 0;
}
