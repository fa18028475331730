/*
 * Composes the Japanese texts for the player from codes, dates, free bytes and SQL errors, and
 * keeps no state. The long ones use "<br>" and fill the error screen; `unsaved` gives one plain
 * line for the passing notice.
 */
#include "save/ErrorTexts.h"

#include <fmt/core.h>

#include "save/Database.h"
#include "tarnkit/utility/Str.h"

namespace save::errorTexts {

namespace {

// Steps one and two. `saveUnreadable` goes on with step three, so a step added here would upset
// its numbering.
constexpr const char* RESTART_STEPS =
    "下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";

std::string freeSpaceLine(std::uint64_t freeBytes) {
    return "残容量：" + tarnkit::Str::numberFormat(freeBytes) + " byte";
}

// Numbers are not padded: five past seven reads "7時5分0秒".
std::string dateText(const std::optional<platform::LocalTime>& date) {
    if (!date) return "日時不明";
    return fmt::format("{}年{}月{}日 {}時{}分{}秒", date->year, date->month, date->day, date->hour, date->minute,
                       date->second);
}

}  // namespace

std::string storageLow(std::uint64_t freeBytes) {
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>" + freeSpaceLine(freeBytes);
}

std::string masterUnreadable(int code) {
    return fmt::format("<br> エラーコード：{}　マスターデータの読み込みに失敗しました。<br>{}", code, RESTART_STEPS);
}

std::string saveUnreadable(int code, const std::optional<platform::LocalTime>& backupDate) {
    return fmt::format(
        "<br> エラーコード：{}　\tセーブデータの読み込みに失敗しました。<br>{}"
        "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>バックアップデータを使用します。<br>"
        "バックアップデータを使用するボタンを押してください。<br>"
        "バックアップは  【{}】 までのデータになります。以降のデータは消失します。<br>"
        "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。",
        code, RESTART_STEPS, dateText(backupDate));
}

std::string statementFailed(const SqlError& error, std::uint64_t freeBytes) {
    if (error.isWriteFailure()) {
        return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>" +
               freeSpaceLine(freeBytes);
    }
    return fmt::format("SQLエラー<br>-------------------<br><br>{}<br>{}<br>{}", error.number(), error.message(),
                       error.what());
}

// The order decides: an I/O error while room is low is put down to the lack of room, but a refused
// write is not, since freeing space would not cure it.
std::string unsaved(const SqlError& error, bool lowOnRoom) {
    if (error.isFull() || (lowOnRoom && !error.isRefused())) return "空き容量が足りず、進行状況を保存できていません";
    if (error.isRefused()) return "書き込む権限がなく、進行状況を保存できていません";
    return "書き込みに失敗し、進行状況を保存できていません";
}

}  // namespace save::errorTexts
