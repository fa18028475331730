#pragma once

namespace tarnkit {

class IFDisposable {
public:
    virtual ~IFDisposable() = default;

    /// Lets go of everything the object holds. It must not be used afterwards.
    virtual void dispose() = 0;
};

}  // namespace tarnkit
