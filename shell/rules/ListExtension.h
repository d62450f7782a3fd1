/*
 * Picks, removes and reorders elements of the caller's own vector. Pop and Dequeue pass an index
 * to GetAndRemove, GetAndRemoveAtRandom draws through GetAtRandom, and the removing paths all end
 * in RemoveFirst. That helper finds the element by equality, so T needs an operator== as well as a
 * copy. Drawing takes numbers from Random, so an extra call shifts what later callers get from the
 * same seed.
 */
#pragma once
// Generic list helpers. Shuffle drives the battle decks and draw piles, so it keeps its exact draw order:
// every index from first to last swaps with a uniform index of the whole list.
// The getters log their error and return nullopt instead of an element.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace LE {

class ListExtension {
public:
    static std::string EmptyListMessage() { return "リストが空です！"; }
    static std::string OutOfRangeMessage(int count, int targetNo) {
        return "リストの範囲を超えています！(ListCount : " + std::to_string(count) +
               ", No : " + std::to_string(targetNo) + ")";
    }

    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            // The draw may equal i, and then the swap changes nothing. A list of n elements takes
            // exactly n draws, and the index is valid only because Range leaves out its upper
            // bound.
            int j = Random::Range(0, count);
            std::swap(list[i], list[j]);
        }
        return list;
    }

    template <class T>
    static std::optional<T> GetAtRandom(const std::vector<T>& list) {
        if (list.empty()) {
            Debug::LogError(EmptyListMessage());
            return std::nullopt;
        }
        return list[Random::Range(0, static_cast<int>(list.size()))];
    }

    template <class T>
    static std::optional<T> GetAndRemoveAtRandom(std::vector<T>& list) {
        auto item = GetAtRandom(list);
        if (item) RemoveFirst(list, *item);
        return item;
    }

    template <class T>
    static std::optional<T> GetAndRemove(std::vector<T>& list, int targetNo) {
        const int count = static_cast<int>(list.size());
        if (targetNo < 0 || targetNo >= count) {
            Debug::LogError(OutOfRangeMessage(count, targetNo));
            return std::nullopt;
        }
        // A copy is needed: RemoveFirst erases from the same vector, so a reference into it would
        // no longer name this element.
        T item = list[targetNo];
        RemoveFirst(list, item);
        return item;
    }

    template <class T>
    static std::optional<T> Pop(std::vector<T>& list) {
        // An empty list gives index -1, which GetAndRemove refuses with a logged "ListCount : 0,
        // No : -1" and nullopt.
        return GetAndRemove(list, static_cast<int>(list.size()) - 1);
    }

    template <class T>
    static std::optional<T> Dequeue(std::vector<T>& list) {
        return GetAndRemove(list, 0);
    }

    template <class T>
    static void AddToNotDuplicate(std::vector<T>& list, const T& item) {
        for (const auto& e : list)
            if (e == item) return;
        list.push_back(item);
    }

private:
    template <class T>
    static void RemoveFirst(std::vector<T>& list, const T& item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == item) {
                list.erase(it);
                return;
            }
        }
    }
};

}  // namespace LE
