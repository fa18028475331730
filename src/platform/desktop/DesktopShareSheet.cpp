/*
 * Saves the shared picture, copies the shared text and reports both in a notice on the stage.
 * `open` starts a fresh `result_`, `savePicture` marks a failure in it, and `close` sends it to
 * the listeners. A click on the notice or the timer leads to `close`, whichever comes first.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace platform {

namespace {

// The separator appears only between two non-empty parts: "a" and "" give "a", without a trailing
// space or line break.
std::string joined(const std::string& first, std::string_view separator, const std::string& second) {
    return fmt::format("{}{}{}", first, first.empty() || second.empty() ? "" : separator, second);
}

}  // namespace

void DesktopShareSheet::open(const Content& content) {
    const auto notice = std::make_shared<engine::Clip>("ShareNotice");
    // Replaces the whole result, so a failure from an earlier share does not linger.
    result_ = {.activity = "desktop"};
    notice->textField("message").setText(joined(savePicture(content.png, *notice), "\n", copyText(content)));
    show(notice);
}

std::string DesktopShareSheet::savePicture(const std::string& png, engine::Clip& notice) {
    if (png.empty()) return {};
    const std::filesystem::path file = unusedPicturePath();
    if (!files_.write(file, png)) {
        // The failure is only recorded here. The text is still copied, and listeners hear of the
        // failure when the notice closes.
        result_.outcome = Outcome::FAILED;
        result_.error = "Cannot write " + file.string();
        return "画像をピクチャフォルダに\n保存できませんでした。";
    }
    notice.textField("fileName").setText(file.filename());
    return "画像をピクチャフォルダに\n保存いたしました。";
}

std::string DesktopShareSheet::copyText(const Content& content) {
    const std::string text = joined(content.text, " ", content.link);
    if (text.empty()) return {};
    clipboard_.setText(text);
    return "文章はクリップボードに\nコピーしてございます。";
}

std::filesystem::path DesktopShareSheet::unusedPicturePath() const {
    const LocalTime now = clock_.localNow();
    const std::string stem = fmt::format("Tivalune-{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day,
                                         now.hour, now.minute, now.second);
    std::filesystem::path file = files_.picturesFolder() / (stem + ".png");
    // A taken name gets a number starting at 2: `stem.png`, then `stem-2.png`, then `stem-3.png`,
    // so no existing picture is overwritten.
    for (int copy = 2; files_.exists(file); ++copy)
        file.replace_filename(fmt::format("{}-{}.png", stem, copy));
    return file;
}

void DesktopShareSheet::show(const std::shared_ptr<engine::Clip>& notice) {
    engine::Runtime& runtime = engine::Runtime::current();
    // Takes down a notice that is still open, along with its click and timer, and emits nothing
    // for it. Otherwise the old timer could close the new notice early.
    removeNotice();
    runtime.stage().addChild(notice);
    notice_ = notice;
    click_ = notice->onPointer([this](const engine::PointerEvent& event) {
        if (event.type == engine::PointerType::CLICK) close();
    });
    timer_ = runtime.setTimeout(NOTICE_MS, [this] { close(); });
}

void DesktopShareSheet::removeNotice() {
    // Both are cancelled whichever fired, so a click after two seconds does not leave the timer to
    // finish the share a second time.
    click_.cancel();
    timer_.cancel();
    // The pointer is empty when no notice was shown or the stage has already let it go.
    if (const auto notice = notice_.lock()) notice->removeFromParent();
}

void DesktopShareSheet::close() {
    removeNotice();
    finished.emit(result_);
    closed.emit();
}

}  // namespace platform
