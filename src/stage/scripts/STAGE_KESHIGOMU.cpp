/*
 * Offers one decision, who goes for the eraser, and lets the single flag isWearing change what two
 * of the taps lead to. Tapping the costume plays its fall and hands over the item, and dropping
 * that on the butler sets the flag. The taps on the young lady and on the eraser then choose their
 * clip or ending by it. Clips are looked up beneath stageAnim through part, and the pencil loop
 * begun in _start runs until an ending stops it.
 */
#include "stage/StageScript.h"

namespace stage {
namespace {

/// Stage 2, とれない消しゴム. The young lady drops her eraser in a test. Under the teacher's eye only a stagehand,
/// whom nobody is supposed to see, can bring it back.
class STAGE_KESHIGOMU final : public StageScript {
public:
    using StageScript::StageScript;

    void _start() override {
        initAnimation({openingAnim, bad1Anim_normal, bad1Anim_kuroko, bad2Anim, clearAnim, anim_kuroko, mob1, mob2,
                       ng_ojo, ng_teacher});
        // The drawn figures and furniture take no taps themselves; the separate hitArea clips
        // below do.
        disableTap({normal_ojo, normal_blue, normal_teacher, normal_kuroko, keshigomu, desk, chair});
        playAnimationAll({mob1, mob2});
        stageAnim.show();

        onTap({part("hitArea_ojo")}, [this] { letOjoTry(); }).once();
        // The flag is read when the tap comes, not when the rule is declared, so the same area
        // leads to the clear with the costume on and to bad ending 2 without it.
        onTap({part("hitArea_keshigomu")}, [this] { isWearing ? fetchUnseen() : fetchInPlainSight(); }).once();
        onTap({part("hitArea_kuroko")}, [this] { takeKuroko(); }).once();
        onDrop(ITEM_KUROKO, part("swipeHitArea_blue"), [this] { dressBlue(); });
        onDrop(ITEM_KUROKO, normal_ojo, [this] { refuse(normal_ojo, ng_ojo); }).evenIfHidden().refused();
        onDrop(ITEM_KUROKO, normal_teacher, [this] { refuse(normal_teacher, ng_teacher); }).evenIfHidden().refused();

        labelSounds({"SE_OPEN_CLOTH", "SE_NOTICE", "SE_SASA",      "SE_BASA", "SE_NYU",   "SE_CARTAIN",
                     "SE_SHOCK",      "SE_WALK",   "SE_HIKIZURI",  "SE_KATI", "SE_TA_1",  "SE_TA_2",
                     "SE_TA_3",       "SE_TA",     "SE_WALK2",     "SE_CHA",  "SE_CHA_1", "SE_CHA_2",
                     "SE_CHA_3",      "SE_PAKA",   "STOP_SE_WALK2"});

        playSE(PENCILS);
        startWith({.clip = openingAnim, .wait = 10, .replaces = {normal_ojo, normal_blue, desk, keshigomu}});
    }

private:
    static constexpr int ITEM_KUROKO = 1;
    static constexpr int STEP_KUROKO_FALL_ANIM = 100;
    static constexpr int BLUE_IN_COSTUME = 2;
    static constexpr auto PENCILS = "SE_PENCIL_LOOP";

    // Uses the path prefix rather than the stageAnim member, so the fields below can call it while
    // they are being initialised.
    Clip& part(const std::string& name) { return clip("stageAnim." + name); }

    void takeKuroko() {
        normal_kuroko.hide();
        playSE("SE_BASA");
        // The item is handed over only after the fall has played.
        playStep(STEP_KUROKO_FALL_ANIM, anim_kuroko, [this] { getItem(ITEM_KUROKO); });
    }

    void dressBlue() {
        showFrame(normal_blue, BLUE_IN_COSTUME);
        isWearing = true;
        playSE("SE_OPEN_CLOTH");
    }

    /// Neither she nor the teacher will have the costume; each says so, and it goes back.
    void refuse(Clip& idle, Clip& refusal) {
        playSE("SE_NG");
        playRefusal(idle, refusal);
    }

    void letOjoTry() {
        // Both outfits count as bad ending 1 and differ only in the clip. That is why three bad
        // clips belong to two registered endings.
        gotoBad(1, {.sound = "SE_CHAR_TAP",
                    .hide = {normal_blue, normal_ojo, normal_teacher, desk, chair},
                    .play = {isWearing ? bad1Anim_kuroko : bad1Anim_normal},
                    .wait = seconds(1.5),
                    .stop = {PENCILS}});
    }

    void fetchInPlainSight() {
        // The move to RESULT starts before the ending does; letOjoTry leaves the timeline where it
        // is.
        closeIn();
        gotoBad(2, {.sound = "SE_PA",
                    .hide = {normal_blue, normal_teacher, keshigomu},
                    .play = {bad2Anim},
                    .wait = seconds(1.5),
                    .stop = {PENCILS}});
    }

    void fetchUnseen() {
        closeIn();
        gotoClear({.sound = "SE_PA",
                   .hide = {normal_ojo, normal_blue, desk, chair, keshigomu},
                   .play = {clearAnim},
                   .wait = seconds(1),
                   .stop = {PENCILS}});
    }

    /// The stage's own timeline is the camera.
    void closeIn() { gotoAndPlay("RESULT"); }

    Clip& stageAnim = clip("stageAnim");
    Clip& openingAnim = part("openingAnim");
    Clip& normal_ojo = part("normal_ojo");
    Clip& normal_blue = part("normal_blue");
    Clip& normal_teacher = part("normal_teacher");
    Clip& ng_ojo = part("ng_ojo");
    Clip& ng_teacher = part("ng_teacher");
    Clip& normal_kuroko = part("normal_kuroko");
    Clip& desk = part("desk");
    Clip& chair = part("chair");
    Clip& keshigomu = part("keshigomu");
    Clip& mob1 = part("mob1");
    Clip& mob2 = part("mob2");
    Clip& anim_kuroko = part("anim_kuroko");
    Clip& bad1Anim_normal = part("bad1Anim_normal");
    Clip& bad1Anim_kuroko = part("bad1Anim_kuroko");
    Clip& bad2Anim = part("bad2Anim");
    Clip& clearAnim = part("clearAnim");
    bool isWearing = false;
};

const auto registration = Registration::of<STAGE_KESHIGOMU>("KESHIGOMU", {.items = 1, .badEndings = 2});

}  // namespace
}  // namespace stage
