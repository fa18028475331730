#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace save {
class SqlError;
}

/// What the error screen says.
namespace save::errorTexts {

inline constexpr const char* MASTER_MISSING = "マスターデータが存在しません";
inline constexpr const char* RESTORE_BUTTON = "バックアップデータを使う";
inline constexpr const char* RESTORED = "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* NOT_RESTORED = "バックアップデータから復旧できませんでした。";

std::string storageLow(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
std::string saveUnreadable(int code, const std::optional<platform::LocalTime>& backupDate);
std::string statementFailed(const SqlError& error, std::uint64_t freeBytes);
/// The line that tells the player that progress is not being saved, and why. `lowOnRoom`: less is free than a start
/// needs.
std::string unsaved(const SqlError& error, bool lowOnRoom);

}  // namespace save::errorTexts
