#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "sim/DokumentSperre.h"
#include "sim/Laufblock.h"

namespace umw {

// The integration thread of one document: integrates the copies ahead of the shown time and
// records their states. It works only on the run block and the copies (never on the body list)
// and holds the document's lock for one recorded interval at a time.
class RechenThread {
public:
    RechenThread(DokumentSperre& sperre, Laufblock& block) : sperre_(sperre), block_(block) {}
    ~RechenThread() { beenden(); }
    RechenThread(const RechenThread&) = delete;
    RechenThread& operator=(const RechenThread&) = delete;

    // Starts a thread unless one exists.
    void starten();
    // Asks the thread to stop and waits for it. The caller must not hold the lock.
    void beenden();
    bool existiert() const { return thread_.joinable(); }

    // Wakes a thread that waits at rechenGrenze (after the limit moved).
    void wecken() { weckruf_.notify_all(); }

    // Blocks the caller (who holds the lock once, through l) until fertig() is true or the
    // deadline passed; woken when the thread published a rechenZeit of at least bis, waits at
    // its limit or ends (not after every interval: a batch run would wake thousands of times).
    template <class Bedingung>
    void fortschrittAbwarten(std::unique_lock<DokumentSperre>& l, double bis,
                             std::chrono::steady_clock::time_point frist, Bedingung fertig) {
        gewartetAuf_.store(bis);
        fortschrittRuf_.wait_until(l, frist, fertig);
        gewartetAuf_.store(0);
    }

    // Progress for the view: recorded intervals done of the run's total (readable without the lock).
    int intervalleFertig() const { return fertig_.load(); }
    int intervalleGesamt() const { return gesamt_.load(); }
    // The last run ended early because its states did not fit into memory.
    bool speicherVoll() const { return speicherVoll_.load(); }
    // The last run ended early on another failure.
    bool abgebrochen() const { return abgebrochen_.load(); }
    // The last run stopped because a body's state was no longer finite: the German message naming
    // the body and the time; empty otherwise.
    std::string ungueltigMeldung() const { return ungueltig_.load() ? ungueltigText_ : std::string(); }

private:
    void laufen();
    void rechnen();

    DokumentSperre& sperre_;
    Laufblock& block_;
    std::thread thread_;
    std::condition_variable_any weckruf_;
    std::condition_variable_any fortschrittRuf_;
    std::atomic<double> gewartetAuf_{0};  // rechenZeit a waiting caller needs
    std::atomic<bool> stop_{false};
    std::atomic<int> fertig_{0};
    std::atomic<int> gesamt_{0};
    std::atomic<bool> speicherVoll_{false};
    std::atomic<bool> abgebrochen_{false};
    std::atomic<bool> ungueltig_{false};
    std::string ungueltigText_;  // written by the thread before it sets ungueltig_
};

}  // namespace umw
