/*
 * Checks the element name table and index_of: names have no duplicates, and indices are
 * zero-based, one below the skin's image numbers.
 */
#include "lcd/element_id.h"

#include <gtest/gtest.h>

#include <set>

TEST(ElementId, NamesAreUniqueAndFollowTheSkinOrder) {
    std::set<std::string_view> names(lcd::element_names.begin(), lcd::element_names.end());
    EXPECT_EQ(names.size(), lcd::element_names.size());
    EXPECT_EQ(lcd::element_name(lcd::ElementId::im_background), "im_background");
    EXPECT_EQ(lcd::index_of(lcd::ElementId::im_panel_game_a), 13);  // Image14
    EXPECT_EQ(lcd::index_of(lcd::ElementId::im_item_top_3_5), 103); // Image104
}
