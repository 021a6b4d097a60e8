if (args_info->$(mode_1)_mode_counter && args_info->$(mode_2)_mode_counter) {
  int $(mode_1)_given[$(given_size_1)];
  const char *$(mode_1)_desc[] = {$section(desc_list_1) 0};
  int $(mode_2)_given[$(given_size_2)];
  const char *$(mode_2)_desc[] = {$section(desc_list_2) 0};
  $lines(given_fill_1)
  $lines(given_fill_2)
  error_occurred += check_modes($(mode_1)_given, $(mode_1)_desc, $(mode_2)_given, $(mode_2)_desc);
}$\
