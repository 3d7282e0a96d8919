#pragma once
// MoneyLedger: the playtest's books. Money enters the game only when a car
// pays into a lane's account (its pile beside the lane); from there the
// player picks it up into his own account, and he pays it into unlock
// zones, whose levels spend it. So at every frame, and across a restart:
//
//     earned == lying (lane accounts) + held (the player's account)
//               + spent (the prices of every level bought, and what each
//                 zone holds toward its next one)
//
// Earned is counted from the gains of the lane accounts as they happen, and
// from any other rise seen at the end of a frame.
// Every account is saved, so after a restart all of it must come back but
// the notes that were in flight at the quit.
//
// A world left for another is read once more as it is left, then its books
// close: its lanes go on earning behind the cover until it unloads, unseen,
// so a gain heard then is not counted. Coming back to it is read like a
// restart, and what its lanes earned meanwhile counts as earned.

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Playtest {

class MoneyLedger {
public:
    struct Books {
        double earned = 0, lying = 0, held = 0, spent = 0;
        double leftBehind = 0;  // notes in flight at a restart, and so gone
        // A zone's level is paid once less than one unit of each price is
        // left: spent counts whole prices, so each level bought may show up
        // to this much more spent than was paid.
        double forgivable = 0;
        double Gap() const { return earned - (lying + held + spent); }
        /// Whether earned and what became of it agree, with what the zones forgave.
        bool Adds() const;
    };

    /// Reads the world at the start of a run. The first run takes its money
    /// as the opening balance; later ones must hold what the last one left.
    void Open();
    /// Reads the world once more as it is left for another (when it is still
    /// there to read), and stops listening to it.
    void Close(bool read);
    /// Reads the world after a frame.
    void Observe();
    /// The next observation takes any new money as earned: a video's reward.
    void AcceptWindfall() { windfall_ = true; }
    /// Whether the books add up now (to a cent, and what the zones forgave).
    bool Balanced() const;
    const Books& Current() const { return books_; }
    /// The first gap found, described; empty while every check passed.
    const std::string& FirstFault() const { return fault_; }

private:
    void Read();
    /// A lane account's balance at the end of a frame: a rise not heard as a gain is money earned.
    void Follow(const std::string& id, double balance);
    /// A gain heard on a lane account, and its balance after it.
    void Gained(const std::string& id, double amount, double balance);
    void Check(const char* when);

    Books books_;
    std::map<std::string, double> lanes_;    // lane account id -> last balance seen
    std::set<std::string> listened_;         // lane accounts heard in the current reading
    std::map<std::string, int> zoneLevels_;  // zone account id -> level last seen
    uint64_t listening_ = 0;                 // changes at each open and close: older listeners fall silent
    bool opened_ = false;
    bool closed_ = false;
    bool windfall_ = false;
    double loose_ = 0;  // notes in flight at the last reading
    std::string fault_;
};

}  // namespace Playtest
