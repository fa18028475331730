#pragma once

#include <memory>
#include <string>

#include "tarnkit/core/BaseDisplayClass.h"

namespace shell {
class Main;
}

namespace save {

/// The screen of the device-to-device transfer. There is one, which `Main` keeps from its first showing on.
/// No button opens it: a scene change does, while a sent save waits or an imported one awaits the restart.
class DataIkouPop final : public tarnkit::BaseDisplayClass {
public:
    explicit DataIkouPop(shell::Main& main);

    /// Puts the pop-up on top of the app, on the panel that the save calls for.
    static void show();
    static void close();
    static bool isShown();
    /// Shows it if a transfer is pending, and closes it otherwise.
    static void showIfPending();

private:
    void open();
    void takeOff();
    void registerButtons();

    void showPanel(engine::Clip& panel);
    void showSendPanel();
    void showSentPanel(const std::string& savekey, const std::string& rand_id);
    void showImportPanel();
    void setCommunicating(bool communicating);

    void send();
    void withdraw();
    void importSave();
    void copy(const std::string& key, engine::Clip& notice);
    void paste(engine::TextField& field);
    bool checkInput();
    std::string stored(const std::string& key) const;

    shell::Main& main_;
    const std::shared_ptr<engine::Clip> popMc_;
    engine::Clip& startPanel_ = popMc_->clip("top_in");
    engine::Clip& sendPanel_ = popMc_->clip("sousin_in");
    engine::Clip& sentPanel_ = popMc_->clip("sousin2_in");
    engine::Clip& importPanel_ = popMc_->clip("jusin_in");
    engine::Clip& importedPanel_ = popMc_->clip("jusin2_in");
    engine::Clip& indicator_ = popMc_->clip("tushinchu");
    engine::TextField& codeInput_ = importPanel_.textField("input_mc.savekey_txt");
    engine::TextField& idInput_ = importPanel_.textField("input_mc.rand_id_txt");

    bool showFlg_ = false;
    /// A request is running, so the buttons are ignored.
    bool communicating_ = false;
};

}  // namespace save
