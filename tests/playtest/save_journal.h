#pragma once
// SaveJournal: what a play has bought and held, written as it happens to a
// text file that survives the playtest being killed, so that a checker can
// compare the saves left on disk with what the play had reached. Each line
// goes to the file at once; the kernel keeps it even if the process dies on
// the next instruction. Lines, times in s of game time of the run:
//
//     t TIME WALL                   after each frame, with the steady clock in s
//     m TIME ACCOUNT INDEX BALANCE  a balance of the vault, when first seen and at each change
//     z TIME ACCOUNT LEVEL          an unlock zone's level, when first seen and at each change
//
// A balance is heard as it is stored, before the vault can have written it;
// a level is read after the frame, whose level-up wrote the zones' file.

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Garage {
class PlayerController;
}
namespace BriskTools::Vault {
class Account;
}
namespace BriskTools::UnlockZone {
class UnlockZone;
}

namespace Playtest {

class SaveJournal {
public:
    SaveJournal() = default;
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    /// Appends to the file; false when it cannot be opened.
    bool Open(const std::filesystem::path& file);
    bool IsOpen() const { return out_ != nullptr; }
    /// After a frame: notes the time, new accounts and changed levels.
    void Observe(double now);

private:
    void Line(const char* format, ...);
    void Listen(const std::shared_ptr<BriskTools::Vault::Account>& account);
    /// Writes a balance unless it is the one last written for the account.
    void Note(const BriskTools::Vault::Account& account, size_t index, float balance, double now);

    std::FILE* out_ = nullptr;
    uint64_t run_ = 0;                             // the run whose accounts and zones are followed
    Engine::Ref<Garage::PlayerController> owner_;  // the listeners go with him
    std::vector<std::weak_ptr<BriskTools::Vault::Account>> heard_;
    std::map<Engine::Ref<BriskTools::UnlockZone::UnlockZone>, int> levels_;
    std::map<const BriskTools::Vault::Account*, std::vector<float>> noted_;  // the balances last written
};

}  // namespace Playtest
