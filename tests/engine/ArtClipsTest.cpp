/*
 * Guards the frame actions, lengths and labels in the game's art that code elsewhere depends on.
 * Some tests play a clip on a real `Runtime` and look at it frame by frame; the last one plays
 * nothing and compares the symbols in the `Library` with a table of `KeptClip` rows. For that, a
 * symbol's actions are turned into text by `writtenActions`, and the labels in a row's go-to
 * actions into frame numbers by `withFrames`, so that both sides can be compared as strings.
 * Whoever changes the art on purpose has to change the row with it.
 */
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/Runtime.h"
#include "engine/art/Library.h"
#include "engine/art/Symbol.h"
#include "engine/display/Clip.h"
#include "platform/AssetFolder.h"

namespace engine {
namespace {

/// A clip whose frame actions its owners rely on. `actions` and `labels` are written as in the art, with "; " between
/// frames. A label without a frame may stand anywhere, and one after ">n:" anywhere after frame n. `frames` is the
/// clip's length, or 0 where it is free.
struct KeptClip {
    const char* name;
    // Actions on the same frame are joined by ", " and their order counts, because the text is
    // compared as a whole. "1: stop, hide; 2: show" is a clip that waits unseen on its first frame
    // and appears when it is sent on to the second.
    const char* actions;
    int frames = 0;
    const char* labels = "";
};

// Cuts the text at each separator, drops the spaces before a piece and leaves out pieces with
// nothing in them. "8: OPEN_END; close" split on ";" gives "8: OPEN_END" and "close", and a text
// without content gives no parts at all. Spaces after a piece are kept, so a label must not be
// followed by one.
std::vector<std::string> splitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, separator)) {
        std::string_view piece(part.begin(), part.end());
        while (piece.starts_with(' '))
            piece.remove_prefix(1);
        if (!piece.empty()) parts.emplace_back(piece);
    }
    return parts;
}

// Puts one action into the words of the table. A verb that can be aimed at a child is followed by
// the child's name, and without a name it means the clip itself. The two go-to verbs are written
// with the frame number the action holds, never with a label, which is why the table's text goes
// through `withFrames` before it is compared.
std::string written(const FrameAction& action) {
    switch (action.verb) {
        case FrameAction::Verb::STOP: return action.child.empty() ? "stop" : "stop " + action.child;
        case FrameAction::Verb::PLAY: return action.child.empty() ? "play" : "play " + action.child;
        case FrameAction::Verb::HIDE: return action.child.empty() ? "hide" : "hide " + action.child;
        case FrameAction::Verb::SHOW: return action.child.empty() ? "show" : "show " + action.child;
        case FrameAction::Verb::REMOVE: return "remove";
        case FrameAction::Verb::GOTO_AND_STOP: return fmt::format("gotoAndStop {}", action.targetFrame);
        case FrameAction::Verb::GOTO_AND_PLAY: return fmt::format("gotoAndPlay {}", action.targetFrame);
    }
    // Reached only by a value outside the verbs above. No row contains a "?", so such an action
    // makes the comparison fail instead of passing unseen.
    return "?";
}

/// The symbol's actions as a `KeptClip` writes them.
std::string writtenActions(const Symbol& symbol) {
    // Each frame becomes one piece of text: the actions {stop, hide} on frame 1 and {show} on
    // frame 2 give "1: stop, hide; 2: show". The frames come in the order in which the symbol
    // holds them, and a row has to list them the same way.
    std::vector<std::string> frames;
    for (const auto& [frame, actions] : symbol.actions) {
        std::vector<std::string> words;
        for (const FrameAction& action : actions)
            words.push_back(written(action));
        frames.push_back(fmt::format("{}: {}", frame, fmt::join(words, ", ")));
    }
    return fmt::format("{}", fmt::join(frames, "; "));
}

/// `actions` with the labels that a go-to names replaced by their frames in the symbol.
std::string withFrames(const Symbol& symbol, std::string_view actions) {
    // With `newmark` on frame 15, for example, "32: gotoAndPlay newmark" would become "32:
    // gotoAndPlay 15". Rows may therefore name the label and stay right when the art moves it to
    // another frame.
    std::string text(actions);
    for (const std::string verb : {"gotoAndStop ", "gotoAndPlay "}) {
        // The replacement changes the text's length only behind `at`, so the search can go on from
        // the next character without losing its place.
        for (auto at = text.find(verb); at != std::string::npos; at = text.find(verb, at + 1)) {
            const auto from = at + verb.size();
            // A target ends at the next action or the next frame. For the last one in the text
            // this is `npos`, and `substr` then takes all that is left.
            const auto to = text.find_first_of(",;", from);
            const std::string target = text.substr(from, to - from);
            // A target that the symbol does not know as a label stays as it is, as the plain
            // number in "gotoAndPlay 15" does when no label has that name. A misspelt label stays
            // too and then fails the comparison.
            if (const auto frame = symbol.frameOf(target)) text.replace(from, target.size(), std::to_string(*frame));
        }
    }
    return text;
}

/// Whether the child named `name` is there on `frame` of the symbol, looking through unnamed groups.
bool placesOn(const Symbol& symbol, std::string_view name, int frame) {
    return std::ranges::any_of(symbol.placements, [&](const Placement& placement) {
        // Asked before the name, since a symbol may place the same name several times over
        // different frames. A group that is absent on this frame also hides whatever it contains.
        if (!placement.isPresent(frame)) return false;
        if (placement.name == name) return true;
        const auto* nested = std::get_if<Placement::Nested>(&placement.content);
        // Only a nested symbol without a name is looked into; the children of a named one belong
        // to that clip and are not the symbol's own. The same frame number is handed down, which
        // is right only because a group that follows its parent stands on the parent's frame.
        return placement.name.empty() && nested && nested->followsParent && placesOn(*nested->symbol, name, frame);
    });
}

/// Clips of the game's own art whose fixed frame actions their owners rely on, played as the art places them.
class ArtClipsTest : public testing::Test {
protected:
    // The clip belongs to the stage, so the reference is good only until the stage's children are
    // removed.
    Clip& show(std::string_view symbol) { return *runtime.stage().emplaceChild<Clip>(symbol); }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime.tick();
    }
    // Does not tick at all if the clip is already on the frame. The limit keeps a clip that stops
    // too early from hanging the test, and 1000 ticks are ample for the longest clip in the table,
    // which has 539 frames. The assertion leaves only this helper, so the calling test goes on
    // after a failure.
    void tickUntilFrame(const Clip& clip, int frame) {
        for (int i = 0; clip.currentFrame() != frame; ++i) {
            ASSERT_LT(i, 1000) << clip.symbolName() << " never reached frame " << frame;
            tick();
        }
    }

    // Has to stand before `runtime`, which is built from it: members are made in the order of
    // their declaration and destroyed in the reverse order.
    Library library{platform::findAssetFolder() / "art"};
    Runtime runtime{library};
};

TEST_F(ArtClipsTest, LoopsAndClipsStopOnTheirFrames) {
    // `loopStop` is the frame on which the clip stops the child named in `loop`, and `end` is the
    // clip's last frame. In the first case both are 50, so the child and the clip come to rest
    // together; in the second the child rests from 87 on while the clip plays on to 104.
    const struct {
        const char* clip;
        const char* loop;
        int loopStop;
        int end;
    } cases[] = {
        {"_完成_はしごのぼる_1795", "anim_noboru", 50, 50},
        {"_完成_BAD3_奥袋なし_2666", "anim_muri", 87, 104},
        {"リザルトアニメ_BAD3_985", "anim_muri", 55, 72},
    };
    for (const auto& [name, loopName, loopStop, end] : cases) {
        SCOPED_TRACE(name);
        Clip& clip = show(name);
        // One frame early, to see the child still playing. The single tick further down then
        // reaches the frame with the stop, which shows that the child stops there and not before.
        tickUntilFrame(clip, loopStop - 1);
        Clip& loop = clip.clip(loopName);
        EXPECT_TRUE(loop.isPlaying());

        tick();
        EXPECT_FALSE(loop.isPlaying());
        // The child may have come to rest on any of its frames, so only its staying there is
        // checked, not the number.
        const int held = loop.currentFrame();
        tick(3);
        EXPECT_EQ(loop.currentFrame(), held);

        tickUntilFrame(clip, end);
        // Without its stop the clip would run past its end and start again, and five more ticks
        // would show it on another frame.
        tick(5);
        EXPECT_EQ(clip.currentFrame(), end);
        EXPECT_TRUE(clip.isOnLastFrame()) << "an owner that waits for it sees its end";
        // Ends `clip` and `loop` and gives the next case a stage of its own.
        runtime.stage().removeChildren();
    }
}

TEST_F(ArtClipsTest, MarksStayHiddenThroughTheirScreensAndTheDummyLeavesItsParent) {
    // Each mark is looked up by its name in the screen, and its symbol is checked as well.
    // Otherwise another clip that happened to be hidden under the same name would pass.
    const struct {
        const char* screen;
        const char* mark;
        const char* symbol;
    } marks[] = {
        {"ResultPop", "_adDummy", "AD合わせ_193"},
        {"InterAdMC", "adDummy", "AD合わせ_193"},
        {"Zengamen", "mc_adDummy", "AD合わせ_193"},
        {"StageClear", "_haikeiGuide", "背景合わせClear_290"},
    };
    for (const auto& [screenName, markName, symbol] : marks) {
        SCOPED_TRACE(screenName);
        Clip& screen = show(screenName);
        Clip& mark = screen.clip(markName);
        EXPECT_EQ(mark.symbolName(), symbol);
        // Sets the screen going from its first frame, even if the art makes it stop and wait
        // there.
        screen.gotoAndPlay(1);
        // Looks first and ticks afterwards, one time more than the screen has frames. A screen
        // that plays through is therefore seen on each of its frames and once more after its last,
        // where a mark placed anew could show up again.
        for (int frame = 0; frame <= screen.totalFrames(); ++frame, tick()) {
            ASSERT_FALSE(mark.visible()) << "on frame " << screen.currentFrame();
        }
    }

    Clip& panel = show("StageBad");
    // A mark of this kind is not just hidden but gone, so the panel has one child fewer than the
    // art places in it. Code that goes through the panel's children must not count on finding it.
    EXPECT_EQ(panel.numChildren(), std::ssize(library.symbol("StageBad")->placements) - 1);
    EXPECT_FALSE(panel.find("_shGuide"));
}

TEST_F(ArtClipsTest, TheFirstTutorialPanelDimsTheWholeOfATallPhonesScreen) {
    // 1179 x 2556 pixels show the stage's 640 units across and 1387 down, centred on its 1120.
    const Rect screen{0, -134, 640, 1388};
    Clip& panel = show("_完成_タップチュートリアル_テキストアニメ_1051");
    // The panel hides on frame 1 and shows itself on frame 2, so it is started there. It stops on
    // 18, and that is the state in which the player sees it and in which the dimmed area is
    // measured.
    panel.gotoAndPlay(2);
    tickUntilFrame(panel, 18);
    const Rect dimmed = panel.clip("_haikeiMC").globalBounds();
    // The union with the screen equals the dimmed area only if the screen lies wholly inside it.
    // The scale is 1179 / 640 = 1.84, which makes the height about 1387.5; the 267.5 beyond 1120
    // are split in two, so the area has to reach from -134 to 1254.
    EXPECT_EQ(dimmed.united(screen), dimmed)
        << "dims " << dimmed.x << ", " << dimmed.y << ", " << dimmed.width << " x " << dimmed.height;
}

TEST_F(ArtClipsTest, EveryClipKeepsTheFrameActionsLengthAndLabelsItsOwnersRelyOn) {
    // A row reads like this: "21: play anim_ojou_kaze; 143: stop" with 143 means that the clip
    // starts that child on frame 21, stops itself on frame 143 and has no frame after it. Where
    // the length is left out, as for MC_モザイク煮込み_1205, the art may grow or shrink behind the last
    // action. Labels are listed only where they are needed, so a symbol may have others besides.
    const KeptClip clips[] = {
        // The stages' openings, endings, after-scenes, reactions and close-ups.
        {"_完成_OP_1038", "21: play anim_ojou_kaze; 143: stop", 143},
        {"_完成クリア_黒服にクロス渡す_1032", "25: play anim_kurohuku_walk; 46: stop anim_kurohuku_walk; 197: stop",
         197},
        {"_完成_BAD1_勝っちゃう_1081", "50: play anim_moya; 144: stop", 144},
        {"_完成_BAD2_鏡落とす_1085", "2: play anim_kurohuku_kagami; 238: stop", 238},
        {"_完成_OP_1963", "28: stop anim_kuruma; 82: stop anim_kuruma; 105: play anim_kuruma; 143: stop", 143},
        {"_完成_BAD1_踏み台_1967", "110: stop anim_kubihuri; 216: stop", 216},
        {"_完成_BAD3_遅刻確定_手前_1978",
         "109: stop anim_sensei; 120: play anim_sensei; 140: stop anim_sensei; 259: stop", 259},
        {"_完成_BAD3_遅刻確定_奥_1952", "141: stop anim_sensei2; 190: play anim_sensei2; 259: stop", 259},
        {"_完成_お嬢様_吹き出し_1238", "1: hide; 2: show; 35: stop; 41: stop, hide", 41, "frameEnd"},
        {"_新人シェフ_吹き出し_1161", "1: hide; 28: stop, hide", 28},
        {"_完成_BAD1_青コマンド_1171", "57: play anim_dame; 78: stop anim_dame; 98: play anim_kiru; 182: stop", 182},
        {"MC_トンカツ揚げる_1200", "25: play anim_age; 72: stop", 72},
        {"MC_モザイク煮込み_1205", "50: stop anim_mozaiku"},
        {"_完成_BAD3_アフター_1226", "83: stop anim_pink_mogu; 120: stop", 120},
        {"MC_モザイク煮込み_クリア_1210", "156: stop anim_mozaiku"},
        {"_完成_クリア_手前_1209", "181: stop anim_kemuri; 233: stop", 233},
        {"_完成_クリア_アフター_1227", "63: stop anim_pink_mogu; 106: stop", 106},
        {"_完成_BAD1_アイス食べちゃう_1127", "72: play anim_pakupaku; 100: stop anim_pakupaku; 168: stop", 168},
        {"_完成_クリア_1142", "201: play anim_pakupaku; 262: stop", 262},
        {"_完成_写真_拡大_2032", "1: stop, hide; 2: show; 8: stop", 0, "8: OPEN_END; close"},
        {"_完成_指_選ぶ_2034", "1: stop anim_yubi; 8: play anim_yubi, stop", 8},
        {"_完成_BAD1_世紀末ロッカー_2007", "179: stop anim_awawa; 193: play anim_awawa; 204: stop", 204},
        {"_完成_BAD2平成初期_2015",
         "22: stop anim_tyokityoki; 36: play anim_tyokityoki; 178: stop anim_awawa; 192: play anim_awawa; 203: stop",
         203},
        {"_完成_BAD3_おそろい_2022",
         "78: stop anim_nobbiru; 113: stop anim_tyokityoki; 125: play anim_tyokityoki; 146: stop anim_tyokityoki; 182: "
         "stop anim_awawa; 196: play anim_awawa; 207: stop",
         207},
        {"_完成_クリア_2028", "42: stop anim_tyokityoki; 54: play anim_tyokityoki; 75: stop anim_tyokityoki; 109: stop",
         109},
        {"_完成_BAD3_とばっちり_2053", "90: stop anim_tako; 109: play anim_tako; 125: stop", 125},
        {"_完成_BAD1_呪いの仮面_1667", "67: stop, stop anim_unazuku", 67},
        {"_完成_BAD3_ヒトクイソウ_1655", "43: stop anim_abunai; 68: play anim_abunai; 81: stop anim_abunai; 162: stop",
         162},
        {"_完成_クリア_1641", "62: stop anim_syaberu; 118: stop, stop anim_unazuku", 118},
        {"_完成_袋開ける_2251", "2: stop anim_kiru; 21: play anim_kiru; 40: stop anim_kiru; 108: stop", 108},
        {"_完成_魔女タップ_ボロつるはし_2225", "32: stop anim_gosogoso; 62: stop", 62},
        {"_完成_魔女タップ_金つるはし_2229", "54: stop anim_gosogoso; 84: stop", 84},
        {"_完成_BAD1_天空の石_2256", "59: stop anim_tobu; 103: stop", 103},
        {"_完成_BAD2_ボロつるはし_袋閉_2238",
         "84: stop anim_kowa_hukuro, stop anim_kowa_buru, stop anim_kowa_pink, stop anim_kowa_gurin, stop "
         "anim_kowa_iero; 104: play anim_kowa_hukuro, play anim_kowa_buru, play anim_kowa_pink, play anim_kowa_gurin, "
         "play anim_kowa_iero; 105: stop",
         105},
        {"_完成_クリア_手前_2259", "351: stop anim_nioi; 375: stop anim_kunnkunn; 468: stop", 468},
        {"_完成_クリア_奥_2214", "153: stop anim_osana; 468: stop", 468},
        {"_06_拡大ポスター_1303", "1: stop, hide; 2: show; 8: stop", 0, "8: openEnd; close"},
        {"_完成_BAD2_猫耳ブルー_1281", "8: play anim_nekomimi; 40: play anim_ten; 90: stop", 90},
        // Its layers stand in the order the art places them, so its frame 1 needs no action.
        {"_完成_お嬢様_虫眼鏡_1590", "206: stop", 206},
        {"_完成_BAD1_これじゃない_お嬢さま_1605", "95: stop anim_kazoeru; 139: stop", 139},
        {"_完成_BAD3_ミミズ_1625", "25: stop anim_kusa; 166: stop", 166},
        {"_完成_クリア_1615", "95: stop anim_kazoeru; 173: stop", 173},
        {"_完成_ブルー_驚く_目_1356", "62: stop, stop anim_migime, stop anim_hidarime", 62},
        {"_完成_クリア_1340",
         "76: play anim_onpu1, play anim_onpu2; 223: stop anim_mou1, stop anim_mou2; 275: play anim_mou1, play "
         "anim_mou2; 380: stop",
         380},
        {"_完成_グリーン_登場_2530", "1: hide; 2: show; 9: stop", 9},
        {"_27_拡大_ポスター_黒塗り_2580", "1: stop, hide; 2: show; 8: stop", 0, "8: openEnd; close"},
        {"_完成_BAD3_ブラックアウト_2540", "72: stop anim_taoreru; 155: stop", 155},
        {"_完成_クリア_2547", "39: stop anim_kintore; 68: play anim_kintore; 177: stop", 177},
        {"_完成_BAD1_読めない_1703", "91: stop anim_mayou; 103: stop anim_sagasu; 110: play anim_sagasu; 145: stop",
         145},
        {"_完成_BAD2_勘違いパーティー_1707", "41: stop anim_nai; 51: play anim_nai; 71: stop anim_nai; 233: stop", 233},
        {"_完成_BAD3_重すぎ_1715", "81: stop anim_sagasu; 216: stop", 216},
        {"_完成_クリア_1726", "81: stop anim_sagasu; 286: stop", 286},
        {"_完成_のりタップ_2193", "2: stop anim_muri; 20: play anim_muri; 34: stop, stop anim_muri", 34},
        {"_完成_チーズタップ_2196", "32: stop, stop anim_muri", 32},
        {"_完成_BAD1_パパママいない_2644", "63: stop anim_syaberu; 186: stop", 186},
        {"_完成_BAD2_うらやましい_2652", "63: stop anim_syaberu; 159: stop", 159},
        {"_完成_クリア_アフター_2656", "127: stop anim_syaberu; 282: stop", 282},
        {"_完成_メニュー_拡大_2710", "1: stop, hide; 2: show; 8: stop", 0, "8: openEnd; close"},
        {"_完成_BAD1_売り切れ_2681", "9: stop anim_tyuumonn; 48: play anim_tyuumonn; 83: stop anim_tyuumonn; 242: stop",
         242},
        {"_完成_BAD2_ちっさい_2689",
         "9: stop anim_tyuumonn; 48: play anim_tyuumonn; 80: stop anim_tyuumonn; 337: stop anim_awaawa; 349: play "
         "anim_awaawa; 375: stop",
         375},
        {"_完成_クリア_2701",
         "9: stop anim_tyuumonn; 48: play anim_tyuumonn; 80: stop anim_tyuumonn; 339: stop anim_mogumogu; 398: stop",
         398},
        {"_完成_BAD1_何も起こらない_2285",
         "53: stop anim_dennwa; 73: play anim_dennwa; 87: stop anim_dennwa; 265: stop", 265},
        {"_完成_BAD2_プリン取られる_2293", "88: stop anim_naim; 105: play anim_naim; 123: stop anim_naim; 269: stop",
         269},
        {"_完成_クリア_2305", "52: stop anim_mayou; 70: play anim_mayou; 310: stop", 310},
        {"_完成_用務員さん_枝切ばさみあり_1383", "91: stop anim_naosu; 100: stop", 100},
        {"_完成_草を切る_1428", "31: stop anim_tyokityoki; 43: stop", 43},
        {"_完成_おさな_体操服_1395", "33: stop anim_onegai; 66: play anim_onegai, stop", 66},
        {"_完成_BAD1_そのままスタート_1401", "77: stop anim_gaki1, stop anim_gaki2; 204: stop", 204},
        {"_完成_BAD3_濡れ衣_1412", "86: stop anim_kubihuri; 102: play anim_kubihuri; 111: stop", 111},
        {"_完成_クリア_1464", "128: stop anim_make; 156: stop", 156},
        {"_完成_ゲーム中_しぶき_右_1837", "1: stop, hide; 2: show; 20: stop, hide", 20},
        {"_完成_BAD1_アクシデント_1835", "80: stop anim_awawa; 89: play anim_awawa; 103: stop", 103},
        {"_完成_BAD1_ちゃかされる_2460",
         "175: stop anim_waru1, stop anim_waru2; 182: play anim_waru1, play anim_waru2; 239: stop anim_gaan; 248: play "
         "anim_gaan; 269: stop",
         269},
        {"_完成_BAD3_ドン引き_2473", "30: stop anim_kamera; 90: play anim_kamera; 124: stop", 124},
        {"_完成_はさみスプイプ_カーテン切る_2369",
         "2: stop anim_hasami; 29: play anim_hasami; 53: stop anim_hasami; 97: stop", 97},
        {"_完成_BAD4_憑依_改_2361", "209: stop anim_kumawarai; 249: play anim_kumawarai; 251: stop", 251},
        {"_完成_OP_2405", "64: stop anim_ojo_aruku, stop anim_sense_aruku; 117: stop", 117},
        {"_完成_1面クリア_2734", "87: stop anim_yubisasi; 167: stop", 167},
        {"_完成_BAD1_アフター_2772", "70: stop anim_sagasu; 116: stop", 116},
        {"_完成_クリア_アフター_2777", "113: stop anim_aruku; 539: stop", 539},
        {"_完成_グリーンに針スワイプ_ピンク登場_2822", "49: stop anim_nuu; 187: stop anim_kesyo; 221: stop", 221},
        {"_完成_ピンクにリップスワイプ_イエロー登場_2813", "49: stop anim_kesyo; 167: stop anim_kami; 209: stop", 209},
        {"_完成_イエローにリボンスワイプ_2798", "47: stop anim_kami; 203: stop", 203},
        {"_完成_アフター1_車で出発_2842", "59: stop anim_aruku; 102: stop anim_aruku; 228: stop", 228},
        {"_完成_アフター2_式典会場_2853", "415: stop anim_moji; 432: stop", 432},
        {"_完成_1面_虫スワイプ_2883", "250: stop anim_hanasu; 348: stop", 348},
        {"_完成_2面_タップ1_2906", "38: stop anim_sin, stop anim_nise; 58: stop", 58},
        {"_完成_2面_タップ3_2914",
         "56: stop anim_sin, stop anim_nise; 76: stop anim_batan; 93: play anim_batan; 112: stop anim_batan; 260: stop "
         "anim_hanasu; 327: stop",
         327},
        {"_完成_3面_材料スワイプ_2939", "45: stop anim_sin, stop anim_nise; 265: stop anim_hanas; 347: stop", 347},
        {"_完成_はしごのぼる_1795", "50: stop, stop anim_noboru", 50},
        {"_完成_BAD3_奥袋なし_2666", "87: stop anim_muri; 104: stop", 104},
        // The result pop-up's logos, effect and "new" mark, and the animations in the result pictures.
        {"_完成_リザルト_クリア_ロゴ_209", "1: hide; 32: stop"},
        {"_完成_リザルト_失敗_ロゴアニメーション_197", "1: stop, hide; 25: stop", 25},
        {"_完成_もじゃもじゃ_199", "1: hide, gotoAndStop 2; 24: stop", 24},
        {"〇完成_new_31", "1: hide; 13: show; 32: gotoAndPlay newmark", 32, ">13: newmark"},
        {"リザルトアニメ_BAD3_350", "43: stop anim_pink_mogu; 80: stop", 80},
        {"リザルトアニメ_BAD2_777",
         "18: stop anim_kowa_hukuro, stop anim_kowa_buru, stop anim_kowa_pink, stop anim_kowa_gurin, stop "
         "anim_kowa_iero; 38: play anim_kowa_hukuro, play anim_kowa_buru, play anim_kowa_pink, play anim_kowa_gurin, "
         "play anim_kowa_iero; 39: stop",
         39},
        {"リザルトアニメ_BAD2_393", "1: play anim_ten, play anim_nekomimi"},
        {"リザルトアニメ_BAD1_493", "79: stop anim_kazoeru; 123: stop", 123},
        {"リザルトアニメ_BAD1_433", "1: stop anim_gaki1, stop anim_gaki2; 63: stop", 63},
        {"リザルトアニメ_BAD1_615", "44: stop anim_awawa; 53: play anim_awawa; 67: stop", 67},
        {"リザルトアニメ_BAD3_985", "55: stop anim_muri; 72: stop", 72},
        // The cut-in, the stage select, the first run of the first stage, and the layout guides.
        {"_完成_カットイン_アニメ_241", "49: stop, stop anim_katen", 49},
        {"LAST_エンディング_アニメ_110", "1: hide, stop; 20: show; 67: stop; 78: stop, hide; 89: stop", 89,
         ">1: ANIM_START; SE_STAGE_KAIHO; 67: ENDING_ANM_END; CLOSE; OPEN"},
        {"〇完成_LAST_ふきだし_解放前_115", "1: hide; 7: show; 20: stop", 20},
        {"〇単体_LAST_サムネ絵_解放_121", "1: stop, hide samune_kaiho; 11: show samune_kaiho; 40: stop, hide", 40},
        {"selected_thumbnail", "1: hide samune1; 8: show samune1"},
        {"クリア_86", "1: hide, stop; 2: show; 21: stop", 21, "SE_PON"},
        {"セレクトアニメ_2_60",
         "1: stop anim_ojo, stop anim_blue; 15: play anim_ojo, play anim_blue; 35: gotoAndPlay 15", 35},
        {"_完成_タップチュートリアル_テキストアニメ_1051", "1: hide; 2: show; 18: stop; 34: stop, hide _haikeiMC", 34,
         "18: OPEN_END; ANIM_UP"},
        {"_完成_スワイプチュートリアル_テキストアニメ_1046", "1: hide; 2: show; 10: stop", 10},
        {"〇完成_スタートボタン_初回_1075", "1: hide, stop; 2: show; 161: stop", 161},
        {"AD合わせ_193", "1: hide"},
        {"位置合わせ用ダミー完成_105", "1: hide, remove"},
        {"背景合わせClear_290", "1: hide"},
    };
    for (const KeptClip& kept : clips) {
        SCOPED_TRACE(kept.name);
        const auto symbol = library.symbol(kept.name);
        // Ends the whole test, as the lines below read through the pointer. The rows after a
        // missing symbol are then not looked at until it is back.
        ASSERT_TRUE(symbol);
        // Compares everything the symbol does, so an action added to the art fails just as one
        // that was lost or moved by a frame does.
        EXPECT_EQ(writtenActions(*symbol), withFrames(*symbol, kept.actions));
        if (kept.frames) {
            EXPECT_EQ(symbol->frames, kept.frames);
        }
        for (const auto& [frame, actions] : symbol->actions) {
            for (const FrameAction& action : actions) {
                if (!action.child.empty()) {
                    // The text comparison sees only names. An action can be written correctly and
                    // still have nothing to act on, because the art no longer places that child on
                    // the frame in question or has moved it into a named group.
                    EXPECT_TRUE(placesOn(*symbol, action.child, frame))
                        << action.child << " is not there on frame " << frame;
                }
            }
        }
        for (const std::string& label : splitOn(kept.labels, ";")) {
            // Tells the three ways of writing a label apart: "close" has no colon and may stand on
            // any frame, ">13: newmark" must come after frame 13, and "8: openEnd" must stand
            // exactly on frame 8.
            const auto colon = label.find(": ");
            if (colon == std::string::npos) {
                EXPECT_TRUE(symbol->frameOf(label)) << "no label " << label;
            } else if (label.starts_with('>')) {
                // A missing label counts as frame 0, which is never greater than the number in the
                // row, so it fails here too. `stoi` stops at the colon: "13: newmark" is read as
                // 13, and the name begins two characters after the colon.
                EXPECT_GT(symbol->frameOf(label.substr(colon + 2)).value_or(0), std::stoi(label.substr(1)))
                    << "no label " << label;
            } else {
                // Looked up by frame and not by name, so this also fails if the label is there but
                // has moved, or if another label has taken its frame.
                const auto found = symbol->labels.find(std::stoi(label));
                EXPECT_TRUE(found != symbol->labels.end() && found->second == label.substr(colon + 2))
                    << "no label " << label;
            }
        }
    }
    // The clear panel moves on when its logo stands on the frame before its last, which must come by the stop.
    EXPECT_THAT(library.symbol("_完成_リザルト_クリア_ロゴ_209")->frames, testing::AnyOf(32, 33));
}

}  // namespace
}  // namespace engine
