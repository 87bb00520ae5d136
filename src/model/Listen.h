#pragma once

#include <memory>
#include <vector>

#include "model/massekoerper.h"

namespace umw {

// Owning collections hold unique_ptr; derived lists and the calls of the integrators take plain pointers.
template <class T>
using Besitzliste = std::vector<std::unique_ptr<T>>;
using KoerperListe = Besitzliste<massekoerper>;
using KoerperZeiger = std::vector<massekoerper*>;

template <class T>
std::vector<T*> zeigerVon(const Besitzliste<T>& liste) {
    std::vector<T*> z;
    z.reserve(liste.size());
    for (const auto& p : liste) z.push_back(p.get());
    return z;
}

}  // namespace umw
