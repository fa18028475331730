/*
 * Runs the save transfer screen: sending the save, showing its code and id, withdrawing it, or
 * importing another. `show` creates the single pop-up when needed, and `open` picks the panel from
 * the save's data. Each request blocks the buttons through `communicating_` until its callback
 * arrives. The "dataikou" value in the save records that a sent save waits, so the screen can
 * return at a later scene change or start.
 */
#include "save/DataIkouPop.h"

#include <fmt/core.h>

#include "engine/display/TextField.h"
#include "platform/Clipboard.h"
#include "save/BaseSharedObject.h"
#include "server/SysUtil.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "tarnkit/utility/Str.h"

namespace save {

namespace {

namespace Str = tarnkit::Str;
using shell::Main;

// 1 from a successful upload until it is withdrawn or another one is begun.
constexpr const char* SENT_SAVE_WAITS = "dataikou";
constexpr const char* CODE = "savekey";
constexpr const char* ID = "rand_id";
constexpr std::size_t CODE_LENGTH = 8;
constexpr std::size_t ID_LENGTH = 4;
constexpr int NOTICE_SHOWN_FRAME = 2;
constexpr engine::Point DISPLAY_CENTRE{Main::stageWidth / 2, Main::stageHeight / 2};

bool sentSaveWaits(BaseSharedObject& so) {
    return so.data[SENT_SAVE_WAITS].toInt() == 1;
}

}  // namespace

DataIkouPop::DataIkouPop(Main& main)
    : BaseDisplayClass("DataIkouPop"), main_(main), popMc_(std::make_shared<Clip>("DataIkouPopMc")) {
    popMc_->setName("dataIkouPop");
    popMc_->textField("embeddedFonts").hide();
    indicator_.setPosition(DISPLAY_CENTRE);
    showPanel(importedPanel_);  // The one panel that `open` does not choose.
}

// `open` runs on each call, also when the pop-up is already up.
void DataIkouPop::show() {
    Main& main = *Main::getInstance();
    if (!main.dataIkouPop) main.dataIkouPop = std::make_unique<DataIkouPop>(main);
    main.dataIkouPop->open();
}

// Does nothing before the first `show`, when there is no pop-up yet.
void DataIkouPop::close() {
    if (isShown()) Main::getInstance()->dataIkouPop->takeOff();
}

bool DataIkouPop::isShown() {
    const auto& pop = Main::getInstance()->dataIkouPop;
    return pop && pop->showFlg_;
}

void DataIkouPop::showIfPending() {
    BaseSharedObject& so = *Main::getInstance()->so;
    if (so.torikomiSaikidou || sentSaveWaits(so)) {
        show();
    } else {
        close();
    }
}

void DataIkouPop::open() {
    // `takeOff` removes the listeners, so they are needed again after a close. Registering while
    // shown would add them twice.
    if (!showFlg_) registerButtons();
    showFlg_ = true;
    main_.addChild(popMc_);

    // Keeps the current panel. After an import that is the closing notice; during a request,
    // `showPanel` would unblock the buttons too early.
    if (main_.so->torikomiSaikidou || communicating_) return;
    if (sentSaveWaits(*main_.so)) {
        showSentPanel(stored(CODE), stored(ID));
    } else {
        showPanel(startPanel_);
    }
}

// Leaves the object and `communicating_` alone, because a request may still be running and its
// callback uses both.
void DataIkouPop::takeOff() {
    showFlg_ = false;
    main_.myClickManager->removeEventListenerAll(*popMc_);
    popMc_->removeFromParent();
}

void DataIkouPop::registerButtons() {
    // The imported panel has no entry here, so no button leads away from it.
    const std::pair<std::string_view, std::function<void()>> buttons[] = {
        {"top_in.closeBtn", close},
        {"top_in.okuruBtn", [this] { showSendPanel(); }},
        {"top_in.torikomuBtn", [this] { showImportPanel(); }},
        {"sousin_in.closeBtn", close},
        {"sousin_in.sendBtn", [this] { send(); }},
        {"sousin2_in.canBtn", [this] { withdraw(); }},
        {"sousin2_in.contactButton", server::SysUtil::openContact},
        {"sousin2_in.send_ok_mc.copyBtn", [this] { copy(CODE, sentPanel_.clip("send_ok_mc.copyMC")); }},
        {"sousin2_in.send_ok_mc.copyBtn2", [this] { copy(ID, sentPanel_.clip("send_ok_mc.copyMC2")); }},
        {"jusin_in.closeBtn", close},
        {"jusin_in.jusinBtn", [this] { importSave(); }},
        {"jusin_in.input_mc.haritukeBtn", [this] { paste(codeInput_); }},
        {"jusin_in.input_mc.haritukeBtn2", [this] { paste(idInput_); }},
    };
    for (const auto& [path, action] : buttons) {
        // `action` is copied because `buttons` ends with this method. The flag is tested at each
        // click, not at registration.
        main_.myClickManager->addEventListener(popMc_->clip(path), [this, action = action] {
            if (!communicating_) action();
        });
    }
}

// Shows one panel and hides the other four. It also ends the communicating state, so call it only
// when no request is running.
void DataIkouPop::showPanel(Clip& panel) {
    for (Clip* each : {&startPanel_, &sendPanel_, &sentPanel_, &importPanel_, &importedPanel_}) {
        each->setVisible(each == &panel);
    }
    panel.setPosition(DISPLAY_CENTRE);
    setCommunicating(false);
}

void DataIkouPop::showSendPanel() {
    showPanel(sendPanel_);
    sendPanel_.clip("ng_mc").hide();
}

void DataIkouPop::showSentPanel(const std::string& savekey, const std::string& rand_id) {
    showPanel(sentPanel_);
    sentPanel_.textField("send_ok_mc.savekey_txt").setText(savekey);
    sentPanel_.textField("send_ok_mc.rand_id_txt").setText(rand_id);
    sentPanel_.clip("ng_mc").hide();
}

// Clears old marks and input. A failed import does not come through here, so the typed text stays
// for another try.
void DataIkouPop::showImportPanel() {
    showPanel(importPanel_);
    for (const char* mark : {"ng_mc", "ng_mc2", "ng_mc3"}) {
        importPanel_.clip(mark).hide();
    }
    codeInput_.setText("");
    idInput_.setText("");
}

void DataIkouPop::setCommunicating(bool communicating) {
    communicating_ = communicating;
    indicator_.setVisible(communicating);
}

void DataIkouPop::send() {
    logInfo("データ送信します");
    setCommunicating(true);
    sendPanel_.clip("ng_mc").hide();
    main_.so->data[SENT_SAVE_WAITS] = 0;  // The store blanks the code and id, and flushes.
    main_.so->sendSaveData([this](bool ok, const std::string& savekey, const std::string& rand_id) {
        logInfo(fmt::format("{:d}", ok));
        setCommunicating(false);
        // The send panel is still showing, so its mark appears there and the player can try again.
        if (!ok) return sendPanel_.clip("ng_mc").show();
        showSentPanel(savekey, rand_id);
        // Set only once the upload exists. `showIfPending` would otherwise bring up the sent panel
        // without one.
        main_.so->data[SENT_SAVE_WAITS] = 1;
        main_.so->flush();
    });
}

void DataIkouPop::withdraw() {
    setCommunicating(true);
    main_.so->sendSaveCan(stored(CODE), stored(ID), [this](bool ok) {
        setCommunicating(false);
        // The save's data is untouched at this point, so the same upload can be withdrawn again.
        if (!ok) return sentPanel_.clip("ng_mc").show();
        logInfo("データ送信キャンセル");
        // Cleared before the flush; otherwise the next scene change would show the sent panel
        // again.
        main_.so->data[SENT_SAVE_WAITS] = 0;
        main_.so->data[CODE] = "";
        main_.so->flush();
        showSendPanel();
    });
}

void DataIkouPop::importSave() {
    if (!checkInput()) return;
    importPanel_.clip("ng_mc").hide();
    setCommunicating(true);
    // Trimmed just as in `checkInput`, so what is sent is what was measured.
    main_.so->getSaveData(Str::trim(codeInput_.text()), Str::trim(idInput_.text()), [this](bool ok) {
        setCommunicating(false);
        if (!ok) return importPanel_.clip("ng_mc").show();
        showPanel(importedPanel_);
    });
}

bool DataIkouPop::checkInput() {
    // An empty field is pointed out first, and alone.
    bool badCode = codeInput_.text().empty();
    bool badId = idInput_.text().empty();
    // Lengths are checked only when both fields have text. With an empty code and the id "12",
    // only the code is marked. A code of spaces is not empty, but trims to length 0 and is marked
    // here.
    if (!badCode && !badId) {
        badCode = Str::length(Str::trim(codeInput_.text())) != CODE_LENGTH;
        badId = Str::length(Str::trim(idInput_.text())) != ID_LENGTH;
    }
    // Set on success too, which removes marks from an earlier attempt.
    importPanel_.clip("ng_mc2").setVisible(badCode);
    importPanel_.clip("ng_mc3").setVisible(badId);
    return !badCode && !badId;
}

// Takes the value from the save's data, not from the text on the panel.
void DataIkouPop::copy(const std::string& key, Clip& notice) {
    main_.platform.clipboard.setText(stored(key));
    notice.gotoAndPlay(NOTICE_SHOWN_FRAME);
}

// Replaces the field's content untrimmed; spaces around it are dropped when it is checked and
// sent.
void DataIkouPop::paste(engine::TextField& field) {
    field.setText(main_.platform.clipboard.text());
}

std::string DataIkouPop::stored(const std::string& key) const {
    return main_.so->data[key].toText();
}

}  // namespace save
