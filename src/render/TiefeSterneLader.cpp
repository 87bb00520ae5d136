/*
 * Loads the deep-star data once per process, either on a background thread started by starten or
 * at once through jetztLaden. The mutex guards the flags and the message; the finished flag and
 * the star pointer are atomics, so frames can call sterne() without locking. fertigAbholen hands
 * the outcome of a background reading to its caller only once.
 */
#include "render/TiefeSterneLader.h"

namespace umw {

// Joins a running reading, so the thread object is never destroyed while still joinable.
TiefeSterneLader::~TiefeSterneLader() {
    warten();
}

std::string TiefeSterneLader::lesen(const std::string& ordner) {
    std::unique_ptr<TiefeSterne> t;
    std::string m = TiefeSterne::dateiLesen(ordner + "/" + TIEFE_STERNE_DATEI, t);
    // The file is read before locking, so only publishing the result holds the mutex.
    std::lock_guard<std::mutex> sperre(mutex_);
    meldung_ = m;
    if (t) {
        besitz_ = std::move(t);
        // Release store after besitz_ owns the data, pairing with the acquire load in sterne().
        sterne_.store(besitz_.get(), std::memory_order_release);
    }
    fertig_.store(true, std::memory_order_release);
    return m;
}

void TiefeSterneLader::starten(const std::string& ordner) {
    std::lock_guard<std::mutex> sperre(mutex_);
    if (begonnen_) return;
    begonnen_ = true;
    faden_ = std::thread([this, ordner] { lesen(ordner); });
}

std::string TiefeSterneLader::jetztLaden(const std::string& ordner) {
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        if (begonnen_) {
            if (fertig_) return {};
        } else {
            begonnen_ = true;
            // Marked as collected, so fertigAbholen never reports a reading done here.
            abgeholt_ = true;
        }
    }
    // A background reading is running or done: wait for it rather than read the file a second
    // time.
    if (faden_.joinable()) {
        warten();
        return {};
    }
    return lesen(ordner);
}

bool TiefeSterneLader::fertigAbholen(std::string& meldung) {
    std::lock_guard<std::mutex> sperre(mutex_);
    if (abgeholt_ || !fertig_.load(std::memory_order_acquire)) return false;
    abgeholt_ = true;
    meldung = meldung_;
    return true;
}

void TiefeSterneLader::warten() {
    if (faden_.joinable()) faden_.join();
}

TiefeSterneLader& tiefeSterneLader() {
    static TiefeSterneLader lader;
    return lader;
}

}  // namespace umw
