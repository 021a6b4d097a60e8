// Looking names up in the option list: the earliest matching option decides.
#include <gtest/gtest.h>

#include "model/definitions.h"
#include "model/globals.h"

namespace {

std::unique_ptr<quorrel_option> make(const char *long_name, char short_name) {
  auto opt = std::make_unique<quorrel_option>();
  opt->long_name = long_name;
  opt->description = "d";
  opt->short_name = short_name;
  return opt;
}

class OptionListTest : public ::testing::Test {
 protected:
  void SetUp() override { quorrel_free(); }
  void TearDown() override { quorrel_free(); }
};

TEST_F(OptionListTest, EarliestMatchDecides) {
  auto a = make("alpha", 'a');
  auto b = make("beta", 'b');
  ASSERT_EQ(quorrel_add_option(a), 0);
  ASSERT_EQ(quorrel_add_option(b), 0);
  EXPECT_EQ(quorrel_has_option("alpha", 'a'), 2);
  EXPECT_EQ(quorrel_has_option("gamma", 'a'), 3);
  EXPECT_EQ(quorrel_has_option("beta", 'a'), 3) << "alpha comes first and matches by letter";
  EXPECT_EQ(quorrel_has_option("alpha", 'b'), 2);
  EXPECT_EQ(quorrel_has_option("gamma", 0), 0);
  EXPECT_EQ(quorrel_has_option("gamma", 'g'), 0);

  // An option put in front now comes first.
  quorrel_options.push_front(make("front", 'b'));
  EXPECT_EQ(quorrel_has_option("beta", 'b'), 3);
  EXPECT_EQ(quorrel_has_option("front", 'a'), 2);
}

TEST_F(OptionListTest, AddRefusesTakenNamesAndKeepsOrder) {
  auto a = make("alpha", 'a');
  auto again = make("alpha", 'z');
  auto letter = make("other", 'a');
  auto none = make("none", 0);
  ASSERT_EQ(quorrel_add_option(a), 0);
  EXPECT_EQ(quorrel_add_option(again), 2);
  EXPECT_TRUE(again) << "a refused record stays with the caller";
  EXPECT_EQ(quorrel_add_option(letter), 3);
  EXPECT_EQ(quorrel_add_option(none), 0);
  quorrel_options.push_front(make("first", 0));
  std::vector<std::string> names;
  for (const auto &opt : quorrel_options)
    names.push_back(*opt->long_name);
  EXPECT_EQ(names, (std::vector<std::string>{"first", "alpha", "none"}));
}

}  // namespace
