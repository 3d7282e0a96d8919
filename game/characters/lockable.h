#pragma once
// ILockable: a character that something else can freeze while it has the
// screen: a camera visit, a world switch, a menu.
namespace Garage {

class ILockable {
public:
    virtual ~ILockable() = default;
    virtual void SetLock(bool value) = 0;
};

}  // namespace Garage
