#include "frame/ptr_array.h"

#include "frame/sortieren.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Grows to at least `needed` slots, by a quarter of the capacity and at
// least 10, so that filling a list item by item copies each slot a bounded
// number of times however long the list gets.
int Wachse(PtrArray* array, int needed)
{
    int step = array->capacity / 4;
    if (step < 10) {
        step = 10;
    }
    int grown = array->capacity > INT_MAX - step ? INT_MAX : array->capacity + step;
    return Resize_PtrArray(array, needed > grown ? needed : grown);
}

void Setze_Index(int* index, int value)
{
    if (index) {
        *index = value;
    }
}

}  // namespace

PtrArray* New_PtrArray(int capacity)
{
    PtrArray* array = static_cast<PtrArray*>(std::malloc(sizeof(PtrArray)));
    if (!array) {
        return nullptr;
    }
    if (!Init_PtrArray(array, capacity)) {
        std::free(array);
        return nullptr;
    }
    return array;
}

int Init_PtrArray(PtrArray* array, int capacity)
{
    if (!array) {
        return 0;
    }
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    return capacity > 0 ? Resize_PtrArray(array, capacity) : 1;
}

void Clear_PtrArray(PtrArray* array)
{
    if (!array) {
        return;
    }
    std::free(array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

void Delete_PtrArray(PtrArray* array)
{
    Clear_PtrArray(array);
    std::free(array);
}

int Resize_PtrArray(PtrArray* array, int capacity)
{
    if (!array) {
        return 0;
    }
    if (capacity <= 0) {
        Clear_PtrArray(array);
        return 1;
    }
    void** items =
        static_cast<void**>(std::realloc(array->items, sizeof(void*) * static_cast<size_t>(capacity)));
    if (!items) {
        return 0;
    }
    for (int i = array->capacity; i < capacity; ++i) {
        items[i] = nullptr;
    }
    array->items = items;
    array->capacity = capacity;
    if (array->count > capacity) {
        array->count = capacity;
    }
    return 1;
}

int Get_PtrArray_Count(const PtrArray* array) { return array ? array->count : 0; }

int Get_PtrArray_Capacity(const PtrArray* array) { return array ? array->capacity : 0; }

void* Get_PtrArray_Item(const PtrArray* array, int i)
{
    if (!array || i < 0 || i >= array->count) {
        return nullptr;
    }
    return array->items[i];
}

void* Set_PtrArray_Item(PtrArray* array, int i, void* item)
{
    if (!array || i < 0) {
        return nullptr;
    }
    if (i >= array->capacity && !Wachse(array, i + 1)) {
        return nullptr;
    }
    void* replaced = array->items[i];
    array->items[i] = item;
    if (i >= array->count) {
        array->count = i + 1;
    }
    return replaced;
}

void* Insert_PtrArray_Item(PtrArray* array, int i, void* item)
{
    if (!array || i < 0) {
        return nullptr;
    }
    if (i >= array->count) {
        if (i >= array->capacity && !Wachse(array, i + 1)) {
            return nullptr;
        }
        Set_PtrArray_Item(array, i, item);
        return item;
    }
    if (array->count >= array->capacity && !Wachse(array, array->count + 1)) {
        return nullptr;
    }
    std::memmove(array->items + i + 1, array->items + i,
                 sizeof(void*) * static_cast<size_t>(array->count - i));
    array->items[i] = item;
    ++array->count;
    return item;
}

void* Remove_PtrArray_Item(PtrArray* array, int i)
{
    if (!array || i < 0 || i >= array->count) {
        return nullptr;
    }
    void* removed = array->items[i];
    std::memmove(array->items + i, array->items + i + 1,
                 sizeof(void*) * static_cast<size_t>(array->count - i - 1));
    --array->count;
    array->items[array->count] = nullptr;
    return removed;
}

void Sort_PtrArray(PtrArray* array, PtrArray_Vergleich compare)
{
    if (!array || !compare || array->count < 2) {
        return;
    }
    Stabil_Sortieren(array->items, array->count, [compare](void* a, void* b) {
        if (!a || !b) {
            return a != nullptr && b == nullptr;
        }
        return compare(&a, &b) < 0;
    });
}

void* Find_PtrArray_Sorted(const PtrArray* array, const void* key, PtrArray_Vergleich compare,
                           int* index)
{
    int count = array ? array->count : 0;
    if (count == 0 || !compare) {
        Setze_Index(index, 0);
        return nullptr;
    }
    void** items = array->items;
    int last = compare(&items[count - 1], &key);
    if (last < 0) {
        Setze_Index(index, count);
        return nullptr;
    }
    if (last == 0) {
        Setze_Index(index, count - 1);
        return items[count - 1];
    }
    int first = compare(&items[0], &key);
    if (first >= 0) {
        Setze_Index(index, 0);
        return first == 0 ? items[0] : nullptr;
    }
    // items[lo] before the key, items[hi] after it (hi = count stands for
    // the last item, which is after the key).
    int lo = 0, hi = count;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        int c = compare(&items[mid], &key);
        if (c == 0) {
            Setze_Index(index, mid);
            return items[mid];
        }
        if (c < 0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    Setze_Index(index, hi);
    return nullptr;
}

void* Find_PtrArray_Equal(const PtrArray* array, const void* key, PtrArray_Vergleich compare,
                          int* index)
{
    int count = array ? array->count : 0;
    for (int i = 0; compare && i < count; ++i) {
        if (compare(&array->items[i], &key) == 0) {
            Setze_Index(index, i);
            return array->items[i];
        }
    }
    Setze_Index(index, count);
    return nullptr;
}

void* Find_PtrArray_Match(const PtrArray* array, const void* key, PtrArray_Praedikat predicate,
                          int* index)
{
    int count = array ? array->count : 0;
    for (int i = 0; predicate && i < count; ++i) {
        if (predicate(array->items[i], key)) {
            Setze_Index(index, i);
            return array->items[i];
        }
    }
    Setze_Index(index, count);
    return nullptr;
}
