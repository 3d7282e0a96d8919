#include "tests/playtest/save_journal.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>

#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/unlock_zone.h"
#include "tests/playtest/found.h"

namespace Playtest {

SaveJournal::~SaveJournal() {
    if (out_) std::fclose(out_);
}

bool SaveJournal::Open(const std::filesystem::path& file) {
    out_ = std::fopen(file.c_str(), "a");
    return out_ != nullptr;
}

void SaveJournal::Line(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vfprintf(out_, format, args);
    va_end(args);
    std::fflush(out_);  // in the kernel's hands: a kill cannot take it back
}

void SaveJournal::Note(const BriskTools::Vault::Account& account, size_t index, float balance, double now) {
    std::vector<float>& noted = noted_[&account];
    if (noted.size() <= index) noted.resize(index + 1, std::nanf(""));
    if (noted[index] == balance) return;
    noted[index] = balance;
    Line("m %.6f %s %zu %.9g\n", now, account.Id.c_str(), index, static_cast<double>(balance));
}

void SaveJournal::Listen(const std::shared_ptr<BriskTools::Vault::Account>& account) {
    heard_.push_back(account);
    // Heard as the balance is stored, so before any write of the vault can
    // hold it; a store made with the account's events blocked is only seen
    // after the frame.
    BriskTools::Vault::Account* a = account.get();
    account->Stored.Add(owner_.Get(), [this, a](int index, float balance) {
        Note(*a, static_cast<size_t>(index), balance, Engine::Runtime::Current().GetClock().TimeExact());
    });
}

void SaveJournal::Observe(double now) {
    if (!out_) return;
    if (run_ != FoundRun()) {
        run_ = FoundRun();
        owner_ = {};
        levels_.clear();
        noted_.clear();
    }
    // The wall clock lets a checker tell a late write from a disk still writing.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    Line("t %.6f %.6f\n", now, wall);
    // The listeners are owned by the player and go with him: a new world
    // has a new one, who listens to every account again.
    auto* player = First<Garage::PlayerController>(true);
    if (player && owner_.Get() != player) {
        owner_ = Engine::Ref<Garage::PlayerController>(player);
        heard_.clear();
    }
    if (owner_)
        if (const auto* accounts = BriskTools::Vault::Vault::Accounts())
            for (const auto& account : *accounts) {
                if (!account) continue;
                const bool known = std::any_of(heard_.begin(), heard_.end(), [&](const auto& w) {
                    return !w.owner_before(account) && !account.owner_before(w);
                });
                if (!known) Listen(account);
                for (size_t i = 0; i < account->Currencies.size(); ++i) Note(*account, i, account->Currencies[i], now);
            }
    for (auto* zone : Found<BriskTools::UnlockZone::UnlockZone>(true)) {
        auto [at, added] = levels_.try_emplace(Engine::Ref<BriskTools::UnlockZone::UnlockZone>(zone), zone->Level());
        if (!added && at->second == zone->Level()) continue;
        at->second = zone->Level();
        Line("z %.6f %s %d\n", now, zone->Account() ? zone->Account()->Id.c_str() : "", zone->Level());
    }
}

}  // namespace Playtest
