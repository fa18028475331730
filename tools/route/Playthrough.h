#pragma once

#include "Driver.h"
#include "Route.h"

namespace route {

/// Plays routes one after another as a single game from an empty save, finding its way between the stages as a player
/// does: through the title, the select screen and whatever pops up. Throws `Failure`.
class Playthrough {
public:
    Playthrough(Session& session, const std::vector<std::filesystem::path>& files);

    /// The tutorial, then the routes in the order of their stages. The app is restarted now and then.
    void playRoutes();
    /// Turns every page of the album.
    void browseAlbum();
    /// Opens the first hint of a stage by watching a video.
    void unlockHint(int stageNo);
    /// All of that, after which the game must be complete and the certificate must have been shown.
    void playToTheCertificate();

private:
    int stageNoOf(const Route& route) const;
    void enter(int stageNo);
    void goToSelect();
    /// Waits until the select screen takes input, answering its notices.
    void settle();
    void tapWhenItListens(const std::string& path, const std::function<bool()>& hasActed);

    Session& session_;
    Driver driver_;
    std::vector<Route> routes_;
    bool sawCertificate_ = false;
};

}  // namespace route
