/*
 * Wraps a recursive mutex with an owner id and a depth, so a thread can test whether it holds the
 * lock and drop every level at once. Threads blocked on first entry are counted for the
 * integration thread.
 */
#include "sim/DokumentSperre.h"

namespace umw {

void DokumentSperre::lock() {
    // When the holder re-enters, it cannot block, so it is not counted as waiting.
    if (gehaltenVonMir()) {
        mutex_.lock();
        ++tiefe_;
        return;
    }
    wartende_.fetch_add(1);
    mutex_.lock();
    wartende_.fetch_sub(1);
    besitzer_.store(std::this_thread::get_id());
    tiefe_ = 1;
}

bool DokumentSperre::try_lock() {
    if (!mutex_.try_lock()) return false;
    if (gehaltenVonMir()) {
        ++tiefe_;
    } else {
        besitzer_.store(std::this_thread::get_id());
        tiefe_ = 1;
    }
    return true;
}

void DokumentSperre::unlock() {
    if (--tiefe_ == 0) besitzer_.store(std::thread::id{});
    mutex_.unlock();
}

int DokumentSperre::ganzFreigeben() {
    if (!gehaltenVonMir()) return 0;
    const int t = tiefe_;
    for (int i = 0; i < t; ++i) unlock();
    return t;
}

void DokumentSperre::wiederNehmen(int tiefe) {
    for (int i = 0; i < tiefe; ++i) lock();
}

}  // namespace umw
