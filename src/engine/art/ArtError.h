#pragma once

#include <stdexcept>

namespace engine {

/// Art that is missing or cannot be read. The message names the file, the line and the symbol where it can.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Code asked a container for an instance that the art does not place there.
class MissingInstance : public ArtError {
public:
    using ArtError::ArtError;
};

}  // namespace engine
