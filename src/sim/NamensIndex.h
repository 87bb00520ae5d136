#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "model/Listen.h"

namespace umw {

// Finds the objects of an owning list by name in constant time; the document enters every object
// it adds. Of several objects of one name the one added last counts. When the list holds another
// number of objects than were entered (someone appended or emptied it directly), or an entry found
// no memory, the next lookup builds the index anew from the list, so it never answers from a stale
// state. Reordering the list (the views sort the body list) does not touch it.
//
// An open-addressing table of (hash, object) pairs: the names stay in the objects, so entering one
// costs no allocation and no copy, and a catalogue of 100,000 stars fills it in one pass of
// cache-friendly probes (a node-based map spent more than half of the import there).
template <class T>
class NamensIndex {
public:
    // Never fails: without memory for the entry the index is rebuilt at the next lookup.
    void aufnehmen(T* o) noexcept {
        ++anzahl_;
        if (veraltet_) return;
        try {
            eintragen(o);
        } catch (const std::bad_alloc&) {
            veraltet_ = true;
        }
    }
    // May throw std::bad_alloc.
    void reservieren(std::size_t n) {
        if (!veraltet_) platzFuer(belegt_ + n);
    }
    void leeren() noexcept {
        std::vector<Platz>().swap(plaetze_);
        belegt_ = 0;
        anzahl_ = 0;
        veraltet_ = false;
    }

    // May throw std::bad_alloc while rebuilding.
    T* finden(const Besitzliste<T>& liste, const std::string& name) const {
        if (veraltet_ || anzahl_ != liste.size()) neuAufbauen(liste);
        if (plaetze_.empty()) return nullptr;
        const std::uint64_t h = hashVon(name);
        const std::size_t maske = plaetze_.size() - 1;
        for (std::size_t i = h & maske; plaetze_[i].objekt != nullptr; i = (i + 1) & maske)
            if (plaetze_[i].hash == h && plaetze_[i].objekt->name == name) return plaetze_[i].objekt;
        return nullptr;
    }

private:
    struct Platz {
        std::uint64_t hash;
        T* objekt;  // nullptr: free
    };

    static std::uint64_t hashVon(std::string_view name) { return std::hash<std::string_view>{}(name); }

    // At most half full, so a probe ends after a step or two.
    void platzFuer(std::size_t n) const {
        std::size_t groesse = plaetze_.empty() ? 16 : plaetze_.size();
        while (groesse < 2 * n) groesse *= 2;
        if (groesse == plaetze_.size()) return;
        std::vector<Platz> neu(groesse, Platz{0, nullptr});
        const std::size_t maske = groesse - 1;
        for (const Platz& p : plaetze_) {
            if (p.objekt == nullptr) continue;
            std::size_t i = p.hash & maske;
            while (neu[i].objekt != nullptr) i = (i + 1) & maske;
            neu[i] = p;
        }
        plaetze_.swap(neu);
    }

    void eintragen(T* o) const {
        platzFuer(belegt_ + 1);
        const std::uint64_t h = hashVon(o->name);
        const std::size_t maske = plaetze_.size() - 1;
        std::size_t i = h & maske;
        for (; plaetze_[i].objekt != nullptr; i = (i + 1) & maske) {
            if (plaetze_[i].hash == h && plaetze_[i].objekt->name == o->name) {
                plaetze_[i].objekt = o;  // the one added last counts
                return;
            }
        }
        plaetze_[i] = Platz{h, o};
        ++belegt_;
    }

    void neuAufbauen(const Besitzliste<T>& liste) const {
        std::vector<Platz>().swap(plaetze_);
        belegt_ = 0;
        anzahl_ = 0;
        veraltet_ = true;  // until complete
        platzFuer(liste.size());
        for (const auto& o : liste) eintragen(o.get());
        anzahl_ = liste.size();
        veraltet_ = false;
    }

    mutable std::vector<Platz> plaetze_;  // a power of two in size, or empty
    mutable std::size_t belegt_ = 0;
    mutable std::size_t anzahl_ = 0;
    mutable bool veraltet_ = false;
};

}  // namespace umw
