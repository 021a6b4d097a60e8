// Looking names up in the option list: the earliest matching option decides.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/definitions.h"
#include "model/description.h"

namespace {

// These tests fill a fresh list through quorrel_add_option or push_front, then query it with
// quorrel_has_option, where 2 means a long name matched, 3 a short letter and 0 nothing.
// quorrel_add_option answers with the same codes when it refuses a clash. push_front makes no such
// check, so the tests use it to set up duplicates and a new first option.
std::unique_ptr<quorrel_option> make(const char *long_name, char short_name) {
  auto opt = std::make_unique<quorrel_option>();
  opt->long_name = long_name;
  opt->description = "d";
  opt->short_name = short_name;
  return opt;
}

class OptionListTest : public ::testing::Test {
 protected:
  Description description;
};

TEST_F(OptionListTest, EarliestMatchDecides) {
  auto a = make("alpha", 'a');
  auto b = make("beta", 'b');
  ASSERT_EQ(quorrel_add_option(description, a), 0);
  ASSERT_EQ(quorrel_add_option(description, b), 0);
  // Both the name and the letter match within one option here, and the long name takes precedence.
  EXPECT_EQ(quorrel_has_option(description, "alpha", 'a'), 2);
  EXPECT_EQ(quorrel_has_option(description, "gamma", 'a'), 3);
  EXPECT_EQ(quorrel_has_option(description, "beta", 'a'), 3) << "alpha comes first and matches by letter";
  // alpha matches by name before beta's letter is reached, hence 2 and not 3.
  EXPECT_EQ(quorrel_has_option(description, "alpha", 'b'), 2);
  EXPECT_EQ(quorrel_has_option(description, "gamma", 0), 0);
  EXPECT_EQ(quorrel_has_option(description, "gamma", 'g'), 0);

  // An option put in front now comes first.
  description.options.push_front(make("front", 'b'));
  // The front option's letter 'b' matches before beta's own name is reached, so the answer turns
  // from 2 into 3.
  EXPECT_EQ(quorrel_has_option(description, "beta", 'b'), 3);
  EXPECT_EQ(quorrel_has_option(description, "front", 'a'), 2);
}

TEST_F(OptionListTest, AddRefusesTakenNamesAndKeepsOrder) {
  auto a = make("alpha", 'a');
  auto again = make("alpha", 'z');
  auto letter = make("other", 'a');
  auto none = make("none", 0);
  ASSERT_EQ(quorrel_add_option(description, a), 0);
  EXPECT_EQ(quorrel_add_option(description, again), 2);
  EXPECT_TRUE(again) << "a refused record stays with the caller";
  EXPECT_EQ(quorrel_add_option(description, letter), 3);
  EXPECT_EQ(quorrel_add_option(description, none), 0);
  description.options.push_front(make("first", 0));
  std::vector<std::string> names;
  for (const auto &opt : description.options)
    names.push_back(*opt->long_name);
  // The refused records left no entry behind.
  EXPECT_EQ(names, (std::vector<std::string>{"first", "alpha", "none"}));
}

TEST_F(OptionListTest, ManyNamesStayFoundAsTheIndexGrows) {
  // Enough names for the index to grow several times; names differ only at
  // the end and in length.
  constexpr int count = 5000;
  for (int i = 0; i < count; ++i) {
    // Every option here has letter 0, which means no letter and so never clashes.
    auto opt = make(("name-" + std::to_string(i)).c_str(), 0);
    ASSERT_EQ(quorrel_add_option(description, opt), 0) << i;
  }
  for (int i = 0; i < count; ++i)
    ASSERT_EQ(quorrel_has_option(description, "name-" + std::to_string(i), 0), 2) << i;
  // Indices run from 0 to 4999, so name-5000 is the first one absent.
  EXPECT_EQ(quorrel_has_option(description, "name-" + std::to_string(count), 0), 0);
  EXPECT_EQ(quorrel_has_option(description, "name-", 0), 0);
  EXPECT_EQ(quorrel_has_option(description, "", 0), 0);

  // A record put in front with a name already taken is the one found.
  auto front = make("name-2500", 'f');
  // Differs from the "d" that make() sets, which tells the two name-2500 records apart.
  front->description = "front";
  description.options.push_front(std::move(front));
  ASSERT_NE(description.options.find_long("name-2500"), nullptr);
  EXPECT_EQ(*description.options.find_long("name-2500")->description, "front");
  EXPECT_EQ(quorrel_has_option(description, "name-2500", 0), 2);
}

}  // namespace
