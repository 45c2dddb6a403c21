// The list of the creatures of the current map. Deaths, scripts and spawns change it
// while it is being walked, so it is built to be changed under a walk: removing an
// entry (the current one included) leaves a hole that the walk skips, entries appended
// during a walk are visited at its end, and the holes are closed when the last walk ends.
// Emptying the list ends every walk under way: what is added after that (a new map's
// creatures) belongs to no walk that began before.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qv {

struct TEntity;

class TEntityList {
public:
    using Ptr = std::shared_ptr<TEntity>;

    // Walks the live entries in order. Gives each entry by value, so an entry removed
    // or the list growing under the walk never leaves the walker a dangling reference.
    class iterator {
    public:
        iterator(TEntityList* list, std::size_t index);
        iterator(const iterator& other);
        iterator& operator=(const iterator& other);
        ~iterator();
        Ptr operator*() const;
        iterator& operator++();
        // Only the end matters: a walk ends when it has passed the last entry there is,
        // however many were appended meanwhile.
        bool operator==(const iterator& other) const;

    private:
        void Skip();
        TEntityList* list_;
        std::size_t index_;
        unsigned generation_;
    };

    TEntityList() = default;
    TEntityList(std::initializer_list<Ptr> entries);
    TEntityList(const TEntityList&) = delete;
    TEntityList& operator=(const TEntityList&) = delete;
    TEntityList& operator=(std::initializer_list<Ptr> entries);

    iterator begin();
    iterator end();

    // Appends a creature (a null one is ignored).
    void push_back(Ptr entity);
    // Takes the creature out of the list; false when it was not in it.
    bool Remove(const TEntity* entity);
    bool Contains(const TEntity* entity) const;
    // Empties the list.
    void clear();
    // The number of live entries.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The live entries as they are now, to walk while the list changes.
    std::vector<Ptr> Snapshot() const;
    // Counts every change of the list's entries (an entry added or removed, an emptying), so
    // that what was worked out from the list can tell whether it still holds.
    unsigned Changes() const { return changes_; }

private:
    void Compact();
    std::vector<Ptr> slots_;
    int walkers_ = 0;
    unsigned generation_ = 0; // counts the emptyings
    bool holes_ = false;
    unsigned changes_ = 0;
};

} // namespace qv
