#include "frame/ptr_array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int Vergleiche_Int(const void* a, const void* b)
{
    int x = **static_cast<int* const*>(a);
    int y = **static_cast<int* const*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int Ist_Gerade(const void* item, const void*) { return *static_cast<const int*>(item) % 2 == 0; }

class PtrArrayTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Init_PtrArray(&array, 0), 1); }
    void TearDown() override { Clear_PtrArray(&array); }
    void Fill(std::vector<int>& values)
    {
        for (size_t i = 0; i < values.size(); ++i) {
            Set_PtrArray_Item(&array, static_cast<int>(i), &values[i]);
        }
    }
    void ExpectEmptyFrom(int from)
    {
        for (int i = from; i < array.capacity; ++i) {
            EXPECT_EQ(array.items[i], nullptr) << "slot " << i;
        }
    }
    PtrArray array{};
};

TEST_F(PtrArrayTest, SetBeyondTheEndGrowsAndLeavesGapsEmpty)
{
    int p = 1;
    EXPECT_EQ(Set_PtrArray_Item(&array, 25, &p), nullptr);
    EXPECT_EQ(Get_PtrArray_Capacity(&array), 26);
    EXPECT_EQ(Get_PtrArray_Count(&array), 26);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(Get_PtrArray_Item(&array, i), nullptr);
    }
    EXPECT_EQ(Get_PtrArray_Item(&array, 25), &p);
    EXPECT_EQ(Get_PtrArray_Item(&array, 26), nullptr);
    EXPECT_EQ(Get_PtrArray_Item(&array, -1), nullptr);

    int q = 2;
    EXPECT_EQ(Set_PtrArray_Item(&array, 25, &q), &p);  // the item replaced
    EXPECT_EQ(Set_PtrArray_Item(&array, -1, &q), nullptr);
    EXPECT_EQ(Get_PtrArray_Count(&array), 26);
    // A small step beyond the capacity grows by ten.
    Set_PtrArray_Item(&array, 26, &q);
    EXPECT_EQ(Get_PtrArray_Capacity(&array), 36);
    ExpectEmptyFrom(27);
}

TEST_F(PtrArrayTest, InsertIntoAFullArrayGrowsByTen)
{
    ASSERT_EQ(Resize_PtrArray(&array, 10), 1);
    std::vector<int> v = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Fill(v);
    ASSERT_EQ(Get_PtrArray_Capacity(&array), 10);
    int front = -1;
    EXPECT_EQ(Insert_PtrArray_Item(&array, 0, &front), &front);
    EXPECT_EQ(Get_PtrArray_Capacity(&array), 20);
    EXPECT_EQ(Get_PtrArray_Count(&array), 11);
    EXPECT_EQ(Get_PtrArray_Item(&array, 0), &front);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Get_PtrArray_Item(&array, i + 1), &v[static_cast<size_t>(i)]);
    }
    ExpectEmptyFrom(11);
    EXPECT_EQ(Insert_PtrArray_Item(&array, -1, &front), nullptr);
    int back = 99;
    EXPECT_EQ(Insert_PtrArray_Item(&array, 15, &back), &back);
    EXPECT_EQ(Get_PtrArray_Count(&array), 16);
}

// A long list filled item by item, by appending and by setting the next
// slot, grows by a share of its size: a list of 100,000 items reallocates a
// few dozen times (growing by a quarter: about 40), not once per ten items
// (10,000 times), and keeps every item in its place.
TEST_F(PtrArrayTest, LongListsGrowGeometrically)
{
    const int n = 100000;
    std::vector<int> v(static_cast<size_t>(n));
    for (int append = 0; append < 2; ++append) {
        Clear_PtrArray(&array);
        int grown = 0;
        int capacity = Get_PtrArray_Capacity(&array);
        for (int i = 0; i < n; ++i) {
            void* done = append ? Insert_PtrArray_Item(&array, i, &v[static_cast<size_t>(i)])
                                : (Set_PtrArray_Item(&array, i, &v[static_cast<size_t>(i)]), Get_PtrArray_Item(&array, i));
            ASSERT_EQ(done, &v[static_cast<size_t>(i)]) << i;
            if (Get_PtrArray_Capacity(&array) != capacity) {
                ++grown;
                capacity = Get_PtrArray_Capacity(&array);
            }
        }
        EXPECT_LT(grown, 100) << "append " << append;
        EXPECT_EQ(Get_PtrArray_Count(&array), n);
        EXPECT_GE(Get_PtrArray_Capacity(&array), n);
        EXPECT_LE(Get_PtrArray_Capacity(&array), n + n / 4 + 10);
        for (int i = 0; i < n; i += 997) {
            EXPECT_EQ(Get_PtrArray_Item(&array, i), &v[static_cast<size_t>(i)]) << i;
        }
        ExpectEmptyFrom(n);
    }
}

TEST_F(PtrArrayTest, RemoveClosesTheGapAndEmptiesTheLastSlot)
{
    std::vector<int> v = {10, 20, 30};
    Fill(v);
    EXPECT_EQ(Remove_PtrArray_Item(&array, 0), &v[0]);
    EXPECT_EQ(Get_PtrArray_Count(&array), 2);
    EXPECT_EQ(Get_PtrArray_Item(&array, 0), &v[1]);
    EXPECT_EQ(Get_PtrArray_Item(&array, 1), &v[2]);
    ExpectEmptyFrom(2);
    EXPECT_EQ(Remove_PtrArray_Item(&array, 2), nullptr);
    EXPECT_EQ(Remove_PtrArray_Item(&array, -1), nullptr);
}

TEST_F(PtrArrayTest, ResizeCutsTheCountAndZeroFreesEverything)
{
    std::vector<int> v = {1, 2, 3, 4, 5};
    Fill(v);
    ASSERT_EQ(Resize_PtrArray(&array, 3), 1);
    EXPECT_EQ(Get_PtrArray_Count(&array), 3);
    EXPECT_EQ(Get_PtrArray_Capacity(&array), 3);
    ASSERT_EQ(Resize_PtrArray(&array, 8), 1);
    EXPECT_EQ(Get_PtrArray_Count(&array), 3);
    ExpectEmptyFrom(3);
    ASSERT_EQ(Resize_PtrArray(&array, 0), 1);
    EXPECT_EQ(array.items, nullptr);
    EXPECT_EQ(Get_PtrArray_Count(&array), 0);
    EXPECT_EQ(Get_PtrArray_Capacity(&array), 0);
}

TEST_F(PtrArrayTest, SortPutsEmptySlotsLastAndKeepsEqualsInOrder)
{
    std::vector<int> v = {30, 10, 20, 10};
    Fill(v);
    Set_PtrArray_Item(&array, 6, &v[2]);  // slots 4 and 5 stay empty
    Sort_PtrArray(&array, Vergleiche_Int);
    ASSERT_EQ(Get_PtrArray_Count(&array), 7);
    EXPECT_EQ(Get_PtrArray_Item(&array, 0), &v[1]);
    EXPECT_EQ(Get_PtrArray_Item(&array, 1), &v[3]);
    EXPECT_EQ(Get_PtrArray_Item(&array, 2), &v[2]);
    EXPECT_EQ(Get_PtrArray_Item(&array, 3), &v[2]);
    EXPECT_EQ(Get_PtrArray_Item(&array, 4), &v[0]);
    EXPECT_EQ(Get_PtrArray_Item(&array, 5), nullptr);
    EXPECT_EQ(Get_PtrArray_Item(&array, 6), nullptr);
}

TEST_F(PtrArrayTest, SortedSearchGivesItemOrInsertionPosition)
{
    int index = -7;
    int key0 = 5;
    EXPECT_EQ(Find_PtrArray_Sorted(&array, &key0, Vergleiche_Int, &index), nullptr);
    EXPECT_EQ(index, 0);  // empty array

    std::vector<int> v = {10, 20, 30, 40, 50, 60, 70};
    Fill(v);
    Resize_PtrArray(&array, 3);  // items 10, 20, 30
    struct Fall {
        int key;
        int found;  // index of the item, -1 for none
        int index;
    };
    const Fall cases[] = {{25, -1, 2}, {5, -1, 0}, {40, -1, 3}, {30, 2, 2}, {10, 0, 0}, {20, 1, 1},
                          {15, -1, 1}};
    for (const auto& c : cases) {
        int key = c.key;
        void* item = Find_PtrArray_Sorted(&array, &key, Vergleiche_Int, &index);
        EXPECT_EQ(item, c.found < 0 ? nullptr : &v[static_cast<size_t>(c.found)]) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    // Longer array: every item found, every gap gives its insertion position.
    Resize_PtrArray(&array, 10);
    Fill(v);
    for (int i = 0; i < 7; ++i) {
        int key = v[static_cast<size_t>(i)];
        EXPECT_EQ(Find_PtrArray_Sorted(&array, &key, Vergleiche_Int, &index), &v[static_cast<size_t>(i)]);
        EXPECT_EQ(index, i);
        key += 5;
        EXPECT_EQ(Find_PtrArray_Sorted(&array, &key, Vergleiche_Int, &index), nullptr);
        EXPECT_EQ(index, i + 1);
    }
}

TEST_F(PtrArrayTest, LinearSearches)
{
    std::vector<int> v = {7, 4, 9, 4};
    Fill(v);
    int index = -1;
    int key = 4;
    EXPECT_EQ(Find_PtrArray_Equal(&array, &key, Vergleiche_Int, &index), &v[1]);
    EXPECT_EQ(index, 1);
    key = 8;
    EXPECT_EQ(Find_PtrArray_Equal(&array, &key, Vergleiche_Int, &index), nullptr);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(Find_PtrArray_Match(&array, nullptr, Ist_Gerade, &index), &v[1]);
    EXPECT_EQ(index, 1);
}

TEST(PtrArrayHeap, NewAndDelete)
{
    PtrArray* a = New_PtrArray(4);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Get_PtrArray_Capacity(a), 4);
    EXPECT_EQ(Get_PtrArray_Count(a), 0);
    Delete_PtrArray(a);
}

}  // namespace
