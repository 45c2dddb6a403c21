/*
 * Keeps shared creature pointers in a vector whose indices stay put while any iterator exists.
 * Each iterator, end() included, counts itself in walkers_ from construction to destruction.
 * Removal while that count is above zero only nulls the slot, and the iterator that brings the
 * count to zero closes the gaps. Emptying also raises generation_, which an iterator compares with
 * its own copy whenever it skips.
 */
#include "creatures/entity_list.h"

#include <algorithm>

namespace qv {

TEntityList::iterator::iterator(TEntityList* list, std::size_t index)
    : list_(list), index_(index), generation_(list->generation_) {
    ++list_->walkers_;
    Skip();
}

TEntityList::iterator::iterator(const iterator& other)
    : list_(other.list_), index_(other.index_), generation_(other.generation_) {
    ++list_->walkers_;
}

TEntityList::iterator& TEntityList::iterator::operator=(const iterator& other) {
    if (this == &other) return *this;
    // Counting the new list before releasing the old keeps the count above zero when both are the
    // same list, so no compaction shifts the index being copied.
    ++other.list_->walkers_;
    TEntityList* old = list_;
    list_ = other.list_;
    index_ = other.index_;
    generation_ = other.generation_;
    if (--old->walkers_ == 0) old->Compact();
    return *this;
}

TEntityList::iterator::~iterator() {
    if (--list_->walkers_ == 0) list_->Compact();
}

TEntityList::Ptr TEntityList::iterator::operator*() const {
    // Null when the current entry was removed, or the list emptied, since the last step.
    return index_ < list_->slots_.size() ? list_->slots_[index_] : nullptr;
}

TEntityList::iterator& TEntityList::iterator::operator++() {
    ++index_;
    Skip();
    return *this;
}

bool TEntityList::iterator::operator==(const iterator& other) const {
    const std::size_t n = list_->slots_.size();
    const std::size_t a = std::min(index_, n);
    // Clamping makes the huge index of end() equal the current size: with 3 slots, index 3 is the
    // end, but after an append 3 is compared with 4 and the walk goes on.
    const std::size_t b = std::min(other.index_, n);
    return list_ == other.list_ && a == b;
}

void TEntityList::iterator::Skip() {
    if (generation_ != list_->generation_) {
        // A further step wraps this to 0, and the generation test sends it back here.
        index_ = static_cast<std::size_t>(-1);
        return;
    }
    while (index_ < list_->slots_.size() && !list_->slots_[index_]) ++index_;
}

TEntityList::TEntityList(std::initializer_list<Ptr> entries) {
    for (const Ptr& e : entries) push_back(e);
}

TEntityList& TEntityList::operator=(std::initializer_list<Ptr> entries) {
    clear();
    for (const Ptr& e : entries) push_back(e);
    return *this;
}

TEntityList::iterator TEntityList::begin() {
    return iterator(this, 0);
}

TEntityList::iterator TEntityList::end() {
    // Past every index the list can ever reach, so an appended entry never ends a walk early.
    return iterator(this, static_cast<std::size_t>(-1));
}

void TEntityList::push_back(Ptr entity) {
    if (!entity) return;
    slots_.push_back(std::move(entity));
    ++changes_;
}

bool TEntityList::Remove(const TEntity* entity) {
    if (!entity) return false;
    for (Ptr& slot : slots_) {
        if (slot.get() == entity) {
            slot.reset();
            holes_ = true;
            ++changes_;
            if (walkers_ == 0) Compact();
            return true;
        }
    }
    return false;
}

bool TEntityList::Contains(const TEntity* entity) const {
    return entity && std::any_of(slots_.begin(), slots_.end(), [entity](const Ptr& p) { return p.get() == entity; });
}

void TEntityList::clear() {
    ++generation_;
    ++changes_;
    if (walkers_ == 0) {
        slots_.clear();
        holes_ = false;
        return;
    }
    for (Ptr& slot : slots_) slot.reset();
    holes_ = true;
}

std::size_t TEntityList::size() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Ptr& p) { return p != nullptr; }));
}

std::vector<TEntityList::Ptr> TEntityList::Snapshot() const {
    std::vector<Ptr> live;
    live.reserve(slots_.size());
    for (const Ptr& p : slots_) {
        if (p) live.push_back(p);
    }
    return live;
}

void TEntityList::Compact() {
    if (!holes_) return;
    // Shifts later entries down, so it may run only when no iterator holds an index.
    std::erase(slots_, nullptr);
    holes_ = false;
}

} // namespace qv
