#pragma once

#include <new>
#include <string>
#include <unordered_map>

#include "model/Listen.h"

namespace umw {

// Finds the objects of an owning list by name in constant time; the document enters every object
// it adds. Of several objects of one name the one added last counts. When the list holds another
// number of objects than were entered (someone appended or emptied it directly), or an entry found
// no memory, the next lookup builds the index anew from the list, so it never answers from a stale
// state. Reordering the list (the views sort the body list) does not touch it.
template <class T>
class NamensIndex {
public:
    // Never fails: without memory for the entry the index is rebuilt at the next lookup.
    void aufnehmen(T* o) noexcept {
        ++anzahl_;
        if (veraltet_) return;
        try {
            index_.insert_or_assign(o->name, o);
        } catch (const std::bad_alloc&) {
            veraltet_ = true;
        }
    }
    void reservieren(std::size_t n) {
        if (!veraltet_) index_.reserve(index_.size() + n);
    }
    void leeren() noexcept {
        index_.clear();
        anzahl_ = 0;
        veraltet_ = false;
    }

    // May throw std::bad_alloc while rebuilding.
    T* finden(const Besitzliste<T>& liste, const std::string& name) const {
        if (veraltet_ || anzahl_ != liste.size()) neuAufbauen(liste);
        const auto it = index_.find(name);
        return it == index_.end() ? nullptr : it->second;
    }

private:
    void neuAufbauen(const Besitzliste<T>& liste) const {
        index_.clear();
        anzahl_ = 0;
        veraltet_ = true;  // until complete
        index_.reserve(liste.size());
        for (const auto& o : liste) index_.insert_or_assign(o->name, o.get());
        anzahl_ = liste.size();
        veraltet_ = false;
    }

    mutable std::unordered_map<std::string, T*> index_;
    mutable std::size_t anzahl_ = 0;
    mutable bool veraltet_ = false;
};

}  // namespace umw
