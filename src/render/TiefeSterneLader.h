#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "files/TiefeSterne.h"

namespace umw {

// The deep stars of this process, read once from the program's folder: by the window on a
// thread of its own after the first frame (start-up stays as fast as without them), by the batch
// tool before its first picture. The frames ask sterne() and draw the stars once they are there.
class TiefeSterneLader {
public:
    ~TiefeSterneLader();
    // Starts reading ordner/TiefeSterne.dat in the background; does nothing the second time.
    void starten(const std::string& ordner);
    // Reads it now unless read already; the German message, empty on success.
    std::string jetztLaden(const std::string& ordner);
    // True once, after the background reading finished; meldung gets its message (empty: read).
    bool fertigAbholen(std::string& meldung);
    // Blocks until a started reading is done.
    void warten();
    // nullptr until read (or when the file is missing or damaged).
    const TiefeSterne* sterne() const { return sterne_.load(std::memory_order_acquire); }

private:
    std::string lesen(const std::string& ordner);

    std::mutex mutex_;
    std::thread faden_;
    bool begonnen_ = false, abgeholt_ = false;
    std::atomic<bool> fertig_{false};
    std::string meldung_;
    std::unique_ptr<TiefeSterne> besitz_;
    std::atomic<const TiefeSterne*> sterne_{nullptr};
};

TiefeSterneLader& tiefeSterneLader();

}  // namespace umw
