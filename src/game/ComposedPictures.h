#pragma once

#include <string>
#include <vector>

namespace engine {
class Library;
}

namespace progress {
class Tables;
}

namespace game {

/// A picture that the game finds by a name made of a stage's tag.
struct ComposedPicture {
    std::string name;
    /// The stage's tag; "" for a picture that stands in for others.
    std::string stageTag;
    /// Drawn as a still picture, which needs a size; else placed as a clip.
    bool isStill = true;
};

/// Every such picture: for each stage of the tables, its thumbnails, title, cut-in and stickers, and from its script's
/// outline its items and the results of its endings; then the stand-ins.
std::vector<ComposedPicture> composedPictures(const progress::Tables& tables);

/// What is wrong with the composed pictures of the stages whose tags are in `stageTags` (with the stand-ins, of all
/// stages if there are none): those that the art lacks, still pictures without a size, and sticker rows that do not
/// match the outline (`checkStickerRows`), since the sticker pictures are named after the rows.
std::vector<std::string> checkComposedPictures(engine::Library& library, const progress::Tables& tables,
                                               const std::vector<std::string>& stageTags = {});

/// The stages among `stageTags` (or all) whose rows in stickerData.txt are not one for each bad ending, one for each
/// sticker handed out in mid-play and one for the clear, as their scripts' outlines have them. The hidden stage's clear
/// earns none. A row too few would leave an ending to take the sticker of the next, and no one would be told.
std::vector<std::string> checkStickerRows(const progress::Tables& tables,
                                          const std::vector<std::string>& stageTags = {});

}  // namespace game
