#pragma once

#include <deque>

#include "services/Callback.h"
#include "shell/SystemBaseClass.h"

namespace services {

class MyIDFA;
class MyPushNotifications;
class MyUMP;

/// Takes the player through the permissions that are still undecided (push, tracking, the consent form) on first
/// leaving the title, and then runs the completion, which starts whatever had to wait for the answers.
///
/// The completion runs again whenever the identifier or the consent information arrives late, and on a desktop it
/// first runs inside the constructor.
class MyOptIn final : public shell::SystemBaseClass {
public:
    /// `MainShori` must already hold the push, identifier and consent services.
    explicit MyOptIn(Callback completionCallback, bool enableDebugLog = false, tarnkit::IFLogger* logger = nullptr);

    /// Starts the dialogs, once in a launch.
    void call();
    /// Whether the chain has come to its end.
    bool optInCompleted() const { return _optInCompleted; }
    /// Runs the step that became due while the app was suspended.
    void onActivate() override;

    bool isRequiredOptInPush() const;
    bool hasAuthorisationPush() const;
    bool isRequiredOptInIDFA() const;
    bool hasAuthorisationIDFA() const;
    bool isRequiredOptInUMP() const;

    /// The consent step. Only a player who allows tracking sees the form.
    void optInUMP();

private:
    using Step = void (MyOptIn::*)();

    void onConsentInfoUpdated(bool success);
    void buildChain();
    void advance();
    void endStep();
    void optInPush();
    void optInIDFA();

    MyPushNotifications& push_;
    MyIDFA& idfa_;
    MyUMP& ump_;

    Callback _completionCallback;
    std::deque<Step> _optInChain;
    Step _waitingOptIn = nullptr;
    bool _isAlreadyCalledOptInFlow = false;
    bool _isAlreadySetupRequiredOptIn = false;
    bool _optInCompleted = false;
    bool _blockNextOptIn = false;
    bool _canCallNextOptIn = false;
    /// A step has left the chain and has not ended: it is open, or waits in `_waitingOptIn`.
    bool isInStep_ = false;
};

}  // namespace services
