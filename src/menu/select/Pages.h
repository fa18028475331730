#pragma once

#include "menu/select/PageBaseMC.h"

namespace menu {

/// Five stages, and a little scene of the cast between them.
class PageMC final : public PageBaseMC {
public:
    static constexpr int ONE_PAGE_MAX = 5;

    explicit PageMC(int pageNo);

private:
    void onClosing() override { anime.hide(); }
    void onOpened() override;

    Clip& anime;
};

/// The ending stage: while it is locked a bubble counts the stages left, and once cleared it has a closing picture.
class PageLstMC final : public PageBaseMC {
public:
    explicit PageLstMC(int stageNo);

private:
    void countStagesLeft(int stageNo);
    void playEndingFrom(std::string_view label);

    void onClosing() override;
    void onOpening() override { playEndingFrom("OPEN"); }
    void onOpened() override;
    void onClearStarted() override { endingMC.gotoAndPlay("ANIM_START"); }
    bool clearFrame(bool markEnded) override;
    void onUnlocked() override { clearNO_MC.hide(); }

    Clip& endingMC = clip("endingMC");
    Clip& clearNO_MC = clip("clearNO_MC");
};

/// The hidden stage: a bubble while it is locked, and then the cast, before and after its clear.
class PageCompMC final : public PageBaseMC {
public:
    explicit PageCompMC(int stageNo) : PageBaseMC("PageCompMC", stageNo, 1) { onClosing(); }

private:
    void showCast(bool cleared);
    void showCaption(std::string_view name);

    void onClosing() override;
    void onOpened() override;
    bool clearFrame(bool markEnded) override;
    void onUnlocked() override;

    Clip& clearNO_MC = clip("clearNO_MC");
    Clip& clear_MC = clip("clear_MC");
};

}  // namespace menu
