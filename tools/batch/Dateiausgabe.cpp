/*
 * Buffers output in a 64 KiB block and passes it to the descriptor with write when the block is
 * full, on sync and at destruction. leeren is the only place that writes; overflow, xsputn and
 * sync all go through it and stop once fehler_ is set.
 */
#include "Dateiausgabe.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace umw::batch {

Dateiausgabe::Dateiausgabe(int fd) : fd_(fd), puffer_(1 << 16) {
    setp(puffer_.data(), puffer_.data() + puffer_.size());
}

Dateiausgabe::~Dateiausgabe() {
    leeren();
}

bool Dateiausgabe::leeren() {
    const char* p = pbase();
    const char* ende = pptr();
    // A short write continues where it stopped and EINTR retries; a return of 0 is kept as EIO.
    // After a failure the unsent bytes are dropped, since the buffer is reset either way.
    while (fehler_ == 0 && p < ende) {
        const ssize_t n = ::write(fd_, p, static_cast<std::size_t>(ende - p));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fehler_ = n < 0 ? errno : EIO;
            break;
        }
        p += n;
    }
    setp(puffer_.data(), puffer_.data() + puffer_.size());
    return fehler_ == 0;
}

Dateiausgabe::int_type Dateiausgabe::overflow(int_type c) {
    if (!leeren()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int Dateiausgabe::sync() {
    return leeren() ? 0 : -1;
}

std::streamsize Dateiausgabe::xsputn(const char* s, std::streamsize n) {
    std::streamsize fertig = 0;
    while (fertig < n) {
        if (fehler_ != 0) return fertig;
        const std::streamsize platz = epptr() - pptr();
        if (platz == 0) {
            if (!leeren()) return fertig;
            continue;
        }
        const std::streamsize k = std::min(platz, n - fertig);
        std::memcpy(pptr(), s + fertig, static_cast<std::size_t>(k));
        pbump(static_cast<int>(k));
        fertig += k;
    }
    return fertig;
}

}  // namespace umw::batch
