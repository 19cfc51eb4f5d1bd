#include "engine/model/dependent_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using engine::DependentList;

namespace {

std::vector<DependentList::Key> keysOf(const DependentList& list) {
    return {list.begin(), list.end()};
}

// Adds and removes as a plain list would, in place and once spilled to the
// heap, and back to one or none.
TEST(DependentList, KeepsEachKeyOnceInTheOrderAdded) {
    struct Step {
        bool add;
        DependentList::Key key;
        std::vector<DependentList::Key> after;
    };
    const Step steps[] = {
        {false, 7, {}},       {true, 7, {7}},     {true, 7, {7}},    {false, 8, {7}},
        {false, 7, {}},       {true, 0, {0}},     {true, 9, {0, 9}}, {true, 0, {0, 9}},
        {true, 4, {0, 9, 4}}, {false, 0, {9, 4}}, {false, 4, {9}},   {true, 5, {9, 5}},
        {false, 9, {5}},      {false, 5, {}},     {true, 3, {3}},    {true, 2, {3, 2}},
        {false, 2, {3}},      {true, 2, {3, 2}},
    };
    DependentList list;
    EXPECT_TRUE(list.empty());
    for (const Step& s : steps) {
        if (s.add)
            list.add(s.key);
        else
            list.remove(s.key);
        EXPECT_EQ(keysOf(list), s.after) << (s.add ? "add " : "remove ") << s.key;
        EXPECT_EQ(list.empty(), s.after.empty());
    }
}

TEST(DependentList, AgreesWithAPlainListOverRandomSteps) {
    std::mt19937 random(30);
    DependentList list;
    std::vector<DependentList::Key> plain;
    for (int i = 0; i < 20000; ++i) {
        DependentList::Key key = random() % 6;
        if (random() % 2) {
            list.add(key);
            if (std::find(plain.begin(), plain.end(), key) == plain.end()) plain.push_back(key);
        } else {
            list.remove(key);
            std::erase(plain, key);
        }
        ASSERT_EQ(keysOf(list), plain) << "step " << i;
    }
}

}  // namespace
