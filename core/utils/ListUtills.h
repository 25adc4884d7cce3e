#pragma once
// Helpers on lists (std::vector). Random picks draw from the game's seeded
// generator, so they repeat for a seed. Nothing here reads out of range: on
// an empty list the functions return the documented "none" value.
#include "engine/math/MathTypes.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class ListUtills {
public:
    /// Uniform index in [0, count); -1 for an empty list.
    template <class T>
    static int GetRandomIndex(const std::vector<T>& list) {
        if (list.empty()) return -1;
        return engine::Random::Default().Range(0, static_cast<int>(list.size()));
    }

    /// A random element; T{} (nullptr for pointers) for an empty list.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        int index;
        return GetRandomElement(list, index);
    }
    /// The same, also giving the index picked (-1 for an empty list).
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, int& index) {
        index = GetRandomIndex(list);
        return index < 0 ? T{} : list[static_cast<size_t>(index)];
    }
    /// A random element among those not excluded; T{} when none is left.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, const std::vector<T>& excludedElements) {
        std::vector<T> left;
        for (const T& item : list)
            if (std::find(excludedElements.begin(), excludedElements.end(), item) == excludedElements.end())
                left.push_back(item);
        return GetRandomElement(left);
    }
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, const T& excludedElement) {
        return GetRandomElement(list, std::vector<T>{excludedElement});
    }

    /// In place: n := count; while n > 1: k := random in [0, n); n -= 1; swap k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = engine::Random::Default().Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    /// A new list of the first min(count, size) elements (none for count <= 0).
    template <class T>
    static std::vector<T> GetFirstNElements(const std::vector<T>& list, int count) {
        const size_t n = count <= 0 ? 0 : std::min(list.size(), static_cast<size_t>(count));
        return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    }

    /// index clamped to [0, count - 1]; -1 for an empty collection.
    template <class C>
    static int ClampIndex(const C& collection, int index) {
        const int count = static_cast<int>(std::size(collection));
        if (count == 0) return -1;
        return std::clamp(index, 0, count - 1);
    }
    /// Wraps past either end: 0 for index >= count, count - 1 for index < 0;
    /// -1 for an empty collection.
    template <class C>
    static int ClampIndexCircle(const C& collection, int index) {
        const int count = static_cast<int>(std::size(collection));
        if (count == 0) return -1;
        if (index >= count) return 0;
        if (index < 0) return count - 1;
        return index;
    }
    /// |index| modulo count (-7 on 5 items gives 2); -1 for an empty collection.
    template <class C>
    static int ClampIndexByRemainder(const C& collection, int index) {
        const long long count = static_cast<long long>(std::size(collection));
        if (count == 0) return -1;
        return static_cast<int>(std::llabs(static_cast<long long>(index)) % count);
    }

    /// The last element; T{} for an empty list.
    template <class T>
    static T LastItem(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class T>
    static T LastItemOrDefault(const std::vector<T>& list, T defaultValue) {
        return list.empty() ? std::move(defaultValue) : list.back();
    }

    /// Mean of the vectors; zero for an empty list.
    template <class V>
    static V Average(const std::vector<V>& vectors) {
        V sum(0);
        if (vectors.empty()) return sum;
        for (const V& v : vectors) sum += v;
        return sum / static_cast<float>(vectors.size());
    }

    /// selector(item) of every item, joined with the separator.
    template <class T, class Selector>
    static std::string ToJoinedString(const std::vector<T>& list, Selector selector, const std::string& separator) {
        std::string result;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) result += separator;
            result += selector(list[i]);
        }
        return result;
    }
};
