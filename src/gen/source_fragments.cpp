#include "gen/source_fragments.h"

#include "gen/line_text.h"

void write_clear_given(LineText &out, std::string_view structure, std::string_view var, bool group) {
  out << structure << "->" << var << "_given = 0 ;";
  if (group)
    out << ' ' << structure << "->" << var << "_group = 0 ;";
  out.end_line();
}

void clear_given_gen_class::generate_clear_given(std::ostream &stream, unsigned indent) const {
  LineText out(stream, indent, LineText::FRAGMENT_BUFFER);
  write_clear_given(out, struct_name, var_name, group);
  out.finish();
}

void write_clear_arg(LineText &out, std::string_view var, bool has_arg, std::string_view suffix,
                     std::string_view value, bool has_orig) {
  if (has_arg) {
    out << "args_info->" << var << '_' << suffix << " = ";
    out.value(value) << ';';
    out.end_line();
  }
  if (has_orig) {
    out << "args_info->" << var << "_orig = NULL;";
    out.end_line();
  }
}

void write_init_args_info(LineText &out, std::string_view help_strings, std::string_view var,
                          unsigned long row) {
  out << "args_info->" << var << "_help = " << help_strings << '[' << row << "] ;";
  out.end_line();
}

void write_init_args_bounds(LineText &out, std::string_view var, std::string_view min,
                            std::string_view max) {
  out << "args_info->" << var << "_min = " << min << ';';
  out.end_line();
  out << "args_info->" << var << "_max = " << max << ';';
  out.end_line();
}

void write_free_string(LineText &out, std::string_view structure, std::string_view var,
                       bool string_type) {
  if (string_type) {
    out << "free_string_field (&(" << structure << "->" << var << "_arg));";
    out.end_line();
  }
  out << "free_string_field (&(" << structure << "->" << var << "_orig));";
  out.end_line();
}

void write_free_multiple(LineText &out, std::string_view structure, std::string_view var,
                         bool string_type) {
  if (string_type) {
    out << "free_multiple_string_field (" << structure << "->" << var << "_given, &(" << structure
        << "->" << var << "_arg), &(" << structure << "->" << var << "_orig));";
    out.end_line();
    return;
  }
  out << "free_multiple_field (" << structure << "->" << var << "_given, (void *)(" << structure
      << "->" << var << "_arg), &(" << structure << "->" << var << "_orig));";
  out.end_line();
  out << structure << "->" << var << "_arg = 0;";
  out.end_line();
}

void write_free_list(LineText &out, std::string_view var, bool string_list) {
  out << "free_list (" << var << "_list, " << (string_list ? '1' : '0') << " );";
  out.end_line();
}

namespace {

void write_values_array(LineText &out, ValuesArray values, std::string_view var) {
  if (values.present)
    out << values.parser << '_' << var << "_values";
  else
    out << '0';
}

}  // namespace

void write_file_save(LineText &out, std::string_view var, std::string_view name, bool has_arg,
                     ValuesArray values) {
  out << "if (args_info->" << var << "_given";
  out.end_line();
  out << "    && write_into_file(outfile, \"" << name << "\", ";
  if (has_arg) {
    out << "args_info->" << var << "_orig, ";
    write_values_array(out, values, var);
    out << ", 0))";
  } else {
    out << "0, 0, 0))";
  }
  out.end_line();
  out << "  return 1;";
  out.end_line();
}

void write_file_save_multiple(LineText &out, std::string_view var, std::string_view name,
                              bool has_arg, ValuesArray values) {
  out << "if (write_multiple_into_file(outfile, args_info->" << var << "_given, \"" << name
      << "\", ";
  if (has_arg) {
    out << "args_info->" << var << "_orig, ";
    write_values_array(out, values, var);
    out << "))";
  } else {
    out << "0, 0))";
  }
  out.end_line();
  out << "  return 1;";
  out.end_line();
}
