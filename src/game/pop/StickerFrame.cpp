/*
 * Copies the stickers earned in this play out of the progress, puts the new ones first and draws
 * the foremost on the card. The constructor takes the card's position as the end of the slide
 * before it moves the card right and hides it. slideIn then shows the card and hands that end
 * position to stickerMove.
 */
#include "game/pop/StickerFrame.h"

#include <algorithm>

#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "game/BitmapDataMaster.h"
#include "progress/Pro.h"
#include "shell/Main.h"
#include "tarnkit/utility/McUtil.h"
#include "tarnkit/utility/Str.h"

namespace game {
namespace {

constexpr double SLIDE_DISTANCE = 356;
constexpr std::size_t TITLE_LENGTH = 7;

}  // namespace

StickerFrame::StickerFrame(engine::Clip& frame) : frame_(frame), stickerEndPos(frame.position()) {
    const progress::Pro& pro = *shell::Main::getInstance()->pro;
    resultStickerArr = pro.RESULT_STICKER_ARR;
    resultnewStickerArr = pro.RESULT_NEW_STICKER_ARR;
    // Stable, so both groups keep their own order: 3, 5, 8 with only 8 new becomes 8, 3, 5.
    std::ranges::stable_partition(resultStickerArr,
                                  [this](int sticker) { return std::ranges::count(resultnewStickerArr, sticker) > 0; });

    engine::Clip& newMark = frame_.clip("_newMarkMC");
    newMark.gotoAndPlay("newmark");
    newMark.setVisible(pro.getNewflg());
    // With nothing earned there is no front element to show, so the card stays unfilled.
    if (!resultStickerArr.empty()) {
        showSticker(resultStickerArr.front());
        showCount();
    }
    frame_.setX(stickerEndPos.x + SLIDE_DISTANCE);
    frame_.hide();
}

std::string StickerFrame::shortTitle(const std::string& title) {
    // Seven characters pass unchanged; of eight, six remain and the ellipsis makes the seventh.
    if (tarnkit::Str::length(title) <= TITLE_LENGTH) return title;
    return tarnkit::Str::left(title, TITLE_LENGTH - 1) + "…";
}

void StickerFrame::slideIn() {
    frame_.show();
    stickerMove.moveSet(frame_, stickerEndPos.x, stickerEndPos.y);
}

void StickerFrame::showSticker(int stickerNo) {
    const shell::Main& main = *shell::Main::getInstance();
    const auto picture = frame_.clip("_stickerMC").emplaceChild<engine::Bitmap>();
    picture->setBitmapData(main.bitmapDataMaster->getStickerBmp(stickerNo));
    // Centres the bitmap on the clip's origin, which needs its size and so has to follow
    // setBitmapData.
    picture->setPosition({-picture->width() / 2, -picture->height() / 2});

    const int rarity = main.tables->getStickerRarity(stickerNo);
    frame_.clip("_wakuOpneMC").gotoAndStop(rarity);
    frame_.textField("_stickerNameText").setText(shortTitle(main.tables->getStickerName(stickerNo)));

    engine::Clip& shine = frame_.clip("_hikariMC");
    shine.setVisible(rarity > 1);
    if (!shine.visible()) tarnkit::McUtil::stopAllClips(shine);
}

void StickerFrame::showCount() {
    // The number includes the sticker on the card: three earned show 3, a single one shows no
    // count.
    engine::Clip& count = frame_.clip("_stickerNumMC");
    count.setVisible(resultStickerArr.size() > 1);
    count.textField("_numTxt").setText(std::to_string(resultStickerArr.size()));
}

}  // namespace game
