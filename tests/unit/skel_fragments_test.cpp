// The fragments made from src/skels at build time (skel_fragments.h),
// written into a LineText, write what the template engine writes when it
// renders the same template with the same bindings: every fragment under
// every combination of its flags, at several indentations, with values on
// one line and on several, and with values longer than the buffer. A
// trimmed section ends at its last line feed. Written into a string
// (StringLines), a fragment is what the engine writes at no indentation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gen/line_text.h"
#include "gen/string_lines.h"
#include "gen/template_engine.h"
#include "skel_fragments.h"

namespace {

template <typename F>
std::size_t count(const F *items) {
  std::size_t n = 0;
  while (items[n])
    ++n;
  return n;
}

// Value i of a set: the set's text with the slot's number, so that two
// variables never look alike.
std::vector<std::string> values_of(const std::string &kind, std::size_t n) {
  std::vector<std::string> values;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string number = std::to_string(i);
    if (kind == "plain")
      values.push_back("v" + number);
    else if (kind == "lines")
      values.push_back(i % 3 == 0   ? "one" + number + "\ntwo\n  three"
                       : i % 3 == 1 ? "end" + number + "\n"
                                    : "");
    else if (kind == "blank lines")
      values.push_back("\n\nx" + number);
    else
      values.push_back(std::string(1000, 'a' + static_cast<char>(i % 26)) + "\n" + number);
  }
  return values;
}

template <typename Fragment>
void expect_engine_text(const char *name) {
  const std::size_t value_count = count(Fragment::fragment_value_names);
  const std::size_t flag_count = count(Fragment::fragment_flag_names);
  const CompiledTemplate tpl(name, Fragment::fragment_text);
  for (const char *kind : {"plain", "lines", "blank lines", "long"}) {
    const std::vector<std::string> values = values_of(kind, value_count);
    for (unsigned long mask = 0; mask < (1ul << flag_count); ++mask) {
      TemplateBindings bindings;
      Fragment fragment;
      for (std::size_t i = 0; i < value_count; ++i) {
        bindings.var(Fragment::fragment_value_names[i], values[i]);
        fragment.*Fragment::fragment_values[i] = values[i];
      }
      for (std::size_t i = 0; i < flag_count; ++i) {
        const bool on = (mask >> i) & 1;
        bindings.flag(Fragment::fragment_flag_names[i], on);
        fragment.*Fragment::fragment_flags[i] = on;
      }
      for (unsigned indent : {0u, 2u, 6u})
        for (int times : {1, 3}) {
          std::ostringstream engine;
          for (int i = 0; i < times; ++i)
            tpl.render(bindings, engine, indent);
          const std::string expected = engine.str();
          const std::string blanks = "\n" + std::string(indent, ' ');
          if (indent == 0) {
            std::string text;
            for (int i = 0; i < times; ++i)
              append_fragment(text, fragment);
            EXPECT_EQ(text, expected) << name << ": values " << kind << ", flags " << mask
                                      << ", times " << times << ", into a string";
          }
          const bool ends_line = expected.size() >= blanks.size() &&
                                 expected.compare(expected.size() - blanks.size(), blanks.size(),
                                                  blanks) == 0;
          for (std::size_t buffer : {LineText::FRAGMENT_BUFFER, LineText::SECTION_BUFFER})
            for (bool trimmed : {false, true}) {
              std::ostringstream written;
              LineText out(written, indent, buffer);
              for (int i = 0; i < times; ++i)
                fragment.write(out);
              if (trimmed)
                out.finish_trimmed();
              else
                out.finish();
              // Trimmed, the indentation after the last line feed is left out.
              EXPECT_EQ(written.str(), trimmed && ends_line
                                           ? expected.substr(0, expected.size() - indent)
                                           : expected)
                  << name << ": values " << kind << ", flags " << mask << ", indent " << indent
                  << ", times " << times << ", buffer " << buffer << (trimmed ? ", trimmed" : "");
            }
        }
    }
  }
}

TEST(SkelFragments, WriteWhatTheEngineWrites) {
  expect_engine_text<clear_arg_fragment>("clear_arg");
  expect_engine_text<clear_given_fragment>("clear_given");
  expect_engine_text<counter_init_fragment>("counter_init");
  expect_engine_text<enum_decl_fragment>("enum_decl");
  expect_engine_text<file_save_fragment>("file_save");
  expect_engine_text<file_save_multiple_fragment>("file_save_multiple");
  expect_engine_text<free_list_fragment>("free_list");
  expect_engine_text<free_multiple_fragment>("free_multiple");
  expect_engine_text<free_string_fragment>("free_string");
  expect_engine_text<given_field_fragment>("given_field");
  expect_engine_text<group_counter_fragment>("group_counter");
  expect_engine_text<init_args_info_fragment>("init_args_info");
  expect_engine_text<option_arg_fragment>("option_arg");
  expect_engine_text<option_values_fragment>("option_values");
  expect_engine_text<option_values_decl_fragment>("option_values_decl");
  expect_engine_text<print_help_string_fragment>("print_help_string");
  expect_engine_text<auto_option_comment_fragment>("auto_option_comment");
  expect_engine_text<case_break_fragment>("case_break");
  expect_engine_text<char_array_fragment>("char_array");
  expect_engine_text<char_array_element_fragment>("char_array_element");
  expect_engine_text<default_value_fragment>("default_value");
  expect_engine_text<else_link_fragment>("else_link");
  expect_engine_text<help_row_array_fragment>("help_row_array");
  expect_engine_text<long_option_row_fragment>("long_option_row");
  expect_engine_text<record_and_return_fragment>("record_and_return");
  expect_engine_text<check_program_name_fragment>("check_program_name");
  expect_engine_text<group_count_condition_fragment>("group_count_condition");
  expect_engine_text<group_how_many_fragment>("group_how_many");
  expect_engine_text<mode_condition_fragment>("mode_condition");
  expect_engine_text<mode_desc_item_fragment>("mode_desc_item");
  expect_engine_text<mode_given_fill_fragment>("mode_given_fill");
  expect_engine_text<option_description_fragment>("option_description");
  expect_engine_text<enum_constant_fragment>("enum_constant");
  expect_engine_text<inputs_fields_fragment>("inputs_fields");
  expect_engine_text<option_value_item_fragment>("option_value_item");
}

// Lines after a line feed start at the indentation only once text follows:
// a section without lines writes nothing, and a value spanning the buffer
// keeps its indentation.
TEST(LineText, IndentsLazily) {
  {
    std::ostringstream out;
    LineText lines(out, 4, LineText::FRAGMENT_BUFFER);
    lines.blanks();
    lines.finish_trimmed();
    EXPECT_EQ(out.str(), "");
  }
  {
    std::ostringstream out;
    LineText lines(out, 3, LineText::FRAGMENT_BUFFER);
    const std::string value = std::string(600, 'x') + "\n" + std::string(600, 'y');
    lines.blanks();
    lines.value(value, 5, true);
    lines.line_feed();
    lines.text("z", 1);
    lines.line_feed();
    lines.finish_trimmed();
    EXPECT_EQ(out.str(), "   " + std::string(600, 'x') + "\n" + std::string(8, ' ') +
                             std::string(600, 'y') + "\n   z\n");
  }
}

}  // namespace
