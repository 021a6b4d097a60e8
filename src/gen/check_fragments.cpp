#include "gen/check_fragments.h"

#include "gen/fragment_cache.h"
#include "skels.h"

void group_option_gen_class::generate_group_option(std::ostream &stream, unsigned indent) const {
  static FragmentCache tpl("group_option", skel_group_option);
  tpl.render({{"condition", &condition},
              {"group_label", &group_label},
              {"group_var_name", &group_var_name},
              {"how_many", &how_many},
              {"program_name", &program_name}},
             {}, stream, indent);
}

void reset_group_gen_class::generate_reset_group(std::ostream &stream, unsigned indent) const {
  static FragmentCache tpl("reset_group", skel_reset_group);
  tpl.render({{"struct_name", &struct_name}, {"body", &body}, {"group_var_name", &group_var_name}},
             {}, stream, indent);
}

void check_modes_gen_class::generate_check_modes(std::ostream &stream, unsigned indent) const {
  static FragmentCache tpl("check_modes", skel_check_modes);
  tpl.render({{"given_size_1", &given_size_1},
              {"given_fill_1", &given_fill_1},
              {"mode_1", &mode_1},
              {"desc_list_1", &desc_list_1},
              {"given_size_2", &given_size_2},
              {"given_fill_2", &given_fill_2},
              {"mode_2", &mode_2},
              {"desc_list_2", &desc_list_2}},
             {}, stream, indent);
}

void required_option_gen_class::generate_required_option(std::ostream &stream,
                                                         unsigned indent) const {
  static FragmentCache tpl("required_option", skel_required_option);
  tpl.render({{"mode_condition", &mode_condition},
              {"option_descr", &option_descr},
              {"option_var_name", &option_var_name},
              {"program_name", &program_name}},
             {{"check_range", check_range}}, stream, indent);
}

void dependant_option_gen_class::generate_dependant_option(std::ostream &stream,
                                                           unsigned indent) const {
  static FragmentCache tpl("dependant_option", skel_dependant_option);
  tpl.render({{"dep_var_name", &dep_var_name},
              {"dep_long_name", &dep_long_name},
              {"option_descr", &option_descr},
              {"option_var_name", &option_var_name},
              {"program_name", &program_name}},
             {}, stream, indent);
}
