#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Artwork;

/// An SVG file, from which drawings are cut as they are needed.
class SvgSheet {
public:
    /// `file` names the sheet in errors. Throws `ArtError` when `text` is not well-formed.
    SvgSheet(std::string file, std::string text);
    ~SvgSheet();

    const std::string& file() const;
    /// In written order; a name that is used twice is listed twice.
    const std::vector<std::string>& drawingNames() const;
    /// The lines on which the sheet begins a drawing of that name, in written order.
    std::vector<int> linesOf(const std::string& name) const;
    std::shared_ptr<const Artwork> artwork(const std::string& name);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
