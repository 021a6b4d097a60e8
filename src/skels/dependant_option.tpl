if (args_info->$(option_var_name)_given && ! args_info->$(dep_var_name)_given)
  {
    fprintf (stderr, "%s: $section(option_descr) option depends on option '$(dep_long_name)'%s\n", prog_name, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }$\
