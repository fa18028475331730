/*
 * Holds two complete HTML pages as raw string literals. Their styles are written into them and
 * they load no image, script or font, so one reply is enough to show either.
 */
#include "standin/Pages.h"

namespace standin {

// The cards have a fixed height: 68 px of content, 2 x 13 of padding and 2 x 3 of border make 100
// px each. A longer text would run out of its card instead of stretching it.
const char* const HOW_TO_PLAY_PAGE = R"(<!DOCTYPE html>
<html><head><title>Tivalune のあそびかた</title><style>
body { margin: 0; padding: 14px 20px; background: #fff7ea; color: #4a2c2a; font-size: 22px }
h1 { margin: 0 0 8px; color: #7a3b56; font-size: 32px; text-align: center }
div { margin: 0 0 10px; padding: 13px 18px; height: 68px; border: 3px solid #ffc2d2; border-radius: 20px; background: #fff }
b { display: block; margin-bottom: 8px; color: #e8466c; font-size: 27px }
</style></head><body>
<h1>執事の心得</h1>
<div><b>その一　さわってみる</b>気になるところは、まずタップ。</div>
<div><b>その二　わたしてみる</b>アイテムは、ひっぱって相手のもとへ。</div>
<div><b>その三　しくじってみる</b>しっぱいの数だけ、シールがふえます。</div>
</body></html>)";

// These cards set no height and grow with their text. The first takes its border colour from the
// style sheet and the others override it inline. The link has no host, so it resolves against the
// address the page was loaded from.
const char* const CAST_PAGE = R"(<!DOCTYPE html>
<html><head><title>お屋敷の人々</title><style>
body { margin: 0; padding: 20px 28px; background: #fff7ea; color: #4a2c2a; font-size: 24px; line-height: 34px }
h1 { margin: 8px 0 20px; color: #7a3b56; font-size: 38px; text-align: center }
div { margin: 0 0 16px; padding: 16px 24px; border: 4px solid #ff8fab; border-radius: 24px; background: #fff }
b { display: block; margin-bottom: 6px; font-size: 30px }
a { display: block; margin: 26px 70px 0; padding: 22px; border-radius: 40px; background: #7a3b56; color: #ffd76a;
    font-size: 28px; font-weight: bold; text-align: center }
</style></head><body>
<h1>お屋敷の人々</h1>
<div><b style="color: #e8466c">お嬢さま</b>誇り高く、少しだけ世間知らず。<br>毎日なにかしら困っていらっしゃる。</div>
<div style="border-color: #5b8fe0"><b style="color: #3f74c8">ブルー</b>まじめで冷静。くずれるときは一瞬。</div>
<div style="border-color: #ffc43d"><b style="color: #d9901a">イエロー</b>たいていのことは筋肉で解決する。</div>
<div style="border-color: #5fbf80"><b style="color: #3a9c5f">グリーン</b>作戦はいつも完璧。机の上では。</div>
<div style="border-color: #ff8fc0"><b style="color: #d9569b">ピンク</b>おしゃれと愛嬌の担当。</div>
<a href="/qv-zib">ストアで見る</a>
</body></html>)";

}  // namespace standin
