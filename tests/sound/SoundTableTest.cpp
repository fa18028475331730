/*
 * Holds the sound table against the recordings: each row has to name a file that is audible and
 * unclipped at the row's volume, and no `.ogg` file in the folder may be left without a row.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/AssetFolder.h"
#include "platform/SoundFile.h"
#include "sound/SoundTable.h"

namespace sound {
namespace {

/// About 30 dB below full scale.
constexpr double AUDIBLE_PEAK = 0.03;

TEST(SoundTable, EveryRowIsAudibleWithoutClippingAndEveryRecordingHasARow) {
    const auto folder = platform::findAssetFolder() / "sound";
    std::set<std::string_view> names;
    std::set<std::filesystem::path> used;
    for (const auto rows : {effectRows(), musicRows()}) {
        for (const SoundRow& row : rows) {
            SCOPED_TRACE(row.name);
            const auto path = folder / (std::string(row.recording()) + ".ogg");
            names.insert(row.name);
            used.insert(path);

            platform::SoundFile file(path);
            file.seek(file.toFrames(row.startMs));
            const std::vector<float> samples = file.read(file.frames());
            ASSERT_FALSE(samples.empty());
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The wave may dip further than it rises: -0.5 and 0.4 at volume 1.3 give a peak of
            // 0.65.
            const double peak = std::max(-lowest, highest) * row.volume;
            EXPECT_GT(peak, AUDIBLE_PEAK);
            EXPECT_LE(peak, 1);
        }
    }
    // Sets drop duplicates, so two rows with the same name would make this count too small.
    EXPECT_EQ(names.size(), 294U);
    EXPECT_EQ(used.size(), 223U);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_TRUE(entry.path().extension() != ".ogg" || used.contains(entry.path())) << entry.path();
    }
}

}  // namespace
}  // namespace sound
