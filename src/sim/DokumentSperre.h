#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace umw {

// The document's lock, shared by the user-interface thread (ticks, commands, paints) and the
// integration thread. Recursive, because a paint may run inside a tick that already holds it.
// It counts the threads waiting for it, so the integration thread can step aside between two
// intervals instead of taking the lock straight back (std::recursive_mutex is not fair).
// Usable with std::lock_guard, std::unique_lock and std::condition_variable_any.
class DokumentSperre {
public:
    void lock();
    bool try_lock();
    void unlock();

    // True when the calling thread holds the lock.
    bool gehaltenVonMir() const { return besitzer_.load() == std::this_thread::get_id(); }
    // Number of threads blocked in lock() right now.
    int wartende() const { return wartende_.load(); }

    // Releases every level the calling thread holds; returns the depth for wiederNehmen.
    int ganzFreigeben();
    void wiederNehmen(int tiefe);

private:
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> besitzer_{};
    std::atomic<int> wartende_{0};
    int tiefe_ = 0;  // written only by the holder
};

}  // namespace umw
