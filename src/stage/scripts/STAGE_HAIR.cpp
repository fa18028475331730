/*
 * Sets up a stage that turns on which item is dropped on the barber. Either magazine leads
 * straight to its own bad ending, while the photo opens a zoom view where one more tap decides
 * between the clear and the third bad ending. That decision passes through pickingFinger: pick
 * stores it, the finger's clip plays, the view closes, and gameFrame then reads it to choose the
 * ending. Dropping the photo on the blue butler is a side scene that hands the photo back, so the
 * stage can still be finished afterwards.
 */
#include "stage/Cupboard.h"
#include "stage/StageScript.h"
#include "stage/ZoomView.h"

namespace stage {
namespace {

/// Stage 8, イメチェンしたい. The barber cuts whatever he is shown. The magazines are disasters; the right model is the
/// blue butler, in the photo that he keeps in his jacket.
class STAGE_HAIR final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({anim_blue_photo, anim_staff_photo, paul, zoom_photo, bad1Anim, bad2Anim, bad3Anim, clearAnim,
                       clear_after});
        disableTap({normal_blue, normal_staff, chair, caster, shelf, clip("jacket")});
        hide(pickAreas);

        // Reads the clip's visibility instead of zoom.isOpen(). gameFrame hides the clip only
        // after finishClosing, so taps on the scene stay refused while the view is still closing.
        const auto isSceneFree = [this] { return !zoom_photo.visible(); };
        onTap({clip("hitArea_zasshi_fasion")}, [this] { takeMagazine(shelf, ITEM_ZASSHI_FASHION); })
            .once()
            .when(isSceneFree);
        onTap({clip("hitArea_zasshi_lock")}, [this] { takeMagazine(caster, ITEM_ZASSHI_LOCK); })
            .once()
            .when(isSceneFree);
        onTap({clip("hitArea_jacket")}, [this] { toggleJacket(); }).when(isSceneFree);
        onTap({hitArea_photo}, [this] { takePhoto(); }).when(isSceneFree);
        // These two areas carry no isSceneFree condition because they serve while the zoom view is
        // visible. They are hidden above through pickAreas and appear only in enlargePhoto.
        onTap({hitArea_zoom_blue}, [this] { pick(anim_finger_clear); });
        onTap({hitArea_zoom_ojo}, [this] { pick(anim_finger_bad3); });
        onDrop(ITEM_ZASSHI_LOCK, swipeHitArea_staff, [this] { cutBadly(1, bad1Anim, "SE_CHAR_TAP"); });
        onDrop(ITEM_ZASSHI_FASHION, swipeHitArea_staff, [this] { cutBadly(2, bad2Anim, "SE_CHAR_TAP"); });
        onDrop(ITEM_PHOTO, swipeHitArea_staff, [this] { givePhotoToBarber(); });
        // The photo comes back after this drop, so the area is kept for another one.
        onDrop(ITEM_PHOTO, clip("swipeHitArea_blue"), [this] { givePhotoToBlue(); }).keepArea();

        declareSounds();
        playAnimationAll({paul});
        _step = STEP_GAME;
    }

private:
    static constexpr int ITEM_ZASSHI_LOCK = 1;
    static constexpr int ITEM_ZASSHI_FASHION = 2;
    static constexpr int ITEM_PHOTO = 3;
    static constexpr int STEP_PHOTO_ZOOM = 100;
    static constexpr int STEP_BLUE_PHOTO = 101;
    static constexpr int STICKER_BLUE_PHOTO = 4;
    static constexpr int FRAME_WITHOUT_MAGAZINE = 2;

    void declareSounds() {
        labelSounds({"SE_OPEN_CLOTH",   "SE_PETA",         "SE_ATAHUTA",    "SE_SHOCK", "SE_PAPA",
                     "SE_BARIKAN_ZAKU", "SE_BARIKAN_WEEN", "SE_SPRAY",      "SE_PUYON", "SE_MOKUMOKU",
                     "SE_KIRARIN",      "SE_KATAKATA",     "SE_JAN",        "SE_CHA",   "SE_CHOKI_LOOP",
                     "SE_NYU",          "SE_PAKA",         "SE_NOTICE",     "SE_TA",    "SE_SASA",
                     "SE_WALK2_LOOP3",  "SE_HAKUSYU_1",    "SE_BASHI_SMALL"});
        labelSounds({"STOP_SE_BARIKAN_WEEN", "STOP_SE_CHOKI_LOOP", "STOP_SE_SPRAY", "STOP_SE_WALK2_LOOP3"});
        labelAliases({"SE_ZAKU", "SE_ZAKU_1", "SE_ZAKU_2", "SE_ZAKU_3", "SE_ZAKU_4"}, "SE_ZAKU");
        labelAliases({"SE_HASAMI", "SE_HASAMI_1", "SE_HASAMI_2", "SE_HASAMI_3"}, "SE_HASAMI");
        labelAliases({"SE_FURIKAKE", "SE_FURIKAKE_1", "SE_FURIKAKE_2"}, "SE_FURIKAKE");
    }

    // Has no check of its own against a second call. The once() on both magazine taps in _start is
    // what keeps a magazine from being handed out twice.
    void takeMagazine(Clip& furniture, int itemNo) {
        furniture.gotoAndStop(FRAME_WITHOUT_MAGAZINE);
        getItem(itemNo);
    }

    void toggleJacket() {
        playSE("SE_OPEN_CLOTH");
        jacket.toggle();
    }

    void takePhoto() {
        jacket.takeItem();
        getItem(ITEM_PHOTO);
    }

    // The photo returns only in the callback, after the still figure is back, so it cannot be
    // dropped on the barber while this clip plays. The sticker is awarded before the clip starts,
    // on each such drop.
    void givePhotoToBlue() {
        playSE("SE_PUYON");
        normal_blue.hide();
        awardSticker(STICKER_BLUE_PHOTO);
        playStep(STEP_BLUE_PHOTO, anim_blue_photo, [this] {
            putAway(anim_blue_photo);
            normal_blue.show();
            getItem(ITEM_PHOTO);
        });
    }

    // normal_staff is not shown again, since from here the script leads only to an ending, and
    // both kinds hide it anyway. showFooter is called as soon as the step has been started,
    // without waiting for enlargePhoto; this is the request that forgetWaitingRaise later drops.
    void givePhotoToBarber() {
        normal_staff.hide();
        playStep(STEP_PHOTO_ZOOM, anim_staff_photo, [this] { enlargePhoto(); });
        showFooter();
    }

    /// There is no way back: the scene takes no more taps, and the barber no more items.
    void enlargePhoto() {
        zoom.open();
        playFrom(anim_finger_def, 2);
        // Only the default finger may be seen until a choice is made. pick then hides it and plays
        // one of these two instead.
        hide({anim_finger_clear, anim_finger_bad3});
        show(pickAreas);
        playSE("SE_KAKUDAI");
    }

    void pick(Clip& finger) {
        // A tap that comes while the view is not open must not record a choice. Hiding both areas
        // next keeps a second tap from replacing the first choice while the finger's clip plays.
        if (!zoom.isOpen()) return;
        hide(pickAreas);
        anim_finger_def.hide();
        pickingFinger = &finger;
        playAside(finger, [this] { zoom.close(); });
    }

    // Does nothing on frames where the view has not just finished closing. The finger is compared
    // by address: a tap on hitArea_zoom_ojo stored anim_finger_bad3, which differs from
    // anim_finger_clear, so cutBadly(3, bad3Anim) runs. A null pointer would take the same branch.
    void gameFrame() override {
        if (!zoom.finishClosing()) return;
        zoom_photo.hide();
        pickingFinger == &anim_finger_clear ? cutLikeBlue() : cutBadly(3, bad3Anim);
    }

    /// The raise asked for when the barber took the photo waits while the bar is already up. Every ending lowers the
    /// bar, and that old request must not lift it again in the middle of the scene.
    void forgetWaitingRaise() { itemBoxUpFlg = false; }

    void cutBadly(int badNo, Clip& ending, const std::string& sound = "") {
        forgetWaitingRaise();
        gotoBad(badNo, {.sound = sound, .hide = idlePictures, .play = {ending}, .wait = seconds(2)});
    }

    void cutLikeBlue() {
        forgetWaitingRaise();
        gotoClear({.hide = idlePictures,
                   .play = {clearAnim},
                   .wait = seconds(1),
                   .after = AfterScene{
                       .clip = clear_after, .wait = seconds(1), .onAnimStart = [this] { playSE("SE_WALK2_LOOP3"); }}});
    }

    Clip& normal_blue = clip("normal_blue");
    Clip& anim_blue_photo = clip("anim_blue_photo");
    Clip& normal_staff = clip("normal_staff");
    Clip& anim_staff_photo = clip("anim_staff_photo");
    Clip& chair = clip("chair");
    Clip& caster = clip("caster");
    Clip& shelf = clip("shelf");
    Clip& paul = clip("paul");
    Clip& hitArea_photo = clip("hitArea_photo");
    Clip& swipeHitArea_staff = clip("swipeHitArea_staff");
    Clip& zoom_photo = clip("zoom_photo");
    Clip& anim_finger_def = clip("zoom_photo.photo.anim_finger_def");
    Clip& anim_finger_clear = clip("zoom_photo.photo.anim_finger_clear");
    Clip& anim_finger_bad3 = clip("zoom_photo.photo.anim_finger_bad3");
    Clip& hitArea_zoom_blue = clip("hitArea_zoom_blue");
    Clip& hitArea_zoom_ojo = clip("hitArea_zoom_ojo");
    Clip& bad1Anim = clip("bad1Anim");
    Clip& bad2Anim = clip("bad2Anim");
    Clip& bad3Anim = clip("bad3Anim");
    Clip& clearAnim = clip("clearAnim");
    Clip& clear_after = clip("clear_after");
    // Members are initialised in the order of their declaration, so these groups, the jacket and
    // the zoom must stay below the clip references they are built from.
    const Clips idlePictures{normal_blue, normal_staff, anim_staff_photo, chair};
    const Clips pickAreas{hitArea_zoom_blue, hitArea_zoom_ojo};
    Cupboard jacket{clip("jacket"), hitArea_photo};
    ZoomView zoom{zoom_photo, clip("hitArea_back"), "OPEN_END"};
    // Identifies the chosen finger clip without owning it. Null until the first accepted pick.
    const Clip* pickingFinger = nullptr;
};

// The counts match the script: three ITEM_ numbers, bad endings 1 to 3 passed to cutBadly, and one
// awardSticker call. Change them together.
const auto registration = Registration::of<STAGE_HAIR>("HAIR", {.items = 3, .badEndings = 3, .awards = 1});

}  // namespace
}  // namespace stage
