// The fragments made from src/skels at build time (skel_fragments.h),
// written into a LineText, write what the template engine writes when it
// renders the same template with the same bindings: every fragment under
// every combination of its flags, at several indentations, with values on
// one line and on several, and with values longer than the buffer. A
// trimmed section ends at its last line feed. Placed as a section, the
// fragments' lines are the engine's too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gen/block_sink.h"
#include "gen/line_text.h"
#include "gen/section_lines.h"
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
  expect_engine_text<check_modes_fragment>("check_modes");
  expect_engine_text<clear_arg_fragment>("clear_arg");
  expect_engine_text<clear_given_fragment>("clear_given");
  expect_engine_text<counter_init_fragment>("counter_init");
  expect_engine_text<dependant_option_fragment>("dependant_option");
  expect_engine_text<enum_decl_fragment>("enum_decl");
  expect_engine_text<file_save_fragment>("file_save");
  expect_engine_text<file_save_multiple_fragment>("file_save_multiple");
  expect_engine_text<free_list_fragment>("free_list");
  expect_engine_text<free_multiple_fragment>("free_multiple");
  expect_engine_text<free_string_fragment>("free_string");
  expect_engine_text<generic_option_fragment>("generic_option");
  expect_engine_text<given_field_fragment>("given_field");
  expect_engine_text<group_counter_fragment>("group_counter");
  expect_engine_text<group_option_fragment>("group_option");
  expect_engine_text<handle_help_fragment>("handle_help");
  expect_engine_text<handle_version_fragment>("handle_version");
  expect_engine_text<init_args_info_fragment>("init_args_info");
  expect_engine_text<multiple_fill_array_fragment>("multiple_fill_array");
  expect_engine_text<multiple_opt_list_fragment>("multiple_opt_list");
  expect_engine_text<option_arg_fragment>("option_arg");
  expect_engine_text<option_values_fragment>("option_values");
  expect_engine_text<option_values_decl_fragment>("option_values_decl");
  expect_engine_text<print_help_string_fragment>("print_help_string");
  expect_engine_text<required_option_fragment>("required_option");
  expect_engine_text<reset_group_fragment>("reset_group");
  expect_engine_text<update_given_fragment>("update_given");
}

// An output with a block that a section's placer fills in place, as a
// file's; small, so that the sections fill it many times over.
class OutputBlock : public BlockSink {
 public:
  OutputBlock() { setp(block, block + sizeof block); }
  std::string text() {
    sync();
    return written;
  }

 protected:
  int sync() override {
    written.append(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(block, block + sizeof block);
    return 0;
  }
  int_type overflow(int_type c) override {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

 private:
  char block[1 << 12];
  std::string written;
};

// Into a section's placer a fragment writes a line of indentation alone as
// an empty line, the placer's own way of placing it: placed, the section is
// the one the engine's text makes, byte for byte, written into a plain
// stream or into the output's block.
template <typename Fragment>
void expect_placed_as_engine(const char *name) {
  const std::size_t value_count = count(Fragment::fragment_value_names);
  const std::size_t flag_count = count(Fragment::fragment_flag_names);
  const CompiledTemplate tpl(name, Fragment::fragment_text);
  for (const char *kind : {"plain", "lines", "blank lines"}) {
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
      for (unsigned indent : {0u, 8u}) {
        std::ostringstream engine;
        std::ostringstream plain;
        OutputBlock block;
        std::ostream in_block(&block);
        SectionLines by_engine(engine, 2, Spacing::blank_before);
        SectionLines to_plain(plain, 2, Spacing::blank_before);
        SectionLines to_block(in_block, 2, Spacing::blank_before);
        for (int round = 0; round < 40; ++round) {
          tpl.render(bindings, by_engine.stream(), indent);
          for (SectionLines *placer : {&to_plain, &to_block}) {
            LineText out(placer->stream(), indent, LineText::FRAGMENT_BUFFER);
            fragment.write(out);
            out.finish();
          }
        }
        by_engine.finish();
        to_plain.finish();
        to_block.finish();
        in_block.flush();
        EXPECT_EQ(plain.str(), engine.str())
            << name << ": values " << kind << ", flags " << mask << ", indent " << indent;
        EXPECT_TRUE(block.text() == engine.str())
            << name << ": values " << kind << ", flags " << mask << ", indent " << indent;
      }
    }
  }
}

TEST(SkelFragments, PlacedInASectionAsTheEngineWrites) {
  expect_placed_as_engine<check_modes_fragment>("check_modes");
  expect_placed_as_engine<dependant_option_fragment>("dependant_option");
  expect_placed_as_engine<generic_option_fragment>("generic_option");
  expect_placed_as_engine<group_option_fragment>("group_option");
  expect_placed_as_engine<handle_help_fragment>("handle_help");
  expect_placed_as_engine<handle_version_fragment>("handle_version");
  expect_placed_as_engine<multiple_fill_array_fragment>("multiple_fill_array");
  expect_placed_as_engine<multiple_opt_list_fragment>("multiple_opt_list");
  expect_placed_as_engine<required_option_fragment>("required_option");
  expect_placed_as_engine<reset_group_fragment>("reset_group");
  expect_placed_as_engine<update_given_fragment>("update_given");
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
