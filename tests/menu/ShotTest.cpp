/*
 * Walks through the title, select, sticker and game screens with saves of growing progress and
 * writes a picture at each stop. No picture is compared, so a run fails by the fixture's own waits
 * and error check.
 */
#include "menu/MenuFixture.h"
namespace menu {
// Names count up from 10.png, so a shot put in between renumbers those after it.
struct Shots : MenuFixture { int n=0; void shot(){ app.screenshot("/tmp/lead/m/"+std::to_string(10+n++)+".png", 0.6);} 
 void dot(int p){ app.tap(part("footerMC._pageMC"+std::to_string(p))); app.step(3); settle(); app.step(24);} };
TEST_F(Shots, All) {
  arriveAt(SceneId::TITLE); shot();
  clearThrough(2); pro().setStageSelectNo(3); pro().setEndFlg("BAD1");
  goTo(SceneId::TITLE); shot();
  goTo(SceneId::SELECT); app.step(10); shot();
  dot(2); shot(); dot(7); shot(); dot(8); shot();
  goTo(SceneId::STICKER); shot(); tap("page1._stickerMC5"); shot(); tap("_stickerPop._dialogMC._shareBtn"); shot(); tap("_sharePop._dialogMC._closeBtn"); tap("_stickerPop._dialogMC._rightBtn"); shot();
  clearThrough(5); goTo(SceneId::SELECT); app.step(16); shot();
  collectEverything(); goTo(SceneId::SELECT); app.step(16); shot(); tap("CompletePop._dialogMC._closeBtn"); dot(7); shot(); dot(8); shot();
  goTo(SceneId::TITLE); shot();
  pro().setStageSelectNo(3); goTo(SceneId::GAME); app.step(140); tap("cameraBtn"); shot();
}
}
