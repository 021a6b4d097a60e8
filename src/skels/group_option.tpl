if (args_info->$(group_var_name)_group_counter $(condition))
  {
    fprintf (stderr, "%s: %d options of group $(group_label) were given. $(how_many) is required%s.\n", $(program_name), args_info->$(group_var_name)_group_counter, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }$\
