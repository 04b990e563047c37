// PtrArray: the growable array of pointers of the section model and the
// graphics code.  The array owns its storage, not the objects pointed to.
// Invariants: 0 <= count <= capacity; every slot from count to capacity - 1
// holds none.
#pragma once

struct PtrArray {
    void** items;  // none while the capacity is 0
    int count;
    int capacity;
};

// Comparator in the manner of qsort: both arguments point to array slots
// (that is, to pointers).  Find_PtrArray_Sorted and Find_PtrArray_Equal call
// it as compare(&item, &key).
typedef int (*PtrArray_Vergleich)(const void* a, const void* b);
// Predicate on the items themselves: predicate(item, key) != 0 is a match.
typedef int (*PtrArray_Praedikat)(const void* item, const void* key);

PtrArray* New_PtrArray(int capacity);
int Init_PtrArray(PtrArray* array, int capacity);
void Clear_PtrArray(PtrArray* array);
void Delete_PtrArray(PtrArray* array);
int Resize_PtrArray(PtrArray* array, int capacity);

int Get_PtrArray_Count(const PtrArray* array);
int Get_PtrArray_Capacity(const PtrArray* array);  // for tests
void* Get_PtrArray_Item(const PtrArray* array, int i);

// Returns the item replaced (none when the slot was empty or on failure).
void* Set_PtrArray_Item(PtrArray* array, int i, void* item);
// Returns item, or none on failure or i < 0.
void* Insert_PtrArray_Item(PtrArray* array, int i, void* item);
// Returns the item removed, or none outside 0..count-1.
void* Remove_PtrArray_Item(PtrArray* array, int i);

// Sorts the items; empty slots sort after all items.  Equal items keep
// their order.
void Sort_PtrArray(PtrArray* array, PtrArray_Vergleich compare);
// Binary search in an array sorted by compare; on a miss *index is the
// insertion position.  It and the search for an equal item are general
// services of the array; the model code here searches by predicate only.
void* Find_PtrArray_Sorted(const PtrArray* array, const void* key, PtrArray_Vergleich compare,
                           int* index);
void* Find_PtrArray_Equal(const PtrArray* array, const void* key, PtrArray_Vergleich compare,
                          int* index);
void* Find_PtrArray_Match(const PtrArray* array, const void* key, PtrArray_Praedikat predicate,
                          int* index);
