#pragma once

#include "engine/display/Clip.h"

namespace shell {
class Main;
}

namespace menu {

/// The tile of one stage on the select screen, in the look of the stage's state. Its page takes the taps and changes
/// the states; the tile only shows them.
class SelectWakuBaseMC final : public engine::Clip {
public:
    // Frames of the timeline.
    static constexpr int POP_CLOUSE = 1;
    static constexpr int POP_OPEN = 7;
    static constexpr int POP_OPEN_END = 18;
    static constexpr int POP_ON = 19;
    static constexpr int POP_KAIHO = 33;

    explicit SelectWakuBaseMC(std::shared_ptr<const engine::Symbol> symbol);

    /// Builds the whole look. A stage beyond the table leaves the tile hidden and out of use.
    void changeStage(int stageNo);
    int getStageNo() const { return stageNo_; }
    bool getUseFlg() const { return useFlg_; }
    /// Whether the stage can be chosen.
    bool getIsTouch() const;
    int state() const;

    void _loop();
    /// The resting, unselected look.
    void animStop();
    void selectStage();
    void popOpen() { gotoAndPlay(POP_OPEN); }
    void popClose() { gotoAndPlay(POP_CLOUSE); }
    /// Scales the tile from the size at which its page placed it.
    void scaleChange(double factor = 1) { setScale(stdScale_ * factor); }

    void newMarkAnimPlay();
    void newMarkAnimStop();
    void clearMarkAnimPlay();
    void clearMarkAnimStop();
    void kaihoAnimStart();
    /// These two are asked in each frame of their animation, whose sound they play.
    bool checkClearMartAnimEnd();
    bool checkKaihoMarkAnimEnd();

private:
    Clip& part(std::string_view path) const { return dialogMC.clip(path); }
    /// The ending stage and the hidden stage have a page to themselves, and conditions in place of a grey picture.
    bool isSpecial() const;

    void poseBadge();
    void fillPictures();
    void showConditions();
    void placeMarks();
    void showLook(bool selected);

    shell::Main& main_;
    Clip& dialogMC = clip("_dialogMC");
    Clip& clearMark = part("clearMark");
    Clip& newMark = part("newMark");
    Clip& cover = part("samune_kaiho");
    std::shared_ptr<Clip> kaihoEffectMC;
    int stageNo_ = 0;
    bool useFlg_ = true;
    double stdScale_ = 1;
};

}  // namespace menu
