#pragma once
// ICollecter: whatever collects money and pays prices (the player). Money
// items fly to Position() and credit Account(); an unlock zone takes its
// instalments from Account(). A collecter is a component: items find it on
// the object that touches them.

#include "engine/maths/maths.h"
#include "game/economy/vault/account.h"

class Collectible;

class ICollecter {
public:
    virtual ~ICollecter() = default;
    /// Whether it may collect now (the player answers false while paying in a zone).
    virtual bool Active() = 0;
    /// Feedback after an item was collected by this collecter.
    virtual void OnCollect(Collectible& item) = 0;
    /// Feedback after an instalment was taken from this collecter.
    virtual void OnSpend() = 0;
    /// Target of flights, and the position of the resulting Changed events.
    virtual Engine::Vector3 Position() = 0;
    /// Receives collected money and pays prices.
    virtual BriskTools::Vault::AccountPtr Account() = 0;
};
