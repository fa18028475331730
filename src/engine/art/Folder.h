#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/art/Node.h"
#include "engine/art/SvgSheet.h"

namespace engine {

/// A top-level entry of a YAML file: a symbol, a rig or a constant, still as text.
class Definition {
public:
    Definition(std::shared_ptr<const Origin> origin, std::string yaml)
        : origin_(std::move(origin)), yaml_(std::move(yaml)), parsed_(std::make_unique<Parsed>()) {}

    const Origin& origin() const { return *origin_; }
    bool isConstant() const { return origin_->definition.starts_with('$'); }
    /// Parses it, once: a scene reads the same definitions many times. Any thread may, and another waits for it.
    Node read() const;
    void forgetParsed() const;

private:
    struct Parsed {
        std::mutex parsing;
        std::optional<Node> node;
    };

    std::shared_ptr<const Origin> origin_;
    std::string yaml_;
    std::unique_ptr<Parsed> parsed_;
};

/// The names that one folder of the art defines. Finding the definitions only splits the YAML files at their
/// top-level keys, and the SVG files are opened when the first drawing is looked for, so a start reads little.
class Folder {
public:
    /// `path` is relative to `root`.
    Folder(std::filesystem::path root, std::string path, std::vector<std::string> files);

    const std::string& path() const { return path_; }
    /// Whether every other folder sees its names.
    bool isShared() const;
    /// Whether `qualifier` is the folder's path or the end of it: "RAIN" or "stage/RAIN".
    bool answersTo(std::string_view qualifier) const;

    /// In the order of files and lines.
    const std::vector<Definition>& definitions() const { return definitions_; }
    /// Null when there is none. A name that the folder defines twice throws `ArtError`.
    const Definition* definition(std::string_view name) const;
    /// Parses every definition ahead of need. The broken ones are left to be reported when they are read.
    void parseAll() const;
    void forgetParsed() const;

    const std::vector<std::unique_ptr<SvgSheet>>& sheets();
    /// Null when there is none. A name that the folder draws twice throws `ArtError`.
    std::shared_ptr<const Artwork> artwork(const std::string& name);

private:
    std::string readFile(const std::string& file) const;
    void split(const std::string& file);

    std::filesystem::path root_;
    std::string path_;
    std::vector<Definition> definitions_;
    std::multimap<std::string, std::size_t, std::less<>> definitionIndex_;
    std::vector<std::string> unopenedSheets_;
    std::vector<std::unique_ptr<SvgSheet>> sheets_;
    std::multimap<std::string, SvgSheet*> drawingIndex_;
};

}  // namespace engine
