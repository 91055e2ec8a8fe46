#pragma once
// The S and Z processor information objects own lists of different sender
// records, found, replaced and dropped by sender id in the same way.
#include <cstddef>
#include <vector>

namespace SenderInfoList {

// Puts info in place of the record with its id; false when there was none.
template <class T>
bool ReplaceByID(std::vector<T*>& list, T* info) {
    for (auto*& e : list) {
        if (e->senderID == info->senderID) {
            if (e != info) delete e;
            e = info;
            return true;
        }
    }
    return false;
}

template <class T>
void DeleteByID(std::vector<T*>& list, unsigned int id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->senderID == id) {
            delete *it;
            list.erase(it);
            return;
        }
    }
}

template <class T>
void DeleteAll(std::vector<T*>& list) {
    for (auto* e : list) delete e;
    list.clear();
}

template <class T>
T* AtIndex(const std::vector<T*>& list, int index) {
    if (index < 0 || size_t(index) >= list.size()) return nullptr;
    return list[size_t(index)];
}

template <class T>
T* FindByID(const std::vector<T*>& list, unsigned int id) {
    for (auto* e : list)
        if (e->senderID == id) return e;
    return nullptr;
}

// 0 for an unknown id, as callers have always been given.
template <class T>
int IndexOfID(const std::vector<T*>& list, unsigned int id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->senderID == id) return int(i);
    return 0;
}

}  // namespace SenderInfoList
