// Stable merge sort for comparators that are not strict weak orderings.
//
// The sorts of the numeric services compare doubles with a tolerance, so two
// values may be "equal" to a third without being equal to each other.  A
// merge sort only ever asks "does the right element come strictly before the
// left one", and whatever the answers are it moves every element exactly
// once per pass: the result is always a permutation of the input, and
// elements that compare equal keep their order.
#pragma once

#include <cstddef>
#include <vector>

// Sorts items[0..n-1]; before(a, b) is true when a must come before b.
template <typename T, typename Before>
void Stabil_Sortieren(T* items, int n, Before before)
{
    if (!items || n < 2) {
        return;
    }
    std::vector<T> work(static_cast<std::size_t>(n));
    T* from = items;
    T* to = work.data();
    for (int width = 1; width < n; width *= 2) {
        for (int lo = 0; lo < n; lo += 2 * width) {
            int mid = lo + width < n ? lo + width : n;
            int hi = lo + 2 * width < n ? lo + 2 * width : n;
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                to[k++] = before(from[j], from[i]) ? from[j++] : from[i++];
            }
            while (i < mid) {
                to[k++] = from[i++];
            }
            while (j < hi) {
                to[k++] = from[j++];
            }
        }
        T* swap = from;
        from = to;
        to = swap;
    }
    if (from != items) {
        for (int i = 0; i < n; ++i) {
            items[i] = from[i];
        }
    }
}
