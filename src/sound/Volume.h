/*
 * Names volume factors in steps of ten percent, from silence to two and a half times the
 * recording's level. The player's level is multiplied in later: VOLME_150 at a level of 0.5 plays
 * at 0.75.
 */
#pragma once

namespace sound {

// Volumes by their percentage of the recording's own level.
inline constexpr double VOLME_0 = 0.0;
inline constexpr double VOLME_10 = 0.1;
inline constexpr double VOLME_20 = 0.2;
inline constexpr double VOLME_30 = 0.3;
inline constexpr double VOLME_40 = 0.4;
inline constexpr double VOLME_50 = 0.5;
inline constexpr double VOLME_60 = 0.6;
inline constexpr double VOLME_70 = 0.7;
inline constexpr double VOLME_80 = 0.8;
inline constexpr double VOLME_90 = 0.9;
// The volume of a SoundRow that names none.
inline constexpr double VOLME_100 = 1.0;
inline constexpr double VOLME_110 = 1.1;
inline constexpr double VOLME_120 = 1.2;
inline constexpr double VOLME_130 = 1.3;
inline constexpr double VOLME_140 = 1.4;
inline constexpr double VOLME_150 = 1.5;
inline constexpr double VOLME_160 = 1.6;
inline constexpr double VOLME_170 = 1.7;
inline constexpr double VOLME_180 = 1.8;
inline constexpr double VOLME_190 = 1.9;
inline constexpr double VOLME_200 = 2.0;
inline constexpr double VOLME_210 = 2.1;
inline constexpr double VOLME_220 = 2.2;
inline constexpr double VOLME_230 = 2.3;
inline constexpr double VOLME_240 = 2.4;
// MySoundManager::add() cuts registered volumes to this value, so a louder step would have no
// effect unless that cap moves too.
inline constexpr double VOLME_250 = 2.5;

}  // namespace sound
